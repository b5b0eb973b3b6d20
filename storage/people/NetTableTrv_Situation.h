#pragma once
// Stored form of the guardians' family situations (SITUATION, file
// ".SIT"). The current record is written field by field; the timetable
// product below 16 and the grades product below 12 kept short strings, and
// grades bases below 11 an aligned record of single-byte strings read as
// raw bytes. Older forms are read only.
// Layouts: storage/people/format-responsables.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_Situation.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSituation(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie) \
  CHAMP(Chaine, CodeSconet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSituation, 16);

// Grades product from 11 to below 12, 112 bytes.
#define MK_CHAMPS_TypeNetSituationVLMAvant12_0_0(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte1, CodeSconet, &TypeInfo_TypeChaineCourte1, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSituationVLMAvant12_0_0, 112);
// Grades product below 11 (read raw), 60 bytes, no padding.
#define MK_CHAMPS_TypeNetSituationVLMAvant11_0_0(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(TypeChaineCourte40Ansi, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi, Copie)  \
  CHAMP(TypeChaineCourte10Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi, Copie) \
  CHAMP(TypeChaineCourte3Ansi, CodeSconet, &TypeInfo_TypeChaineCourte3Ansi, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSituationVLMAvant11_0_0, 60);
// Timetable product below 16, 114 bytes.
#define MK_CHAMPS_TypeNetSituationQELAvant1600(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                           \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Main)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(TypeChaineCourte2, CodeSconet, &TypeInfo_TypeChaineCourte2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSituationQELAvant1600, 114);

class TNetSituation : public TNetXiTrvCopie<TypeSituation, TypeNetSituation, &TypeInfo_TypeNetSituation> {
  MK_CLASSE(TNetSituation);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetSituationVLMAvant12_0_0 : public TNetXiTrvTypeAncien<TypeSituation, TypeNetSituationVLMAvant12_0_0,
                                                               &TypeInfo_TypeNetSituationVLMAvant12_0_0> {
  MK_CLASSE(TNetSituationVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSituationVLMAvant12_0_0& ANet, TypeSituation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetSituationQELAvant1600
    : public TNetXiTrvTypeAncien<TypeSituation, TypeNetSituationQELAvant1600, &TypeInfo_TypeNetSituationQELAvant1600> {
  MK_CLASSE(TNetSituationQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSituationQELAvant1600& ANet, TypeSituation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetSituationVLMAvant11_0_0 : public TNetXiTrvCopieAncien<TypeSituation, TypeNetSituationVLMAvant11_0_0,
                                                                &TypeInfo_TypeNetSituationVLMAvant11_0_0> {
  MK_CLASSE(TNetSituationVLMAvant11_0_0);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

class TInstanciateurSituation {
 public:
  // SITUATION, stored from 20.0.0.0 in the integrated base and in every
  // version of the timetable and grades products; the integrated base
  // below 20 already had the current record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
