#pragma once
// The letters sent, in the layer common to the products: to whom (kind,
// number and printed name), about whom, on which subject, from which
// template and header, by which product, on paper or by e-mail. The kinds
// and the subject are stored as signed 32-bit integers in the fields whose
// names begin with an underscore; the product's class (TableTrv_LettreEnvoyee)
// reads them and declares the references by kind. No built-in row, no
// restriction. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_ProduitMessage.h"

class TXiEntete;
class TXiFichierExterne;
class TXiLettreType;

enum TypeMediaMessage : uint8_t { MLE_Lettre, MLE_Courriel };
MK_TYPEINFO_ENUMERATION(TypeMediaMessage, u"MLE_Lettre", u"MLE_Courriel");
// Whether a letter went out on paper, by e-mail or both: one byte.
using TypeMediaLettreEnvoyee = TEnsemble<TypeMediaMessage, MLE_Lettre, MLE_Courriel>;
MK_TYPEINFO_ENSEMBLE(TypeMediaLettreEnvoyee, &TypeInfo_TypeMediaMessage);
static_assert(sizeof(TypeMediaLettreEnvoyee) == 1);

struct TypeLettreEnvoyeeCP {
  uint32_t Ident;
  int32_t _GenreDestinataire;  // TypeGenreIndividuMessage
  Chaine NomDestinataire;
  uint32_t NumeroDestinataire;  // in the table of _GenreDestinataire, 0 for none
  int32_t _GenreCible;          // TypeGenreIndividuMessage
  Chaine NomCible;
  Chaine NomClasseCible;
  uint32_t NumeroCible;  // in the table of _GenreCible, 0 for none
  int32_t _Categorie;    // TypeCategorieMessage
  TDateTime DateEnvoi;
  uint32_t NumeroFichierExterne;  // 0 for none
  Chaine LibelleLettreType;
  uint32_t NumeroLettreType;  // 0 for none
  TypeProduitMessage ProduitEnvoyeur;
  uint32_t NumeroEntete;  // 0 for none
  TypeMediaLettreEnvoyee Media;
};
MK_TYPEINFO_RECORD(TypeLettreEnvoyeeCP, MK_CHAMP(TypeLettreEnvoyeeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreEnvoyeeCP, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NomDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NumeroDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreEnvoyeeCP, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NomCible, &TypeInfo_String),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NomClasseCible, &TypeInfo_String),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NumeroCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreEnvoyeeCP, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeLettreEnvoyeeCP, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NumeroFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreEnvoyeeCP, LibelleLettreType, &TypeInfo_String),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NumeroLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreEnvoyeeCP, ProduitEnvoyeur, &TypeInfo_TypeProduitMessage),
                   MK_CHAMP(TypeLettreEnvoyeeCP, NumeroEntete, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeLettreEnvoyeeCP, Media, &TypeInfo_TypeMediaLettreEnvoyee));
MK_DECLARER_ARTICLE(TypeLettreEnvoyeeCP);

class TXiLettreEnvoyeeCP_Base : public TXiClientServeur<TypeLettreEnvoyeeCP> {
  MK_CLASSE(TXiLettreEnvoyeeCP_Base);

 public:
  TXiLettreEnvoyeeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes, TXiLettreType* ALettresTypes);

  void DeclarerReferences() override;

  TXiEntete* FEntetes;
  TXiFichierExterne* FFichiersExternes;
  TXiLettreType* FLettresTypes;
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexLettreType;               // 1
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexGenreDestinataireDate;    // 2
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexGenreDestinataireNumero;  // 3
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexProduitDate;              // 4
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexDestinataireGenre;        // 5
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexCibleGenre;               // 6
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexEntete;                   // 7
  TIndexComparaison<TypeLettreEnvoyeeCP>* FIndexFichierExterne;           // 8
};

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
  MK_CLASSE(TXiLettreEnvoyeeCP);

 public:
  TXiLettreEnvoyeeCP(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes, TXiLettreType* ALettresTypes);

  // The letters sent from that template, ascending.
  TCardinalDynArray NumerosLettresEnvoyeesDeLettreType(uint32_t ANumeroLettreType);
  // The letters sent to that recipient of that kind.
  TCardinalDynArray NumerosLettresEnvoyeesADestinataire(uint32_t ANumero, int32_t AGenre);
  // The letters about that person of that kind.
  TCardinalDynArray NumerosLettresEnvoyeesDeCible(uint32_t ANumero, int32_t AGenre);
  // The file name under which a letter's document is stored: ANom.
  static void NomFichierLettre(const Chaine& ANom, Chaine& ANomFichier);
};
