#pragma once
// Stored form of the constraint violations found by the timetable
// calculation (VIOLATION, in the base's single file): one record; the
// resource is referred to by IDENT in the table of its kind (a group's
// number is carried as it is), the subject constraint of a class or class
// part only for the subject diagnostics. The timetable product below 16
// reads the same record and then switches the violations on in the
// calculation settings. Layouts: storage/timetable/format-emploi-du-temps.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_Violation.h"

class TNetBase;

#pragma pack(push, 1)
// 13 bytes.
struct TypeNetIdentiteViolation {
  uint8_t FGenreRessource;
  uint32_t FIdentRessource;
  uint8_t FPremierJour;
  uint8_t FDernierJour;
  uint8_t FPlage;
  uint8_t FDiagnostic;
  uint32_t FIdentContrainteMatiere;
};
// 1333 bytes.
struct TypeNetViolation {
  uint32_t Ident;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolation FQuantiteHebdo[cNbSemainesViolation];
  int32_t FNbComplicesHebdo[cNbSemainesViolation];
  uint32_t FDebutDP;
  uint32_t FDureeDP;
  TypeNetIdentiteViolation FNetIdentite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetIdentiteViolation) == 13 &&
              offsetof(TypeNetIdentiteViolation, FIdentContrainteMatiere) == 9);
static_assert(sizeof(TypeNetViolation) == 1333 && offsetof(TypeNetViolation, FQuantiteHebdo) == 12 &&
              offsetof(TypeNetViolation, FNbComplicesHebdo) == 1104 && offsetof(TypeNetViolation, FDebutDP) == 1312 &&
              offsetof(TypeNetViolation, FNetIdentite) == 1320);
MK_TYPEINFO_RECORD(TypeNetIdentiteViolation,
                   MK_CHAMP(TypeNetIdentiteViolation, FGenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetIdentiteViolation, FIdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetIdentiteViolation, FPremierJour, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetIdentiteViolation, FDernierJour, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetIdentiteViolation, FPlage, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetIdentiteViolation, FDiagnostic, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetIdentiteViolation, FIdentContrainteMatiere, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetViolation, MK_CHAMP(TypeNetViolation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetViolation, FDomaineViole, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeNetViolation, FQuantiteHebdo, &TypeInfo_TypeQuantiteViolationHebdo),
                   MK_CHAMP(TypeNetViolation, FNbComplicesHebdo, &TypeInfo_TypeValeursHebdomadaires),
                   MK_CHAMP(TypeNetViolation, FDebutDP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetViolation, FDureeDP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetViolation, FNetIdentite, &TypeInfo_TypeNetIdentiteViolation));

// A deletion command converts nothing. A group's resource is not a row
// number the base translates: it is carried as stored and, when not 0,
// reported ("Ressource invalide dans identité violation").
class TNetViolation1600 : public TNetXiTrvType<TypeViolation, TypeNetViolation, &TypeInfo_TypeNetViolation> {
  MK_CLASSE(TNetViolation1600);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetViolation& ANet, TypeViolation& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeViolation& AArticle, TypeNetViolation& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// Once read, and when the reading left no error: the calculation settings'
// violations are switched on when at least one row was read (through the
// calculation settings' service), and the empty group violation of the
// older program (group 0, days 0 to 6, no part of the day, no diagnostic)
// is removed.
class TNetViolationAvant1600 : public TNetViolation1600 {
  MK_CLASSE(TNetViolationAvant1600);

 public:
  using TNetViolation1600::TNetViolation1600;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

class TInstanciateurViolation {
 public:
  // In the single file, stored from 20.0.0.0 in the integrated base and in
  // the grades product, in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
