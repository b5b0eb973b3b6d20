#pragma once
// Stored form of the absences from boarding (ABSENCEINTERNAT, file ".ABI"),
// from 20 in the integrated base and the timetable product and in every
// version of the grades product; the grades product below 11 kept an
// aligned record, read only. Layouts: storage/school-life/format-absences.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 47 bytes.
struct TypeNetAbsenceInternat {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  TDateTime DateDebut;
  TDateTime DateFin;
  Boolean Reglee;
  uint32_t IdentLettreType;
  TDateTime DateEcheance;
  Boolean EnvoyerLettre;
  uint32_t IdentSMSType;
  Boolean EnvoyerSMS;
};
// Grades product below 11, aligned, 64 bytes.
struct TypeNetAbsenceInternatVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  uint8_t Remplissage1[4];
  TDateTime DateDebut;
  TDateTime DateFin;
  Boolean Reglee;
  uint8_t Remplissage2[3];
  uint32_t IdentLettreType;
  TDateTime DateEcheance;
  Boolean Selectionnee;
  uint8_t Remplissage3[3];
  uint32_t IdentSMSType;
  Boolean SMSSelectionne;
  uint8_t Remplissage4[7];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAbsenceInternat) == 47 && offsetof(TypeNetAbsenceInternat, Reglee) == 28 &&
              offsetof(TypeNetAbsenceInternat, IdentLettreType) == 29 &&
              offsetof(TypeNetAbsenceInternat, DateEcheance) == 33 &&
              offsetof(TypeNetAbsenceInternat, EnvoyerLettre) == 41 &&
              offsetof(TypeNetAbsenceInternat, IdentSMSType) == 42 && offsetof(TypeNetAbsenceInternat, EnvoyerSMS) == 46);
static_assert(sizeof(TypeNetAbsenceInternatVLMAvant11_0_0) == 64 &&
              offsetof(TypeNetAbsenceInternatVLMAvant11_0_0, DateDebut) == 16 &&
              offsetof(TypeNetAbsenceInternatVLMAvant11_0_0, Reglee) == 32 &&
              offsetof(TypeNetAbsenceInternatVLMAvant11_0_0, IdentLettreType) == 36 &&
              offsetof(TypeNetAbsenceInternatVLMAvant11_0_0, DateEcheance) == 40 &&
              offsetof(TypeNetAbsenceInternatVLMAvant11_0_0, Selectionnee) == 48 &&
              offsetof(TypeNetAbsenceInternatVLMAvant11_0_0, IdentSMSType) == 52 &&
              offsetof(TypeNetAbsenceInternatVLMAvant11_0_0, SMSSelectionne) == 56);
MK_TYPEINFO_RECORD(TypeNetAbsenceInternat, MK_CHAMP(TypeNetAbsenceInternat, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternat, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternat, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternat, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceInternat, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceInternat, Reglee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceInternat, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternat, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceInternat, EnvoyerLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceInternat, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternat, EnvoyerSMS, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetAbsenceInternatVLMAvant11_0_0,
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, IdentMotif, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, Reglee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, Selectionnee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, Remplissage3, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, SMSSelectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceInternatVLMAvant11_0_0, Remplissage4, &TypeInfo_Octets7));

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
