// Benchmarks of the HTTP journals: records per second written into the
// journal of exchanges (a line of script kept before the page's footer) and
// into a periodic journal (a timestamped line). The goal is 100,000 records
// a second each. Run by hand from an optimised build:
// build/<dir>/bench_JournauxHttpBench.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "http/JournauxEvenementsHttp.h"
#include "platform/Texte.h"
#include "shell/JournalHttpPeriodiqueSimple.h"

namespace {

class DossierBenchJournaux {
 public:
  DossierBenchJournaux() {
    std::string modele = (std::filesystem::temp_directory_path() / "bench_journaux_XXXXXX").string();
    FChemin = ::mkdtemp(modele.data());
  }
  ~DossierBenchJournaux() {
    std::error_code erreur;
    std::filesystem::remove_all(FChemin, erreur);
  }
  Chaine Chemin(const std::string& ARelatif) const { return DepuisUtf8(FChemin + "/" + ARelatif); }

 private:
  std::string FChemin;
};

void BM_JournalDesEchanges(benchmark::State& AEtat) {
  DossierBenchJournaux dossier;
  TLogHttpCommun journal(u"Evenements", false, 0, dossier.Chemin("Evenements/.log"));
  journal.SetActif(true);
  const Chaine ligne =
      u"AjouterEvenement (\"14:05:09\", \"10.0.0.1 (#123456)\", \"POST\", \"\\\\appelfonction\\\\3\\\\1234\", "
      u"\"200\", \"1234_56\", \"Windows 10\", \"Firefox 115\", \"PageEmploiDuTemps\", \"\");";
  for (auto _ : AEtat) journal.EcrireSiActif(ligne);
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_JournalDesEchanges);

void BM_JournalPeriodiqueHorodate(benchmark::State& AEtat) {
  DossierBenchJournaux dossier;
  TJournalHttpPeriodiqueSimple journal(u"Saisie", dossier.Chemin("Saisies/.log"), true, true, false, 0, true);
  journal.SetActif(true);
  const Chaine ligne = u"Saisie de notes : devoir 1234, 28 élèves, professeur 56";
  for (auto _ : AEtat) journal.EcrireSiActif(ligne);
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_JournalPeriodiqueHorodate);

}  // namespace
