// The averages over a generated school base (GenerateurBaseScolaire, seed 1,
// full size), as the report cards of a request compute them: per pupil, the
// first trimester's service and general averages, and the yearly general
// averages; per class, a period's report-card figures (each service's class
// average with the table that ranks every pupil, its extremes, the class
// general average with ranks), reported per pupil of the class.
//   make bench && build/bench/bench_MoyennesBench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "bench/BaseGenereeBench.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/BaseCourante.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace MoyennesBench {

namespace M = ServiceTrv_RelationPeriodeNotationService;

// The generated base, read once and made current (base 0) for every run.
struct TBaseGeneree {
  TBaseGeneree() {
    Relue = BaseGenereeBench::ChargerBaseGeneree("moyennes-bench");
    TBaseXiVlm& b = *Relue->Base();
    for (uint32_t n = 1; n <= b.XiEleve()->PlusGrandNumero(); ++n)
      if (b.XiEleve()->ArticleExiste(n)) Eleves.push_back(n);
    for (uint32_t n = 1; n <= b.XiClasse()->PlusGrandNumero(); ++n)
      if (b.XiClasse()->ArticleExiste(n)) Classes.push_back(n);
    std::printf("base: %u eleves, %u classes, %u services, %u devoirs, %u notes\n", b.XiEleve()->NbArticles(),
                b.XiClasse()->NbArticles(), b.XiService()->NbArticles(), b.XiDevoir()->NbArticles(),
                b.XiNoteDEleve()->NbArticles());
  }
  TBaseXiVlm& Base() const { return *Relue->Base(); }
  uint32_t ClasseDEleve(uint32_t AEleve) const {
    return Base().RequetesEleve()->PremiereClasseDEleveSurAnnee(AEleve);
  }
  void SelectionnerTrimestre1() const {
    VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::NotationParDefaut,
                                            Base().XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1));
  }

  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  std::vector<uint32_t> Eleves;
  std::vector<uint32_t> Classes;
};

const TBaseGeneree& Base() {
  static const TBaseGeneree base;
  return base;
}

// Per pupil, trimester 1: every service average, then the general average.
void MoyennesDUnEleveAuTrimestre1(benchmark::State& AEtat) {
  const TBaseGeneree& b = Base();
  b.SelectionnerTrimestre1();
  const TypePeriodeNotationCalcul& r = VlmPeriodeNotation::PeriodeNotationCalcul();
  size_t i = 0;
  for (auto _ : AEtat) {
    const uint32_t eleve = b.Eleves[i++ % b.Eleves.size()];
    const uint32_t classe = b.ClasseDEleve(eleve);
    TypeEnsembleCardinal services;
    b.Base().RequetesServiceNotation()->ServicesDEleve(eleve, false, r.DateDebutNotation, r.DateFinNotation, services);
    TypeNote brute;
    TypeNote nette;
    for (int32_t s = 0; s < services.Count(); ++s) {
      M::CalculerMoyennesServiceDEleve(eleve, services.Element(s), 0, classe, true, true, brute, nette);
      benchmark::DoNotOptimize(nette);
    }
    M::CalculerMoyennesGeneralesDEleve(eleve, classe, 0, brute, nette);
    benchmark::DoNotOptimize(nette);
  }
  AEtat.SetLabel("par eleve");
}
BENCHMARK(MoyennesDUnEleveAuTrimestre1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Per pupil, the yearly general averages (the three trimesters).
void MoyennesGeneralesAnnuellesDUnEleve(benchmark::State& AEtat) {
  const TBaseGeneree& b = Base();
  b.SelectionnerTrimestre1();
  size_t i = 0;
  for (auto _ : AEtat) {
    const uint32_t eleve = b.Eleves[i++ % b.Eleves.size()];
    TypeNote desBrutes;
    TypeNote brute;
    TypeNote nette;
    M::CalculerMoyennesGeneralesAnnuellesDEleve(eleve, 0, b.ClasseDEleve(eleve), nullptr, desBrutes, nette, brute);
    benchmark::DoNotOptimize(nette);
  }
  AEtat.SetLabel("par eleve");
}
BENCHMARK(MoyennesGeneralesAnnuellesDUnEleve)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Per class, trimester 1: each service's class average with the table of
// every pupil's average and its extremes, then the class general average
// with every pupil's rank. The time is given per pupil of the class.
void ChiffresDeBulletinDUneClasse(benchmark::State& AEtat) {
  const TBaseGeneree& b = Base();
  b.SelectionnerTrimestre1();
  const TypePeriodeNotationCalcul& r = VlmPeriodeNotation::PeriodeNotationCalcul();
  TBaseXiVlm& base = b.Base();
  size_t i = 0;
  int64_t eleves = 0;
  for (auto _ : AEtat) {
    const uint32_t classe = b.Classes[i++ % b.Classes.size()];
    base.XiClasse()->GestionCourant()->Acceder(classe);
    TypeEnsembleCardinal membres;
    base.RequetesEleve()->ElevesDeClasse(classe, membres, r.DateDebutNotation, r.DateFinNotation);
    eleves += membres.Count();
    const TypeListeCardinal services = base.XiService()->NumerosServicesMatiereDeClasse(classe, true);
    uint32_t rang;
    TypeNote brute;
    TypeNote nette;
    for (int32_t s = 0; s < services.Count(); ++s) {
      TypeTableauDeNotes tableau;
      M::CalculerMoyennesClasseService(services.Element(s), 0, true, &tableau, rang, nette, brute, true);
      base.XiService()->GestionCourant()->Acceder(services.Element(s));
      TypeNote minB, maxB, minN, maxN;
      M::CalculerExtremesService(0, true, true, minB, maxB, minN, maxN);
      benchmark::DoNotOptimize(maxN);
    }
    TypeTableauDeNotes tableau;
    M::CalculerMoyennesGeneralesClasse(classe, 0, 0, &tableau, rang, nette, brute, false);
    benchmark::DoNotOptimize(nette);
  }
  AEtat.counters["eleves_par_classe"] =
      benchmark::Counter(static_cast<double>(eleves) / static_cast<double>(AEtat.iterations()));
  AEtat.SetLabel("par classe (diviser par eleves_par_classe)");
}
BENCHMARK(ChiffresDeBulletinDUneClasse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace MoyennesBench
