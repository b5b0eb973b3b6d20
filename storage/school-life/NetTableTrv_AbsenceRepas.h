#pragma once
// Stored form of the absences from meals (ABSENCEREPAS, file ".ABR"), from
// 20 in the integrated base and the timetable product and in every version
// of the grades product; the grades product below 11 kept an aligned
// record, read only. Layouts: storage/school-life/format-absences.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 37 bytes.
struct TypeNetAbsenceRepas {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas;
  Boolean Reglee;
  uint32_t IdentLettreType;
  TDateTime DateEcheance;
  Boolean EnvoyerLettre;
  uint32_t IdentSMSType;
  Boolean EnvoyerSMS;
};
// Grades product below 11, aligned, 48 bytes.
struct TypeNetAbsenceRepasVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas;
  Boolean Reglee;
  uint8_t Remplissage1[1];
  uint32_t IdentLettreType;
  TDateTime DateEcheance;
  Boolean Selectionnee;
  uint8_t Remplissage2[3];
  uint32_t IdentSMSType;
  Boolean SMSSelectionne;
  uint8_t Remplissage3[7];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAbsenceRepas) == 37 && offsetof(TypeNetAbsenceRepas, GenreAbsenceRepas) == 16 &&
              offsetof(TypeNetAbsenceRepas, Reglee) == 18 && offsetof(TypeNetAbsenceRepas, IdentLettreType) == 19 &&
              offsetof(TypeNetAbsenceRepas, DateEcheance) == 23 && offsetof(TypeNetAbsenceRepas, EnvoyerLettre) == 31 &&
              offsetof(TypeNetAbsenceRepas, IdentSMSType) == 32 && offsetof(TypeNetAbsenceRepas, EnvoyerSMS) == 36);
static_assert(sizeof(TypeNetAbsenceRepasVLMAvant11_0_0) == 48 &&
              offsetof(TypeNetAbsenceRepasVLMAvant11_0_0, IdentLettreType) == 20 &&
              offsetof(TypeNetAbsenceRepasVLMAvant11_0_0, DateEcheance) == 24 &&
              offsetof(TypeNetAbsenceRepasVLMAvant11_0_0, Selectionnee) == 32 &&
              offsetof(TypeNetAbsenceRepasVLMAvant11_0_0, IdentSMSType) == 36 &&
              offsetof(TypeNetAbsenceRepasVLMAvant11_0_0, SMSSelectionne) == 40);
MK_TYPEINFO_RECORD(TypeNetAbsenceRepas, MK_CHAMP(TypeNetAbsenceRepas, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepas, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepas, DateRepas, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceRepas, GenreAbsenceRepas, &TypeInfo_TypeGenreAbsenceRepas),
                   MK_CHAMP(TypeNetAbsenceRepas, Reglee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceRepas, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepas, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceRepas, EnvoyerLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceRepas, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepas, EnvoyerSMS, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetAbsenceRepasVLMAvant11_0_0,
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, DateRepas, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, GenreAbsenceRepas, &TypeInfo_TypeGenreAbsenceRepas),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, Reglee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets1),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, DateEcheance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, Selectionnee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, SMSSelectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceRepasVLMAvant11_0_0, Remplissage3, &TypeInfo_Octets7));

// Every field copied (the two meals' states as stored); the pupil required,
// the letter and SMS optional.
class TNetAbsenceRepas : public TNetXiTrvType<TypeAbsenceRepas, TypeNetAbsenceRepas, &TypeInfo_TypeNetAbsenceRepas> {
  MK_CLASSE(TNetAbsenceRepas);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAbsenceRepas& ANet, TypeAbsenceRepas& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAbsenceRepas& AArticle, TypeNetAbsenceRepas& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The selection flags become the sending flags.
class TNetAbsenceRepasVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAbsenceRepas, TypeNetAbsenceRepasVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAbsenceRepasVLMAvant11_0_0> {
  MK_CLASSE(TNetAbsenceRepasVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAbsenceRepasVLMAvant11_0_0& ANet, TypeAbsenceRepas& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAbsenceRepas {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
