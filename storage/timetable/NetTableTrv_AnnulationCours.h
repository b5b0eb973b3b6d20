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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"

class TNetBase;

// The cause of the timetable product's records from 16 to below 20.
enum class TypeGenreCauseAnnulation : uint8_t { gcaTemporaire, gcaPourFairePlace, gcaManuelle, gcaAbsence };

// Current record, 21 bytes; the cause is its enumeration's byte.
#define MK_CHAMPS_TypeNetAnnulationCours(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint8_t, GenreCauseAnnulation, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, IdentCauseAnnulation, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeDomaine, DomaineAnnulation, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAnnulationCours, 21);
// Timetable product from 16 to below 20, 21 bytes (old causes).
#define MK_CHAMPS_TypeNetAnnulationCoursQELAvantTarvik(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint8_t, GenreCauseAnnulation, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, IdentCauseAnnulation, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeDomaine, DomaineAnnulation, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAnnulationCoursQELAvantTarvik, 21);
// Timetable product below 16, 20 bytes (coded cause).
#define MK_CHAMPS_TypeNetAnnulationCoursQELAvant1600(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)         \
  CHAMP(int32_t, IdentCauseAnnulation, &TypeInfo_Integer, Main) \
  CHAMP(TypeDomaine, DomaineAnnulation, &TypeInfo_TypeDomaine, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAnnulationCoursQELAvant1600, 20);
// Grades product from 11 to below 20, 20 bytes (coded cause).
#define MK_CHAMPS_TypeNetAnnulationCoursVLMAvantTarvik(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)         \
  CHAMP(int32_t, IdentCauseAnnulation, &TypeInfo_Integer, Main) \
  CHAMP(TypeDomaine, Domaine, &TypeInfo_TypeDomaine, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAnnulationCoursVLMAvantTarvik, 20);
// Grades product below 11, 20 bytes: the weeks alone, then padding.
#define MK_CHAMPS_TypeNetAnnulationCoursVLMAvant11_0_0(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(uint32_t, IdentCours, &TypeInfo_Cardinal, Main)                            \
  CHAMP(int32_t, IdentCauseAnnulation, &TypeInfo_Integer, Main)                    \
  CHAMP(TypeDomaineHebdomadaire, Domaine, &TypeInfo_TypeDomaineHebdomadaire, Main) \
  CHAMP(uint8_t[1], Remplissage, &TypeInfo_Octets1, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAnnulationCoursVLMAvant11_0_0, 20);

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
