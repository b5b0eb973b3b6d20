#pragma once
// Stored form of the absences from meals (ABSENCEREPAS, file ".ABR"), from
// 20 in the integrated base and the timetable product and in every version
// of the grades product; the grades product below 11 kept an aligned
// record, read only. Layouts: storage/school-life/format-absences.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"

class TNetBase;

// Current record, 37 bytes.
#define MK_CHAMPS_TypeNetAbsenceRepas(CHAMP)                                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                      \
  CHAMP(TDateTime, DateRepas, &TypeInfo_TDateTime, Ecriture)                                 \
  CHAMP(TypeGenreAbsenceRepas, GenreAbsenceRepas, &TypeInfo_TypeGenreAbsenceRepas, Ecriture) \
  CHAMP(Boolean, Reglee, &TypeInfo_Boolean, Ecriture)                                        \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(TDateTime, DateEcheance, &TypeInfo_TDateTime, Ecriture)                              \
  CHAMP(Boolean, EnvoyerLettre, &TypeInfo_Boolean, Copie)                                    \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(Boolean, EnvoyerSMS, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceRepas, 37);
// Grades product below 11, aligned, 48 bytes.
#define MK_CHAMPS_TypeNetAbsenceRepasVLMAvant11_0_0(CHAMP)                               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(TDateTime, DateRepas, &TypeInfo_TDateTime, Main)                                 \
  CHAMP(TypeGenreAbsenceRepas, GenreAbsenceRepas, &TypeInfo_TypeGenreAbsenceRepas, Main) \
  CHAMP(Boolean, Reglee, &TypeInfo_Boolean, Main)                                        \
  CHAMP(uint8_t[1], Remplissage1, &TypeInfo_Octets1, Main)                               \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TDateTime, DateEcheance, &TypeInfo_TDateTime, Main)                              \
  CHAMP(Boolean, Selectionnee, &TypeInfo_Boolean, Main)                                  \
  CHAMP(uint8_t[3], Remplissage2, &TypeInfo_Octets3, Main)                               \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)                                \
  CHAMP(Boolean, SMSSelectionne, &TypeInfo_Boolean, Main)                                \
  CHAMP(uint8_t[7], Remplissage3, &TypeInfo_Octets7, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAbsenceRepasVLMAvant11_0_0, 48);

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
