#pragma once
// The letter templates, in the layer common to the products: name, subject,
// recipient and target kinds, the document in the external files, the
// letter header, and the template to send next as a reminder (by ident).
// The product enumerations are stored as signed 32-bit integers in the
// fields whose names begin with an underscore; the product's class
// (TableTrv_LettreType) reads them. Two templates for the same kind of
// recipient never share a name. The built-in templates are protected
// against deletion (not against modification) by the numbers the
// default-row step registers. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ArticlesProteges.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_ProduitMessage.h"

class TXiEntete;
class TXiFichierExterne;

// The conversions of the product enumerations to the integers of the
// common-layer fields.
namespace TableCP_LettreType {

// AEntier receives the ordinal of the enumeration value at AValeur (read as
// one byte when the enumeration is one byte wide, else 0). EConvertError
// when ATypeInfo is not an enumeration, ERangeError when the value lies
// outside the enumeration.
void OrdinalEnumere(int32_t& AEntier, const void* AValeur, const TTypeInfo* ATypeInfo);
// The signed 32-bit integer held at AValeur.
int32_t EntierDe(const void* AValeur);
// AEntier when it is an ordinal of the enumeration ATypeInfo (the product
// classes read the underscore fields through it); ERangeError otherwise.
int32_t VerifierOrdinal(int32_t AEntier, const TTypeInfo* ATypeInfo);

}  // namespace TableCP_LettreType

struct TypeLettreTypeCP {
  uint32_t Ident;
  int32_t _OrigineCreation;  // TypeOrigineCreationLettreType
  Chaine Libelle;
  int32_t _Categorie;                // TypeCategorieMessage
  uint32_t IdentLettreTypeSuivante;  // an ident of this table, 0 for none
  uint32_t DelaiLettreTypeSuivante;
  uint32_t NumeroFichierExterne;  // required
  TDateTime DateCreation;
  int32_t _GenreDestinataire;  // TypeGenreIndividuMessage
  int32_t _GenreCible;         // TypeGenreIndividuMessage
  Boolean ProposeeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite;  // TypeOptionsVisibiliteMessage
  Boolean FichierPresent;
  Boolean EstExtrait;
  uint32_t NumeroEntete;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeLettreTypeCP, MK_CHAMP(TypeLettreTypeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreTypeCP, _OrigineCreation, &TypeInfo_Integer),
                   MK_CHAMP(TypeLettreTypeCP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeLettreTypeCP, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeLettreTypeCP, IdentLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreTypeCP, DelaiLettreTypeSuivante, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreTypeCP, NumeroFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreTypeCP, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeLettreTypeCP, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeLettreTypeCP, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeLettreTypeCP, ProposeeParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeLettreTypeCP, ProduitsUtilisateurs, &TypeInfo_TypeProduitsMessage),
                   MK_CHAMP(TypeLettreTypeCP, _OptionsVisibilite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreTypeCP, FichierPresent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeLettreTypeCP, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeLettreTypeCP, NumeroEntete, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeLettreTypeCP);

class TXiLettreTypeCP_Base : public TXiClientServeur<TypeLettreTypeCP> {
  MK_CLASSE(TXiLettreTypeCP_Base);

 public:
  TXiLettreTypeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes);

  void DeclarerReferences() override;

  TXiEntete* FEntetes;
  TXiFichierExterne* FFichiersExternes;
  TIndexComparaison<TypeLettreTypeCP>* FIndexLibelle;                            // 1
  TIndexComparaison<TypeLettreTypeCP>* FIndexLibelleGenreDestinataire;           // 2, unique
  TIndexComparaison<TypeLettreTypeCP>* FIndexCategorieLibelle;                   // 3
  TIndexComparaison<TypeLettreTypeCP>* FIndexGenreDestinataireCategorieLibelle;  // 4
  TIndexComparaison<TypeLettreTypeCP>* FIndexGenreDestinataireOrigineCreation;   // 5
  TIndexComparaison<TypeLettreTypeCP>* FIndexEntete;                             // 6
  TIndexComparaison<TypeLettreTypeCP>* FIndexFichierExterne;                     // 7
  TIndexComparaison<TypeLettreTypeCP>* FIndexIdentLettreTypeSuivante;            // 8
};

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
  MK_CLASSE(TXiLettreTypeCP);

 public:
  TXiLettreTypeCP(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes);

  // False for the protected templates.
  bool EstSupprimable(uint32_t ANumero) override;

  // True when the number was not protected yet.
  bool AjouterLettreTypeProtegee(uint32_t ANumero) { return FLettresTypesProtegees->Ajouter(ANumero); }
  // The templates (creation order) whose next template is the one of ident
  // AIdent.
  TCardinalDynArray NumerosLettresTypesDeSuivante(uint32_t AIdent);
  // The file name under which a template's document is stored: ANom.
  static void NomFichierLettre(const Chaine& ANom, Chaine& ANomFichier);

  TArticlesProteges* FLettresTypesProtegees;  // owned by the table (a hook)
};
