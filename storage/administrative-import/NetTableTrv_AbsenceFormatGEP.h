#pragma once
// Stored form of the absences and lates in the administrative import's
// format (ABSENCEFORMATGEP, file ".ABF"), from 20 in the integrated base and
// the timetable product and in every version of the grades product. Below
// 12 the grades product kept one cell for the adjusted half-days of an
// absence or the count of a late (below 11 in an aligned record); read
// only. Layouts: storage/school-life/format-absences.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"

class TNetBase;

// Current record, 37 bytes.
#define MK_CHAMPS_TypeNetAbsenceFormatGEP(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)            \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)           \
  CHAMP(TDateTime, DateHeureDebut, &TypeInfo_TDateTime, Ecriture) \
  CHAMP(TDateTime, DateHeureFin, &TypeInfo_TDateTime, Ecriture)   \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                     \
  CHAMP(float, DjAjustees, &TypeInfo_Single, Copie)               \
  CHAMP(uint32_t, NbRetards, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceFormatGEP, 37);
// Grades product from 11 to below 12, 33 bytes.
#define MK_CHAMPS_TypeNetAbsenceFormatGEPVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)        \
  CHAMP(TDateTime, DateHeureDebut, &TypeInfo_TDateTime, Main)  \
  CHAMP(TDateTime, DateHeureFin, &TypeInfo_TDateTime, Main)    \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                  \
  CHAMP(uint32_t, Cellule, &TypeInfo_Cardinal, Main) /* the half-days' Single for an absence, the count for a late */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceFormatGEPVLMAvant12_0_0, 33);
// Grades product below 11, aligned, 40 bytes.
#define MK_CHAMPS_TypeNetAbsenceFormatGEPVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint8_t[4], Remplissage1, &TypeInfo_Octets4, Main)     \
  CHAMP(TDateTime, DateHeureDebut, &TypeInfo_TDateTime, Main)  \
  CHAMP(TDateTime, DateHeureFin, &TypeInfo_TDateTime, Main)    \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Main)                  \
  CHAMP(uint8_t[3], Remplissage2, &TypeInfo_Octets3, Main)     \
  CHAMP(uint32_t, Cellule, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceFormatGEPVLMAvant11_0_0, 40);

// The reason is one of the pupils' absence reasons for an absence, of the
// lateness reasons for a late (optional); the pupil is required, except that
// a row without pupil is written with ident 0 and no error. An unknown kind
// is reported and read as an absence.
class TNetAbsenceFormatGEP
    : public TNetXiTrvType<TypeAbsenceFormatGEP, TypeNetAbsenceFormatGEP, &TypeInfo_TypeNetAbsenceFormatGEP> {
  MK_CLASSE(TNetAbsenceFormatGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAbsenceFormatGEP& ANet, TypeAbsenceFormatGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAbsenceFormatGEP& AArticle, TypeNetAbsenceFormatGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The shared cell: an absence's adjusted half-days (its bits as a Single),
// a late's count.
class TNetAbsenceFormatGEPVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeAbsenceFormatGEP, TypeNetAbsenceFormatGEPVLMAvant12_0_0,
                                 &TypeInfo_TypeNetAbsenceFormatGEPVLMAvant12_0_0> {
  MK_CLASSE(TNetAbsenceFormatGEPVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAbsenceFormatGEPVLMAvant12_0_0& ANet, TypeAbsenceFormatGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAbsenceFormatGEPVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAbsenceFormatGEP, TypeNetAbsenceFormatGEPVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAbsenceFormatGEPVLMAvant11_0_0> {
  MK_CLASSE(TNetAbsenceFormatGEPVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAbsenceFormatGEPVLMAvant11_0_0& ANet, TypeAbsenceFormatGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAbsenceFormatGEP {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
