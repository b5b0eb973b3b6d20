#pragma once
// The mail templates, in the layer common to the products: a name, the
// subject line and the body of a mail, by category, with the products whose
// users may use it and where it is offered; the category and the origin are
// stored as signed 32-bit integers in the fields whose names begin with an
// underscore. A name is unique within a category. Every template is a
// user's: no row is refused modification or deletion. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_ProduitMessage.h"

struct TypeMailTypeCP {
  uint32_t Ident;
  int32_t _OrigineCreation;  // TypeOrigineCreationMailType
  int32_t _Categorie;        // TypeCategorieModeleMail
  Chaine Libelle;
  Chaine Objet;
  Chaine Texte;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite;  // TypeOptionsVisibiliteMessage in the low byte
};
MK_TYPEINFO_RECORD(TypeMailTypeCP, MK_CHAMP(TypeMailTypeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMailTypeCP, _OrigineCreation, &TypeInfo_Integer),
                   MK_CHAMP(TypeMailTypeCP, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeMailTypeCP, Libelle, &TypeInfo_String), MK_CHAMP(TypeMailTypeCP, Objet, &TypeInfo_String),
                   MK_CHAMP(TypeMailTypeCP, Texte, &TypeInfo_String),
                   MK_CHAMP(TypeMailTypeCP, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage),
                   MK_CHAMP(TypeMailTypeCP, _OptionsVisibilite, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeMailTypeCP);

class TXiMailTypeCP_Base : public TXiClientServeur<TypeMailTypeCP> {
  MK_CLASSE(TXiMailTypeCP_Base);

 public:
  TXiMailTypeCP_Base();

  TIndexComparaison<TypeMailTypeCP>* FIndexCategorieLibelle;  // 1, unique
};

class TXiMailTypeCP : public TXiMailTypeCP_Base {
  MK_CLASSE(TXiMailTypeCP);

 public:
  TXiMailTypeCP();
};
