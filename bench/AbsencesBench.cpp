// The places of course missed and the report-card half-days of every pupil
// of the generated school base (seed 1, complete size) over the whole year:
// the work of the absence figures of report cards. Run by hand, optimised
// (`make bench`); it prints the counts of pupils, absences and courses with
// the time per pupil.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "bench/BaseGenereeBench.h"
#include "domain/VlmAbsenceEleve.h"
#include "foundation/BaseCourante.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace {

// The generated base read back as the web server holds it, current base 0.
struct TBaseGeneree {
  TBaseGeneree() {
    Relue = BaseGenereeBench::ChargerBaseGeneree("AbsencesBench");
    // The last day of the year: open absences end at its last worked place.
    FixerHorloge(Relue->Base()->ParametresAnnee()->GetDerniereDate() + 0.99);
  }

  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
};

TBaseGeneree& Generee() {
  static TBaseGeneree base;
  return base;
}

void AbsencesDeLAnneeParEleve(benchmark::State& AEtat) {
  TBaseXiVlm& base = *Generee().Relue->Base();
  TRequetesPlaces* places = base.RequetesPlaces();
  const uint32_t debut = places->PlaceDeDate(base.ParametresAnnee()->GetPremiereDate());
  const uint32_t fin = places->PlaceDeDate(base.ParametresAnnee()->GetDerniereDate()) +
                       base.ParametresGrille()->GetPlacesParJour() - 1;
  TXiEleve* eleves = base.XiEleve();
  std::vector<uint32_t> numeros;
  for (uint32_t n = 1; n <= eleves->PlusGrandNumero(); ++n)
    if (eleves->ArticleExiste(n)) numeros.push_back(n);
  uint64_t placesManquees = 0;
  double demiJournees = 0;
  for (auto _ : AEtat) {
    placesManquees = 0;
    demiJournees = 0;
    for (uint32_t eleve : numeros) {
      eleves->GestionCourant()->Acceder(eleve);
      placesManquees += VlmAbsenceEleve::PlacesDeCoursManqueesDeLEleveCourant(debut, fin);
      demiJournees += VlmAbsenceEleve::DemiJourneesBulletinDeLEleveCourant(debut, fin, 3, 3, nullptr);
    }
    benchmark::DoNotOptimize(placesManquees);
    benchmark::DoNotOptimize(demiJournees);
  }
  AEtat.counters["eleves"] = double(numeros.size());
  AEtat.counters["absences"] = double(base.XiAbsenceEleve()->NbArticles());
  AEtat.counters["cours"] = double(base.XiCours()->NbArticles());
  AEtat.counters["placesManquees"] = double(placesManquees);
  AEtat.counters["demiJournees"] = demiJournees;
  AEtat.counters["parEleve"] =
      benchmark::Counter(double(numeros.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(AbsencesDeLAnneeParEleve)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
