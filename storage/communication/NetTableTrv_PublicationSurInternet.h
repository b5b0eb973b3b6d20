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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"

class TNetBase;

// Current record, 41 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPublicationSurInternet(CHAMP)                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                            \
  CHAMP(uint32_t, IdentPere, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                                                  \
  CHAMP(uint32_t, Indice, &TypeInfo_Cardinal, Copie)                                           \
  CHAMP(uint32_t, TypeVariable, &TypeInfo_Cardinal, Main) /* the TypeHttpVariable's ordinal */ \
  CHAMP(Chaine, Valeur, &TypeInfo_String, Copie)                                               \
  CHAMP(Chaine, ValeurParDefaut, &TypeInfo_String, Copie)                                      \
  CHAMP(Boolean, ValeurModifie, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(uint32_t, RangParDefaut, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(Boolean, RangModifie, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Copie)                                             \
  CHAMP(Boolean, PublieParDefaut, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(Boolean, PublieModifie, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPublicationSurInternet, 41);

// Grades product below 11 (read raw), 220 bytes, aligned as it was written:
// one byte of padding after Nom.
#define MK_CHAMPS_TypeNetPublicationSurInternetVLMAvant11_0_0(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentPere, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(TypeChaineCourte30Ansi, Nom, &TypeInfo_TypeChaineCourte30Ansi, Main)             \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)                                       \
  CHAMP(uint32_t, Indice, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(uint8_t, TypeVariable, &TypeInfo_Byte, Main)                                     \
  CHAMP(TypeChaineCourte80Ansi, Valeur, &TypeInfo_TypeChaineCourte80Ansi, Main)          \
  CHAMP(TypeChaineCourte80Ansi, ValeurParDefaut, &TypeInfo_TypeChaineCourte80Ansi, Main) \
  CHAMP(Boolean, ValeurModifie, &TypeInfo_Boolean, Main)                                 \
  CHAMP(uint32_t, Rang, &TypeInfo_Cardinal, Main)                                        \
  CHAMP(uint32_t, RangParDefaut, &TypeInfo_Cardinal, Main)                               \
  CHAMP(Boolean, RangModifie, &TypeInfo_Boolean, Main)                                   \
  CHAMP(Boolean, Publie, &TypeInfo_Boolean, Main)                                        \
  CHAMP(Boolean, PublieParDefaut, &TypeInfo_Boolean, Main)                               \
  CHAMP(Boolean, PublieModifie, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPublicationSurInternetVLMAvant11_0_0, 220);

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
