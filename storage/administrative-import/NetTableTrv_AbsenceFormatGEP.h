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
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 37 bytes.
struct TypeNetAbsenceFormatGEP {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  uint8_t Genre;
  float DjAjustees;
  uint32_t NbRetards;
};
// Grades product from 11 to below 12, 33 bytes.
struct TypeNetAbsenceFormatGEPVLMAvant12_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  uint8_t Genre;
  uint32_t Cellule;  // the half-days' Single for an absence, the count for a late
};
// Grades product below 11, aligned, 40 bytes.
struct TypeNetAbsenceFormatGEPVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  uint8_t Remplissage1[4];
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  uint8_t Genre;
  uint8_t Remplissage2[3];
  uint32_t Cellule;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAbsenceFormatGEP) == 37 && offsetof(TypeNetAbsenceFormatGEP, DateHeureDebut) == 12 &&
              offsetof(TypeNetAbsenceFormatGEP, Genre) == 28 && offsetof(TypeNetAbsenceFormatGEP, DjAjustees) == 29 &&
              offsetof(TypeNetAbsenceFormatGEP, NbRetards) == 33);
static_assert(sizeof(TypeNetAbsenceFormatGEPVLMAvant12_0_0) == 33 &&
              offsetof(TypeNetAbsenceFormatGEPVLMAvant12_0_0, Cellule) == 29);
static_assert(sizeof(TypeNetAbsenceFormatGEPVLMAvant11_0_0) == 40 &&
              offsetof(TypeNetAbsenceFormatGEPVLMAvant11_0_0, DateHeureDebut) == 16 &&
              offsetof(TypeNetAbsenceFormatGEPVLMAvant11_0_0, Genre) == 32 &&
              offsetof(TypeNetAbsenceFormatGEPVLMAvant11_0_0, Cellule) == 36);
MK_TYPEINFO_RECORD(TypeNetAbsenceFormatGEP, MK_CHAMP(TypeNetAbsenceFormatGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEP, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEP, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEP, DateHeureDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceFormatGEP, DateHeureFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceFormatGEP, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAbsenceFormatGEP, DjAjustees, &TypeInfo_Single),
                   MK_CHAMP(TypeNetAbsenceFormatGEP, NbRetards, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetAbsenceFormatGEPVLMAvant12_0_0,
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant12_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant12_0_0, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant12_0_0, DateHeureDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant12_0_0, DateHeureFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant12_0_0, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant12_0_0, Cellule, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetAbsenceFormatGEPVLMAvant11_0_0,
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, DateHeureDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, DateHeureFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, Genre, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetAbsenceFormatGEPVLMAvant11_0_0, Cellule, &TypeInfo_Cardinal));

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
