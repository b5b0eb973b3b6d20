#pragma once
// The small school of the course and absence tests: the test base's grid
// (Monday to Friday) with 10 places a day, the first 5 in the morning, one
// hour each from 08:00 (labels "08h00" ... "18h00"), a holiday on Tuesday
// 2025-11-11, the clock fixed; helpers that make subjects, courses and their
// links, absences and exemptions as plain rows, and a recording stand-in of
// the absence and course services that applies deletions, closures and
// report-card values to the base.
//
// Places: a day d of the grid (0 = Monday 2025-09-01) starts at place 10 d;
// week w (from 1) starts at place 70 (w - 1); within a week a course's
// place counts open places (50 a week).
#include <cstdint>
#include <string>
#include <vector>

#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/Domaine.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/Type_StatutCours.h"

struct TypeAbsenceEleve;

namespace AbsencesEssai {

// The absolute place of slot ASlot on the date.
uint32_t Place(TDateTime ADate, uint32_t ASlot);
// Weeks ADebut to AFin.
TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin);

class TEcoleAbsences {
 public:
  explicit TEcoleAbsences(TDateTime AAujourdhui = EncodeDate(2025, 10, 15) + 10.5 / 24);

  uint32_t Matiere(const char16_t* ALibelle);
  // A course at open place APlace of its week (0: Monday's first slot).
  uint32_t Cours(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 TypeStatutCours AStatut = EnseignementNormal);
  void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource);
  uint32_t Absence(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif = 0,
                   int32_t ADemiJourneesBulletin = 0);
  uint32_t Motif(const char16_t* ALibelle, bool ADispense = false);
  uint32_t Dispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin);
  // A cancellation of the course (manual) in the weeks.
  void Annuler(uint32_t ACours, const TypeDomaine& ASemaines);
  TypeAbsenceEleve LireAbsence(uint32_t ANumero);

  TBaseCouranteEssai B;
};

// The absence and course services of the tests, registered in the base's
// list for the object's life: each call noted ("AbsenceEleve.Supprimer 3"),
// deletions, end places and report-card values applied to the base.
class TServicesAbsencesEssai {
 public:
  explicit TServicesAbsencesEssai(TBaseXiTrv* ABase);
  ~TServicesAbsencesEssai();
  TServicesAbsencesEssai(const TServicesAbsencesEssai&) = delete;
  TServicesAbsencesEssai& operator=(const TServicesAbsencesEssai&) = delete;

  std::vector<std::string> Appels() const { return Journal.Appels; }

  TListeProxiesServicesInvocables Liste;
  TJournalServicesEssai Journal;

 private:
  TBaseXiTrv* FBase;
};

}  // namespace AbsencesEssai
