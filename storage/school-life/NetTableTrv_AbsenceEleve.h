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
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 55 bytes.
struct TypeNetAbsenceEleve {
  uint32_t Ident;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  int32_t DemiJourneesBulletin;
  Boolean CauseSante;
  Boolean MotifRecevable;
  Boolean HorsEtablissement;
  Boolean Reglee;
  uint32_t IdentLettreType;
  TDateTime DateEcheance;
  Boolean EnvoyerLettre;
  uint32_t IdentSMSType;
  Boolean EnvoyerSMS;
  uint32_t IdentProfesseur;
  uint32_t IdentLettreTypeEntreprise;
  Boolean EnvoyerLettreEntreprise;
};
// Grades product from 11 to below 20, 73 bytes.
struct TypeNetAbsenceEleveVLMAvantTarvik {
  uint32_t Ident;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  uint32_t DemiJourneesBulletin;
  Boolean CauseSante;
  Boolean MotifRecevable;
  Boolean HorsEtablissement;
  Boolean Reglee;
  uint32_t IdentLettreType;
  TDateTime DateEcheance;
  Boolean Selectionnee;
  uint32_t IdentSMSType;
  Boolean SMSSelectionne;
  TypeChaineCourte8 NumeroRNE;
  uint32_t IdentProfesseur;
  uint32_t IdentLettreTypeEntreprise;
  Boolean SelectionneeEntreprise;
};
// Grades product below 11, aligned, 72 bytes.
struct TypeNetAbsenceEleveVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  uint32_t IdentEleve;
  uint32_t IdentMotif;
  int32_t DemiJourneesBulletin;
  Boolean CauseSante;
  Boolean MotifRecevable;
  Boolean HorsEtablissement;
  Boolean Reglee;
  uint32_t IdentLettreType;
  TDateTime DateEcheance;
  Boolean Selectionnee;
  uint8_t Remplissage1[3];
  uint32_t IdentSMSType;
  Boolean SMSSelectionne;
  uint8_t NumeroRNE[11];
  uint32_t IdentProfesseur;
  uint32_t IdentLettreTypeEntreprise;
  Boolean SelectionneeEntreprise;
  uint8_t Remplissage2[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAbsenceEleve) == 55 && offsetof(TypeNetAbsenceEleve, DemiJourneesBulletin) == 20 &&
              offsetof(TypeNetAbsenceEleve, IdentLettreType) == 28 && offsetof(TypeNetAbsenceEleve, DateEcheance) == 32 &&
              offsetof(TypeNetAbsenceEleve, EnvoyerLettre) == 40 && offsetof(TypeNetAbsenceEleve, IdentSMSType) == 41 &&
              offsetof(TypeNetAbsenceEleve, EnvoyerSMS) == 45 && offsetof(TypeNetAbsenceEleve, IdentProfesseur) == 46 &&
              offsetof(TypeNetAbsenceEleve, IdentLettreTypeEntreprise) == 50 &&
              offsetof(TypeNetAbsenceEleve, EnvoyerLettreEntreprise) == 54);
static_assert(sizeof(TypeNetAbsenceEleveVLMAvantTarvik) == 73 &&
              offsetof(TypeNetAbsenceEleveVLMAvantTarvik, Selectionnee) == 40 &&
              offsetof(TypeNetAbsenceEleveVLMAvantTarvik, SMSSelectionne) == 45 &&
              offsetof(TypeNetAbsenceEleveVLMAvantTarvik, NumeroRNE) == 46 &&
              offsetof(TypeNetAbsenceEleveVLMAvantTarvik, IdentProfesseur) == 64 &&
              offsetof(TypeNetAbsenceEleveVLMAvantTarvik, SelectionneeEntreprise) == 72);
static_assert(sizeof(TypeNetAbsenceEleveVLMAvant11_0_0) == 72 &&
              offsetof(TypeNetAbsenceEleveVLMAvant11_0_0, IdentSMSType) == 44 &&
              offsetof(TypeNetAbsenceEleveVLMAvant11_0_0, SMSSelectionne) == 48 &&
              offsetof(TypeNetAbsenceEleveVLMAvant11_0_0, IdentProfesseur) == 60 &&
              offsetof(TypeNetAbsenceEleveVLMAvant11_0_0, IdentLettreTypeEntreprise) == 64 &&
              offsetof(TypeNetAbsenceEleveVLMAvant11_0_0, SelectionneeEntreprise) == 68);
#define MK_NET_ABSENCE_ELEVE_DEBUT(T, TYPE_DEMI_JOURNEES)                                                        \
  MK_CHAMP(T, Ident, &TypeInfo_Cardinal), MK_CHAMP(T, PlaceDebut, &TypeInfo_Cardinal),                          \
      MK_CHAMP(T, PlaceFin, &TypeInfo_Cardinal), MK_CHAMP(T, IdentEleve, &TypeInfo_Cardinal),                   \
      MK_CHAMP(T, IdentMotif, &TypeInfo_Cardinal), MK_CHAMP(T, DemiJourneesBulletin, TYPE_DEMI_JOURNEES),      \
      MK_CHAMP(T, CauseSante, &TypeInfo_Boolean), MK_CHAMP(T, MotifRecevable, &TypeInfo_Boolean),               \
      MK_CHAMP(T, HorsEtablissement, &TypeInfo_Boolean), MK_CHAMP(T, Reglee, &TypeInfo_Boolean),                \
      MK_CHAMP(T, IdentLettreType, &TypeInfo_Cardinal), MK_CHAMP(T, DateEcheance, &TypeInfo_TDateTime)
MK_TYPEINFO_RECORD(TypeNetAbsenceEleve, MK_NET_ABSENCE_ELEVE_DEBUT(TypeNetAbsenceEleve, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetAbsenceEleve, EnvoyerLettre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceEleve, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleve, EnvoyerSMS, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceEleve, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleve, IdentLettreTypeEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleve, EnvoyerLettreEntreprise, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetAbsenceEleveVLMAvantTarvik,
                   MK_NET_ABSENCE_ELEVE_DEBUT(TypeNetAbsenceEleveVLMAvantTarvik, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvantTarvik, Selectionnee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvantTarvik, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvantTarvik, SMSSelectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvantTarvik, NumeroRNE, &TypeInfo_TypeChaineCourte8),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvantTarvik, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvantTarvik, IdentLettreTypeEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvantTarvik, SelectionneeEntreprise, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetAbsenceEleveVLMAvant11_0_0,
                   MK_NET_ABSENCE_ELEVE_DEBUT(TypeNetAbsenceEleveVLMAvant11_0_0, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, Selectionnee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, SMSSelectionne, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, NumeroRNE, &TypeInfo_Octets11),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, IdentLettreTypeEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, SelectionneeEntreprise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAbsenceEleveVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets3));
#undef MK_NET_ABSENCE_ELEVE_DEBUT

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
