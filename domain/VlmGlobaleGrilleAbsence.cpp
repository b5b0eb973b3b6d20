#include "domain/VlmGlobaleGrilleAbsence.h"

#include <array>
#include <memory>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace VlmGlobaleGrilleAbsence {

namespace {

constexpr int32_t cNombreSemaines = 52;

std::array<std::unique_ptr<TypeAbsenceSurGrille>, cNombreSemaines>& Grilles() {
  static std::array<std::unique_ptr<TypeAbsenceSurGrille>, cNombreSemaines> grilles;
  return grilles;
}

bool SemaineValide(int32_t ASemaine) { return ASemaine >= 1 && ASemaine <= cNombreSemaines; }

}  // namespace

TypeAbsenceSurGrille* GrilleAbsencesDeSemaine(int32_t ASemaine) {
  return SemaineValide(ASemaine) ? Grilles()[size_t(ASemaine - 1)].get() : nullptr;
}

bool SemaineAllouee(int32_t ASemaine) { return GrilleAbsencesDeSemaine(ASemaine) != nullptr; }

void AllouerSemaine(int32_t ASemaine, int32_t ANombre) {
  if (SemaineValide(ASemaine))
    Grilles()[size_t(ASemaine - 1)] = std::make_unique<TypeAbsenceSurGrille>(static_cast<size_t>(ANombre));
}

TypeEnsembleCardinal& EnsembleAbsences() {
  static TypeEnsembleCardinal ensemble;
  return ensemble;
}

std::vector<TypeSuiviAbsenceRetard>& SuivisAbsencesRetards() {
  static std::vector<TypeSuiviAbsenceRetard> suivis;
  return suivis;
}

void ViderGrilleAbsences(bool AConserver) {
  if (AConserver) return;
  for (int32_t semaine = 1; semaine <= cNombreSemaines && SemaineAllouee(semaine); ++semaine) {
    for (TypeMemoAbsence& memo : *GrilleAbsencesDeSemaine(semaine)) memo.TableauAbsences.Vider();
    Grilles()[size_t(semaine - 1)].reset();
  }
}

TDateTime DernierJourOuvreAvant(TDateTime ADate) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (ADate == 0) ADate = Date();
  if (base == nullptr || base->RequetesPlaces() == nullptr) return ADate;
  const TDateTime premiere = base->ParametresAnnee()->GetPremiereDate();
  if (ADate <= premiere) return ADate;
  const auto ferme = [&](TDateTime AJour) {
    const int32_t rang = base->RequetesPlaces()->RangJourDeDate(AJour);
    const bool ouvert = rang >= 0 && rang <= 6 && base->ParametresGrille()->GetJoursOuvres()[size_t(rang)];
    return !ouvert || (base->XiJourFerie() != nullptr && base->XiJourFerie()->EstJourFerie(AJour));
  };
  TDateTime jour = ADate - 1;
  while (ferme(jour) && jour >= premiere) jour -= 1;
  return jour >= premiere ? jour : ADate;
}

}  // namespace VlmGlobaleGrilleAbsence
