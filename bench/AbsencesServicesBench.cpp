// The conversion of every pupil's absence of the generated school base
// (seed 1) to the year's open days and holidays, through the program's
// pupil-absence service with the report-card counts recomputed: each
// absence moved off closed days, written back, and its pupil's continuous
// absences merged; a deleted absence takes its follow-ups and its
// incident-file elements through the program's own services of them. Each
// run works inside a transaction rolled back afterwards (not timed), so
// that every run converts the same rows. Run by hand, optimised (`make
// bench`); it prints the number of absences and the time per absence.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "base/BaseXiVlm.h"
#include "bench/BaseGenereeBench.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/DateHeure.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"

namespace {

struct TBaseGeneree {
  TBaseGeneree() {
    Relue = BaseGenereeBench::ChargerBaseGeneree("AbsencesServicesBench");
    // Mid-year: open absences end today.
    const TParametresAnnee& annee = *Relue->Base()->ParametresAnnee();
    FixerHorloge(annee.GetPremiereDate() + (annee.GetDerniereDate() - annee.GetPremiereDate()) / 2 + 0.5);
    DeclarerServicesInterfaces();
    Liste = std::make_unique<TListeProxiesServicesInvocables>();
    TBaseXi* base = Relue->Base();
    base->SetServices(Liste.get());
    ServicesLocauxExistants::Creer(Liste.get(), base, Relue->NetBase());
  }
  ~TBaseGeneree() {
    Liste->Vider();
    Relue->Base()->SetServices(nullptr);
  }

  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  std::unique_ptr<TListeProxiesServicesInvocables> Liste;
};

TBaseGeneree& Generee() {
  static TBaseGeneree base;
  return base;
}

void ConversionJoursOuvresParAbsence(benchmark::State& AEtat) {
  TBaseGeneree& generee = Generee();
  TBaseXiVlm& base = *generee.Relue->Base();
  IPtr<IServiceAbsenceEleve> service;
  ServiceTrv_AbsenceEleve::ServiceAbsenceEleve(generee.Liste.get(), service);
  const double absences = double(base.XiAbsenceEleve()->NbArticles());
  int32_t restantes = 0;
  for (auto _ : AEtat) {
    IPtr<ITransactionBase> transaction;
    base.DebuterTransaction(false, transaction);
    service->ConvertirSuivantJoursOuvresEtFeries(true);
    AEtat.PauseTiming();
    restantes = base.XiAbsenceEleve()->NbArticles();
    transaction->Annuler();
    AEtat.ResumeTiming();
  }
  AEtat.counters["absences"] = absences;
  AEtat.counters["restantes"] = double(restantes);
  AEtat.counters["parAbsence"] =
      benchmark::Counter(absences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ConversionJoursOuvresParAbsence)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
