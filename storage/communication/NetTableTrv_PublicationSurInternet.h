#pragma once
// Stored form of the web publication settings (PUBLICATIONSURINTERNET, file
// ".PSI"): one row per node of the settings tree. The current record is
// written field by field; the grades product below 11 kept an aligned raw
// record with single-byte short strings, read only. The default-row manager
// brings the whole tree in line with the built-in default tree at every run
// that may create rows. Layouts: storage/communication/format-publications-web.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/TypeEnsemble.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"

class TNetBase;

// Current record, 41 bytes as stored (each text counts 4).
struct TypeNetPublicationSurInternet {
  uint32_t Ident;
  uint32_t IdentPere;
  Chaine Nom;
  uint32_t Indice;
  uint32_t TypeVariable;  // the TypeHttpVariable's ordinal
  Chaine Valeur;
  Chaine ValeurParDefaut;
  Boolean ValeurModifie;
  uint32_t Rang;
  uint32_t RangParDefaut;
  Boolean RangModifie;
  Boolean Publie;
  Boolean PublieParDefaut;
  Boolean PublieModifie;
};
MK_TYPEINFO_RECORD(TypeNetPublicationSurInternet, MK_CHAMP(TypeNetPublicationSurInternet, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternet, IdentPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternet, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetPublicationSurInternet, Indice, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternet, TypeVariable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternet, Valeur, &TypeInfo_String),
                   MK_CHAMP(TypeNetPublicationSurInternet, ValeurParDefaut, &TypeInfo_String),
                   MK_CHAMP(TypeNetPublicationSurInternet, ValeurModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternet, Rang, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternet, RangParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternet, RangModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternet, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternet, PublieParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternet, PublieModifie, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPublicationSurInternet) == 41);

#pragma pack(push, 1)
// Grades product below 11 (read raw), 220 bytes, aligned as it was written:
// one byte of padding after Nom.
struct TypeNetPublicationSurInternetVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentPere;
  TypeChaineCourte30Ansi Nom;
  uint8_t Bourrage;
  uint32_t Indice;
  uint8_t TypeVariable;
  TypeChaineCourte80Ansi Valeur;
  TypeChaineCourte80Ansi ValeurParDefaut;
  Boolean ValeurModifie;
  uint32_t Rang;
  uint32_t RangParDefaut;
  Boolean RangModifie;
  Boolean Publie;
  Boolean PublieParDefaut;
  Boolean PublieModifie;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPublicationSurInternetVLMAvant11_0_0) == 220 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, Nom) == 8 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, Indice) == 40 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, TypeVariable) == 44 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, Valeur) == 45 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, ValeurParDefaut) == 126 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, ValeurModifie) == 207 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, Rang) == 208 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, RangParDefaut) == 212 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, RangModifie) == 216 &&
              offsetof(TypeNetPublicationSurInternetVLMAvant11_0_0, PublieModifie) == 219);
MK_TYPEINFO_RECORD(TypeNetPublicationSurInternetVLMAvant11_0_0,
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, IdentPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, Nom, &TypeInfo_TypeChaineCourte30Ansi),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, Bourrage, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, Indice, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, TypeVariable, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, Valeur, &TypeInfo_TypeChaineCourte80Ansi),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, ValeurParDefaut,
                            &TypeInfo_TypeChaineCourte80Ansi),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, ValeurModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, Rang, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, RangParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, RangModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, PublieParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPublicationSurInternetVLMAvant11_0_0, PublieModifie, &TypeInfo_Boolean));

// Every field copied, nothing for a deletion command. TypeVariable is the
// low byte of the stored Cardinal (an unknown kind is reported and read as
// a category).
class TNetPublicationSurInternet
    : public TNetXiTrvType<TypePublicationSurInternet, TypeNetPublicationSurInternet,
                           &TypeInfo_TypeNetPublicationSurInternet> {
  MK_CLASSE(TNetPublicationSurInternet);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPublicationSurInternet& ANet, TypePublicationSurInternet& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypePublicationSurInternet& AArticle, TypeNetPublicationSurInternet& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// The texts from the single-byte short strings (code page 1252); a stored
// length above the capacity stops the reading.
class TNetPublicationSurInternetVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypePublicationSurInternet, TypeNetPublicationSurInternetVLMAvant11_0_0,
                                 &TypeInfo_TypeNetPublicationSurInternetVLMAvant11_0_0> {
  MK_CLASSE(TNetPublicationSurInternetVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPublicationSurInternetVLMAvant11_0_0& ANet,
                          TypePublicationSurInternet& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Brings the settings tree in line with the built-in default tree, through
// the settings service, at every run outside server-copy mode: missing
// nodes created, value, rank and published flag of every node refreshed
// unless the user changed them, parent tabs of published sub-tabs
// published, every other row deleted. Service failures are swallowed.
class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPublicationSurInternet);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

  // Ensures one node (AIdentPere, ANom, AIndice) of kind ATypeVariable and
  // keeps it; its ident, 0 when it could not be created.
  uint32_t AssurerNoeud(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, TypeHttpVariable ATypeVariable,
                        const Chaine& AValeur, uint32_t ARang, bool APublie);
  // Publishes the top-level tab of every published sub-tab whose parent is
  // not published, in each web space but the settings tabs.
  void PublierOngletsParents();
  // The open days of the grid week as a set text of 80 elements (element 0
  // Monday ... 6 Sunday).
  Chaine JoursActifsParDefaut();

 private:
  // The whole default tree, depth first.
  void AssurerArbreParDefaut();
  void AssurerOnglets();
  void AssurerEspaces();

  TypeEnsembleCardinal FNumerosConserves;
  // Held during a run only.
  IPtr<IServicePublicationSurInternet> FService;
};

class TInstanciateurPublicationSurInternet {
 public:
  // ".PSI", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, in every version of the grades product, whose bases
  // below 11 read the older record.
  // Declares the default-row manager unless the application is a teacher's
  // grade book.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
