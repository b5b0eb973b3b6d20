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
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_Violation.h"

class TNetBase;

// 13 bytes.
#define MK_CHAMPS_TypeNetIdentiteViolation(CHAMP)            \
  CHAMP(uint8_t, FGenreRessource, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, FIdentRessource, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, FPremierJour, &TypeInfo_Byte, Main)         \
  CHAMP(uint8_t, FDernierJour, &TypeInfo_Byte, Main)         \
  CHAMP(uint8_t, FPlage, &TypeInfo_Byte, Main)               \
  CHAMP(uint8_t, FDiagnostic, &TypeInfo_Byte, Main)          \
  CHAMP(uint32_t, FIdentContrainteMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetIdentiteViolation, 13);
// 1333 bytes.
#define MK_CHAMPS_TypeNetViolation(CHAMP)                                                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                              \
  CHAMP(TypeDomaine, FDomaineViole, &TypeInfo_TypeDomaine, Ecriture)                                             \
  CHAMP(TypeQuantiteViolation[cNbSemainesViolation], FQuantiteHebdo, &TypeInfo_TypeQuantiteViolationHebdo, Main) \
  CHAMP(int32_t[cNbSemainesViolation], FNbComplicesHebdo, &TypeInfo_TypeValeursHebdomadaires, Main)              \
  CHAMP(uint32_t, FDebutDP, &TypeInfo_Cardinal, Copie)                                                           \
  CHAMP(uint32_t, FDureeDP, &TypeInfo_Cardinal, Copie)                                                           \
  CHAMP(TypeNetIdentiteViolation, FNetIdentite, &TypeInfo_TypeNetIdentiteViolation, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetViolation, 1333);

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
