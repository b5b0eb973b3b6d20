#pragma once
// Stored form of the orientations (ORIENTATION, file ".ORI"): label and
// cycle. Every base below 20 kept the label in a short string (the grades
// product below 11 in a single-byte one). When a base that is not the
// server's copy starts with no orientation, the default-row manager loads
// the default list.
// Layouts and examples: storage/forecast/format-orientation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/forecast/TableTrv_Orientation.h"

class TNetBase;

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetOrientation(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)   \
  CHAMP(TypeCycle, Cycle, &TypeInfo_TypeCycle, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetOrientation, 9);

// Every product below 20 (but the grades form below 11), 31 bytes.
#define MK_CHAMPS_TypeNetOrientationTrvAvant2000(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypeChaineCourte12, Libelle, &TypeInfo_TypeChaineCourte12, Main) \
  CHAMP(TypeCycle, Cycle, &TypeInfo_TypeCycle, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOrientationTrvAvant2000, 31);
// The grades product below 11, an aligned record of 20 bytes read raw.
#define MK_CHAMPS_TypeNetOrientationVLMAvant11_0_0(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                               \
  CHAMP(TypeChaineCourte12Ansi, Libelle, &TypeInfo_TypeChaineCourte12Ansi, Copie) \
  CHAMP(TypeCycle, Cycle, &TypeInfo_TypeCycle, Main)                              \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOrientationVLMAvant11_0_0, 20);

// A deletion command converts nothing, either way; a cycle beyond the
// enumeration is reported and read as CycleIndetermine.
class TNetOrientation : public TNetXiTrvType<TypeOrientation, TypeNetOrientation, &TypeInfo_TypeNetOrientation> {
  MK_CLASSE(TNetOrientation);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetOrientation& ANet, TypeOrientation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeOrientation& AArticle, TypeNetOrientation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Read only, whatever the command; a label length beyond 12 refuses the
// record.
class TNetOrientationTrvAvant2000 : public TNetXiTrvTypeAncien<TypeOrientation, TypeNetOrientationTrvAvant2000,
                                                               &TypeInfo_TypeNetOrientationTrvAvant2000> {
  MK_CLASSE(TNetOrientationTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetOrientationTrvAvant2000& ANet, TypeOrientation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Read only; a deletion command converts nothing.
class TNetOrientationVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeOrientation, TypeNetOrientationVLMAvant11_0_0,
                                                                 &TypeInfo_TypeNetOrientationVLMAvant11_0_0> {
  MK_CLASSE(TNetOrientationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetOrientationVLMAvant11_0_0& ANet, TypeOrientation& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Outside the server's copy, when no orientation was there: the default
// orientations (ServiceTrv_RelationOrientationNiveau).
class TGestionnaireArticlesInitiauxOrientation : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxOrientation);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override;
};

class TInstanciateurOrientation {
 public:
  // ORIENTATION, file ".ORI", stored from 20.0.0.0 in the integrated base,
  // 16.0.0.0 in the timetable product, in every version of the others.
  // Declares the default-row manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
