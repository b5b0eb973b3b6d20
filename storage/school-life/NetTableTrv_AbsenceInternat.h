#pragma once
// Stored form of the absences from boarding (ABSENCEINTERNAT, file ".ABI"),
// from 20 in the integrated base and the timetable product and in every
// version of the grades product; the grades product below 11 kept an
// aligned record, read only. Layouts: storage/school-life/format-absences.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"

class TNetBase;

// Current record, 47 bytes.
#define MK_CHAMPS_TypeNetAbsenceInternat(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)         \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Ecriture)    \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Ecriture)      \
  CHAMP(Boolean, Reglee, &TypeInfo_Boolean, Ecriture)           \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)    \
  CHAMP(TDateTime, DateEcheance, &TypeInfo_TDateTime, Ecriture) \
  CHAMP(Boolean, EnvoyerLettre, &TypeInfo_Boolean, Copie)       \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)       \
  CHAMP(Boolean, EnvoyerSMS, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceInternat, 47);
// Grades product below 11, aligned, 64 bytes.
#define MK_CHAMPS_TypeNetAbsenceInternatVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentMotif, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint8_t[4], Remplissage1, &TypeInfo_Octets4, Main)    \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Main)      \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Main)        \
  CHAMP(Boolean, Reglee, &TypeInfo_Boolean, Main)             \
  CHAMP(uint8_t[3], Remplissage2, &TypeInfo_Octets3, Main)    \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)  \
  CHAMP(TDateTime, DateEcheance, &TypeInfo_TDateTime, Main)   \
  CHAMP(Boolean, Selectionnee, &TypeInfo_Boolean, Main)       \
  CHAMP(uint8_t[3], Remplissage3, &TypeInfo_Octets3, Main)    \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)     \
  CHAMP(Boolean, SMSSelectionne, &TypeInfo_Boolean, Main)     \
  CHAMP(uint8_t[7], Remplissage4, &TypeInfo_Octets7, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceInternatVLMAvant11_0_0, 64);

// Every field copied; the pupil required, the reason, letter and SMS
// optional.
class TNetAbsenceInternat
    : public TNetXiTrvType<TypeAbsenceInternat, TypeNetAbsenceInternat, &TypeInfo_TypeNetAbsenceInternat> {
  MK_CLASSE(TNetAbsenceInternat);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAbsenceInternat& ANet, TypeAbsenceInternat& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAbsenceInternat& AArticle, TypeNetAbsenceInternat& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The selection flags become the sending flags.
class TNetAbsenceInternatVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAbsenceInternat, TypeNetAbsenceInternatVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAbsenceInternatVLMAvant11_0_0> {
  MK_CLASSE(TNetAbsenceInternatVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAbsenceInternatVLMAvant11_0_0& ANet, TypeAbsenceInternat& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAbsenceInternat {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
