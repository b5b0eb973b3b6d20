// The conversion of every pupil's absence of the generated school base
// (seed 1) to the year's open days and holidays, through the program's
// pupil-absence service with the report-card counts recomputed: each
// absence moved off closed days, written back, and its pupil's continuous
// absences merged. Each run works inside a transaction rolled back
// afterwards (not timed), so that every run converts the same rows. Run by
// hand, optimised (`make bench`); it prints the number of absences and the
// time per absence.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "base/BaseXiVlm.h"
#include "bench/BaseGenereeBench.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/DateHeure.h"
#include "services/framework/CadreService.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/teaching/TableTrv_AbsenceEleve.h"
#include "tables/teaching/TableTrv_ElementDossier.h"
#include "tables/teaching/TableTrv_SuiviAbsenceRetard.h"

namespace {

// The services a deletion of an absence calls that the program does not
// build yet, reduced to their effect on the rows.
class TSuivisBench final : public TServiceLocal, public IServiceSuiviAbsenceRetard {
  MK_CLASSE(TSuivisBench);

 public:
  TSuivisBench(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;
  void Creer(TypeSuiviAbsenceRetard& ASuivi, uint32_t& ANumeroCree) override {
    ANumeroCree = BaseTrv().XiSuiviAbsenceRetard()->Creer(&ASuivi);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau) override {
    for (const uint32_t numero : ATableau) BaseTrv().XiSuiviAbsenceRetard()->Supprimer(numero);
    return nullptr;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
MK_DEFINIR_CADRE_SERVICE(TSuivisBench, IServiceSuiviAbsenceRetard, DescriptionServiceSuiviAbsenceRetard,
                         cMasqueClientsTrvEtVlm)

class TElementsBench final : public TServiceLocal, public IServiceElementDossier {
  MK_CLASSE(TElementsBench);

 public:
  TElementsBench(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  void EnregistrerProxies() override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau) override {
    for (const uint32_t numero : ATableau) BaseTrv().XiElementDossier()->Supprimer(numero);
    return nullptr;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
MK_DEFINIR_CADRE_SERVICE(TElementsBench, IServiceElementDossier, DescriptionServiceElementDossier,
                         cMasqueClientsTrvEtVlm)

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
    CreerService<TSuivisBench>(Liste.get(), base, Relue->NetBase());
    CreerService<TElementsBench>(Liste.get(), base, Relue->NetBase());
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
