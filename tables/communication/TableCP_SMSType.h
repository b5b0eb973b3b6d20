#pragma once
// The SMS templates, in the layer common to the products: name, text,
// recipient kind and subject, stored as signed 32-bit integers in the fields
// whose names begin with an underscore. Names are unique per recipient kind
// and per subject. The predefined templates are protected against both
// modification and deletion by the numbers the default-row step registers.
// Main thread only.
#include <cstdint>

#include "tables/common/ArticlesProteges.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_ProduitMessage.h"

struct TypeSMSTypeCP {
  uint32_t Ident;
  int32_t _OrigineCreation;    // TypeOrigineCreationSMSType
  int32_t _GenreDestinataire;  // TypeGenreIndividuMessage
  int32_t _Categorie;          // TypeCategorieMessage
  Chaine Libelle;
  Chaine Texte;
  Boolean ProposeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite;  // TypeOptionsVisibiliteMessage
};
MK_TYPEINFO_RECORD(TypeSMSTypeCP, MK_CHAMP(TypeSMSTypeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSMSTypeCP, _OrigineCreation, &TypeInfo_Integer),
                   MK_CHAMP(TypeSMSTypeCP, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeSMSTypeCP, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeSMSTypeCP, Libelle, &TypeInfo_String), MK_CHAMP(TypeSMSTypeCP, Texte, &TypeInfo_String),
                   MK_CHAMP(TypeSMSTypeCP, ProposeParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeSMSTypeCP, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage),
                   MK_CHAMP(TypeSMSTypeCP, _OptionsVisibilite, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeSMSTypeCP);

class TXiSMSTypeCP_Base : public TXiClientServeur<TypeSMSTypeCP> {
  MK_CLASSE(TXiSMSTypeCP_Base);

 public:
  TXiSMSTypeCP_Base();

  TIndexComparaison<TypeSMSTypeCP>* FIndexGenreDestinataireLibelle;           // 1, unique
  TIndexComparaison<TypeSMSTypeCP>* FIndexCategorieLibelle;                   // 2, unique
  TIndexComparaison<TypeSMSTypeCP>* FIndexGenreDestinataireCategorieLibelle;  // 3
};

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
  MK_CLASSE(TXiSMSTypeCP);

 public:
  TXiSMSTypeCP();

  // False for the protected templates.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // True when the number was not protected yet.
  bool AjouterSMSTypeProtege(uint32_t ANumero) { return FSMSTypesProteges->Ajouter(ANumero); }

  TArticlesProteges* FSMSTypesProteges;  // owned by the table (a hook)
};
