// The recomputation of every assessment of the generated school base (seed
// 1) through the program's assessment service, from empty means and without
// teacher links: each assessment's marks averaged, its mean and spreads
// written, its teacher link found (created the first time) and its four
// running sums moved. Every subject is given a meta-subject of its own
// first, so that each service has a teacher link. Each run works inside a
// transaction rolled back afterwards (the emptying and the rollback are not
// timed). The teacher links go through the program's own service of them.
// Run by hand, optimised (`make bench`); it prints the numbers of
// assessments, marks and teacher links and the time per assessment.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "base/BaseXiVlm.h"
#include "bench/BaseGenereeBench.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/framework/ServiceLocal.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

namespace {

struct TBaseGeneree {
  TBaseGeneree() {
    Relue = BaseGenereeBench::ChargerBaseGeneree("DevoirsBench");
    DeclarerServicesInterfaces();
    Liste = std::make_unique<TListeProxiesServicesInvocables>();
    TBaseXiVlm* base = Relue->Base();
    base->SetServices(Liste.get());
    ServicesLocauxExistants::Creer(Liste.get(), base, Relue->NetBase());
    // A meta-subject of its own for each subject without one.
    TXiMatiere& matieres = *base->XiMatiere();
    for (const uint32_t matiere : NumerosArticles(matieres)) {
      TypeMatiere ligne;
      matieres.LireArticle(matiere, ligne);
      if (ligne.NumeroMetaMatiere != 0) continue;
      TypeMetaMatiere meta;
      base->XiMetaMatiere()->InitialiserArticle(meta);
      meta.Libelle = u"Groupe " + ligne.Code;
      meta.Ordre = base->XiMetaMatiere()->NbArticles() + 1;
      ligne.NumeroMetaMatiere = base->XiMetaMatiere()->Creer(meta);
      matieres.Modifier(matiere, ligne);
    }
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

void RecalculParDevoir(benchmark::State& AEtat) {
  TBaseGeneree& generee = Generee();
  TBaseXiVlm& base = *generee.Relue->Base();
  IPtr<IServiceDevoir> service;
  ServiceTrv_Devoir::ServiceDevoir(generee.Liste.get(), service);
  TXiDevoir& devoirs = *base.XiDevoir();
  const TDynArray<uint32_t> numeros = NumerosArticles(devoirs);
  int32_t relations = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    IPtr<ITransactionBase> transaction;
    base.DebuterTransaction(false, transaction);
    for (const uint32_t devoir : numeros) {
      TypeDevoir ligne;
      devoirs.LireArticle(devoir, ligne);
      ligne.Moyenne = cNoteIndefinie;
      ligne.EcartSup = 0;
      ligne.EcartInf = 0;
      devoirs.Modifier(devoir, ligne);
    }
    for (const uint32_t relation : NumerosArticles(*base.XiRelationProfMetaMatiere()))
      base.XiRelationProfMetaMatiere()->Supprimer(relation);
    AEtat.ResumeTiming();
    for (const uint32_t devoir : numeros) service->CalculerMoyenneEtEcartType(devoir);
    AEtat.PauseTiming();
    relations = static_cast<int32_t>(base.XiRelationProfMetaMatiere()->NbArticles());
    transaction->Annuler();
    AEtat.ResumeTiming();
  }
  const double nombre = double(numeros.Length());
  AEtat.counters["devoirs"] = nombre;
  AEtat.counters["notes"] = double(base.XiNoteDEleve()->NbArticles());
  AEtat.counters["liensProf"] = double(relations);
  AEtat.counters["parDevoir"] =
      benchmark::Counter(nombre, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RecalculParDevoir)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
