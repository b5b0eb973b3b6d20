#pragma once
// Stored form of the pupils' absences (ABSENCEELEVE, file ".ABE"), from 20
// in the integrated base and the timetable product and in every version of
// the grades product. The grades product below 20 kept a longer record
// with the establishment's code, below 11 an aligned one; both are read
// only. Layouts: storage/school-life/format-absences.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"

class TNetBase;

#pragma pack(push, 1)
// The fields the three records start with, and those that follow the
// count of half-days, which differs.
#define MK_CHAMPS_NetAbsenceEleveDebut(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)      \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)
#define MK_CHAMPS_NetAbsenceEleveMilieu(CHAMP)                \
  CHAMP(Boolean, CauseSante, &TypeInfo_Boolean, Copie)        \
  CHAMP(Boolean, MotifRecevable, &TypeInfo_Boolean, Copie)    \
  CHAMP(Boolean, HorsEtablissement, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, Reglee, &TypeInfo_Boolean, Copie)            \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)  \
  CHAMP(TDateTime, DateEcheance, &TypeInfo_TDateTime, Copie)
// Current record, 55 bytes.
#define MK_CHAMPS_TypeNetAbsenceEleve(CHAMP)                           \
  MK_CHAMPS_NetAbsenceEleveDebut(CHAMP)                                \
  CHAMP(int32_t, DemiJourneesBulletin, &TypeInfo_Integer, Copie)       \
  MK_CHAMPS_NetAbsenceEleveMilieu(CHAMP)                               \
  CHAMP(Boolean, EnvoyerLettre, &TypeInfo_Boolean, Copie)              \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)              \
  CHAMP(Boolean, EnvoyerSMS, &TypeInfo_Boolean, Copie)                 \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentLettreTypeEntreprise, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, EnvoyerLettreEntreprise, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceEleve, 55);
// Grades product from 11 to below 20, 73 bytes: selection flags where the
// current record has sending flags, and the establishment's code.
#define MK_CHAMPS_TypeNetAbsenceEleveVLMAvantTarvik(CHAMP)                 \
  MK_CHAMPS_NetAbsenceEleveDebut(CHAMP)                                    \
  CHAMP(uint32_t, DemiJourneesBulletin, &TypeInfo_Cardinal, Copie)         \
  MK_CHAMPS_NetAbsenceEleveMilieu(CHAMP)                                   \
  CHAMP(Boolean, Selectionnee, &TypeInfo_Boolean, Main)                    \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                  \
  CHAMP(Boolean, SMSSelectionne, &TypeInfo_Boolean, Main)                  \
  CHAMP(TypeChaineCourte8, NumeroRNE, &TypeInfo_TypeChaineCourte8, Aucune) \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentLettreTypeEntreprise, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, SelectionneeEntreprise, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceEleveVLMAvantTarvik, 73);
// Grades product below 11, aligned, 72 bytes: its padding spelt out, the
// establishment's code as 11 bytes.
#define MK_CHAMPS_TypeNetAbsenceEleveVLMAvant11_0_0(CHAMP)             \
  MK_CHAMPS_NetAbsenceEleveDebut(CHAMP)                                \
  CHAMP(int32_t, DemiJourneesBulletin, &TypeInfo_Integer, Copie)       \
  MK_CHAMPS_NetAbsenceEleveMilieu(CHAMP)                               \
  CHAMP(Boolean, Selectionnee, &TypeInfo_Boolean, Main)                \
  CHAMP(uint8_t[3], Remplissage1, &TypeInfo_Octets3, Aucune)           \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)              \
  CHAMP(Boolean, SMSSelectionne, &TypeInfo_Boolean, Main)              \
  CHAMP(uint8_t[11], NumeroRNE, &TypeInfo_Octets11, Aucune)            \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentLettreTypeEntreprise, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, SelectionneeEntreprise, &TypeInfo_Boolean, Main)      \
  CHAMP(uint8_t[3], Remplissage2, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceEleveVLMAvant11_0_0, 72);
#pragma pack(pop)

// Every field copied; the pupil required, the reason, letters, SMS and
// teacher optional.
class TNetAbsenceEleve : public TNetXiTrvType<TypeAbsenceEleve, TypeNetAbsenceEleve, &TypeInfo_TypeNetAbsenceEleve> {
  MK_CLASSE(TNetAbsenceEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAbsenceEleve& ANet, TypeAbsenceEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAbsenceEleve& AArticle, TypeNetAbsenceEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The selection flags become the sending flags; the establishment's code
// is not read.
class TNetAbsenceEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeAbsenceEleve, TypeNetAbsenceEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetAbsenceEleveVLMAvantTarvik> {
  MK_CLASSE(TNetAbsenceEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAbsenceEleveVLMAvantTarvik& ANet, TypeAbsenceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetAbsenceEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAbsenceEleve, TypeNetAbsenceEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAbsenceEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetAbsenceEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAbsenceEleveVLMAvant11_0_0& ANet, TypeAbsenceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAbsenceEleve {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
