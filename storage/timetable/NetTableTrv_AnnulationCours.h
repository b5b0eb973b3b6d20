#pragma once
// Stored form of the course cancellations (ANNULATIONCOURS, file ".ANC"),
// from 20 in the integrated base, in every version of the timetable
// product and from 8.0.1.0 in the grades product. The older records of
// both products (read only) coded the cause in an old enumeration or in
// the signed ident of the cause; a grades cancellation coded -3 also labels
// its course for a council on the cancelled weeks.
// Layouts: storage/school-life/format-absences.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/Domaine.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"

class TNetBase;

// The cause of the timetable product's records from 16 to below 20.
enum class TypeGenreCauseAnnulation : uint8_t { gcaTemporaire, gcaPourFairePlace, gcaManuelle, gcaAbsence };

#pragma pack(push, 1)
// Current record, 21 bytes; the cause is its enumeration's byte.
struct TypeNetAnnulationCours {
  uint32_t Ident;
  uint32_t IdentCours;
  uint8_t GenreCauseAnnulation;
  uint32_t IdentCauseAnnulation;
  TypeDomaine DomaineAnnulation;
};
// Timetable product from 16 to below 20, 21 bytes (old causes).
struct TypeNetAnnulationCoursQELAvantTarvik {
  uint32_t Ident;
  uint32_t IdentCours;
  uint8_t GenreCauseAnnulation;
  uint32_t IdentCauseAnnulation;
  TypeDomaine DomaineAnnulation;
};
// Timetable product below 16, 20 bytes (coded cause).
struct TypeNetAnnulationCoursQELAvant1600 {
  uint32_t Ident;
  uint32_t IdentCours;
  int32_t IdentCauseAnnulation;
  TypeDomaine DomaineAnnulation;
};
// Grades product from 11 to below 20, 20 bytes (coded cause).
struct TypeNetAnnulationCoursVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentCours;
  int32_t IdentCauseAnnulation;
  TypeDomaine Domaine;
};
// Grades product below 11, 20 bytes: the weeks alone, then padding.
struct TypeNetAnnulationCoursVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentCours;
  int32_t IdentCauseAnnulation;
  TypeDomaineHebdomadaire Domaine;
  uint8_t Remplissage[1];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAnnulationCours) == 21 && offsetof(TypeNetAnnulationCours, GenreCauseAnnulation) == 8 &&
              offsetof(TypeNetAnnulationCours, IdentCauseAnnulation) == 9 &&
              offsetof(TypeNetAnnulationCours, DomaineAnnulation) == 13);
static_assert(sizeof(TypeNetAnnulationCoursQELAvantTarvik) == 21 &&
              offsetof(TypeNetAnnulationCoursQELAvantTarvik, DomaineAnnulation) == 13);
static_assert(sizeof(TypeNetAnnulationCoursQELAvant1600) == 20 &&
              offsetof(TypeNetAnnulationCoursQELAvant1600, DomaineAnnulation) == 12);
static_assert(sizeof(TypeNetAnnulationCoursVLMAvantTarvik) == 20 &&
              offsetof(TypeNetAnnulationCoursVLMAvantTarvik, Domaine) == 12);
static_assert(sizeof(TypeNetAnnulationCoursVLMAvant11_0_0) == 20 &&
              offsetof(TypeNetAnnulationCoursVLMAvant11_0_0, Domaine) == 12 &&
              offsetof(TypeNetAnnulationCoursVLMAvant11_0_0, Remplissage) == 19);
MK_TYPEINFO_RECORD(TypeNetAnnulationCours, MK_CHAMP(TypeNetAnnulationCours, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCours, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCours, GenreCauseAnnulation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAnnulationCours, IdentCauseAnnulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCours, DomaineAnnulation, &TypeInfo_TypeDomaine));
MK_TYPEINFO_RECORD(TypeNetAnnulationCoursQELAvantTarvik,
                   MK_CHAMP(TypeNetAnnulationCoursQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursQELAvantTarvik, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursQELAvantTarvik, GenreCauseAnnulation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetAnnulationCoursQELAvantTarvik, IdentCauseAnnulation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursQELAvantTarvik, DomaineAnnulation, &TypeInfo_TypeDomaine));
MK_TYPEINFO_RECORD(TypeNetAnnulationCoursQELAvant1600,
                   MK_CHAMP(TypeNetAnnulationCoursQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursQELAvant1600, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursQELAvant1600, IdentCauseAnnulation, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetAnnulationCoursQELAvant1600, DomaineAnnulation, &TypeInfo_TypeDomaine));
MK_TYPEINFO_RECORD(TypeNetAnnulationCoursVLMAvantTarvik,
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvantTarvik, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvantTarvik, IdentCauseAnnulation, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvantTarvik, Domaine, &TypeInfo_TypeDomaine));
MK_TYPEINFO_RECORD(TypeNetAnnulationCoursVLMAvant11_0_0,
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvant11_0_0, IdentCours, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvant11_0_0, IdentCauseAnnulation, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvant11_0_0, Domaine, &TypeInfo_TypeDomaineHebdomadaire),
                   MK_CHAMP(TypeNetAnnulationCoursVLMAvant11_0_0, Remplissage, &TypeInfo_Octets1));

// The course required; only an absence has a cause row (a resource
// absence: optional when read, required when written); every other cause
// stores ident 0. An unknown cause is reported and read as cacAbsence.
class TNetAnnulationCours
    : public TNetXiTrvType<TypeAnnulationCours, TypeNetAnnulationCours, &TypeInfo_TypeNetAnnulationCours> {
  MK_CLASSE(TNetAnnulationCours);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAnnulationCours& ANet, TypeAnnulationCours& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAnnulationCours& AArticle, TypeNetAnnulationCours& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The old causes by name; only an old absence keeps its cause row.
class TNetAnnulationCoursQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursQELAvantTarvik,
                                 &TypeInfo_TypeNetAnnulationCoursQELAvantTarvik> {
  MK_CLASSE(TNetAnnulationCoursQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAnnulationCoursQELAvantTarvik& ANet, TypeAnnulationCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Coded cause: above 0 an absence (required), 0 manual, -1 to make room, -2
// temporary, below that no cause.
class TNetAnnulationCoursQELAvant1600
    : public TNetXiTrvTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursQELAvant1600,
                                 &TypeInfo_TypeNetAnnulationCoursQELAvant1600> {
  MK_CLASSE(TNetAnnulationCoursQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAnnulationCoursQELAvant1600& ANet, TypeAnnulationCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Coded as the timetable product, except that -3 is a manual cancellation
// whose course is labelled for a council on the cancelled weeks.
class TNetAnnulationCoursVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursVLMAvantTarvik,
                                 &TypeInfo_TypeNetAnnulationCoursVLMAvantTarvik> {
  MK_CLASSE(TNetAnnulationCoursVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAnnulationCoursVLMAvantTarvik& ANet, TypeAnnulationCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// As below 20, the weeks taken from the 7-byte set.
class TNetAnnulationCoursVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAnnulationCoursVLMAvant11_0_0> {
  MK_CLASSE(TNetAnnulationCoursVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAnnulationCoursVLMAvant11_0_0& ANet, TypeAnnulationCours& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAnnulationCours {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
