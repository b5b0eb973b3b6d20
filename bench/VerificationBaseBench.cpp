// The verification of the generated school base (seed 1, complete size) as
// the menu's option 12 runs it (both phases over every table, nothing
// corrected), read from its file with its local services as
// tools/VerificationBase does. Two measures, each with the rows of the base
// per second ("lignes/s", the base's or the table's): the whole run, and the pass of the table that
// takes longest (its reference phase then its business checks; the table
// is found by timing each table's pass once, and named in the label). Run
// by hand, optimised (`make bench`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "datacore/XiClientServeur.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificateurTable.h"

namespace {

namespace fs = std::filesystem;

// The generated base open from its file, its declarations, its verifier.
struct TBaseVerifiee {
  TBaseVerifiee() {
    GenerateurBaseScolaire::PreparerProgramme();
    Dossier = fs::temp_directory_path() / "VerificationBaseBench";
    fs::create_directories(Dossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 1;
    options.Sortie = DepuisUtf8((Dossier / "base.vlm").string());
    for (const GenerateurBaseScolaire::TCompteTable& table : GenerateurBaseScolaire::Generer(options))
      Lignes += table.Lignes;
    // What the declarations name, as at the program's start.
    TFabriqueVerificateurBaseVlm::Enregistrer();
    Declarations = TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
    Base = std::make_unique<VerificationBase::TBaseFichier>(options.Sortie, false);
    Verificateur.reset(
        TVerificateurBase::Creer<TVerificateurBaseVlm>(Base->BaseXi(), OV_AvecMessage, Declarations.get()));
  }
  ~TBaseVerifiee() {
    Verificateur.reset();
    Base.reset();
    fs::remove_all(Dossier);
  }

  fs::path Dossier;
  uint64_t Lignes = 0;
  std::unique_ptr<TDeclarationsVerification> Declarations;
  std::unique_ptr<VerificationBase::TBaseFichier> Base;
  std::unique_ptr<TVerificateurBase> Verificateur;
};

TBaseVerifiee& Base() {
  static TBaseVerifiee base;
  return base;
}

// One table's pass as the run makes it under 12.
void PasseTable(TVerificateurTable& AVerificateur, IOptionsVerification* AOptions) {
  TArticlesEnErreur enErreur;
  IPtr<IErreur> rapport;
  AVerificateur.VerifierReferencements(AOptions, &enErreur, rapport);
  const auto trouve = enErreur.find(AVerificateur.GetXiObj()->ClassName());
  IPtr<IErreur> metiers;
  AVerificateur.VerifierSpecifiques(AOptions, trouve != enErreur.end() ? &trouve->second : nullptr, metiers);
  if (rapport || metiers) throw Exception(u"La base générée n'est pas propre : " + AVerificateur.GetNom());
}

void Compteurs(benchmark::State& AEtat, uint64_t ALignes) {
  AEtat.counters["lignes/s"] =
      benchmark::Counter(static_cast<double>(ALignes), benchmark::Counter::kIsIterationInvariantRate);
  AEtat.counters["lignes"] = static_cast<double>(ALignes);
}

void VerificationComplete(benchmark::State& AEtat) {
  TBaseVerifiee& base = Base();
  const IPtr<IOptionsVerification> options = CreerOptionsVerification(12);
  for (auto _ : AEtat) {
    IPtr<IErreur> erreur;
    base.Verificateur->Verifier(options.get(), erreur);
    if (erreur) {
      AEtat.SkipWithError("la base générée n'est pas propre");
      break;
    }
  }
  Compteurs(AEtat, base.Lignes);
}

void TablePlusLongue(benchmark::State& AEtat) {
  TBaseVerifiee& base = Base();
  const IPtr<IOptionsVerification> options = CreerOptionsVerification(12);
  TVerificateurTable* plusLong = nullptr;
  auto dureeMax = std::chrono::steady_clock::duration::zero();
  TBaseXi* baseXi = base.Base->BaseXi();
  for (int32_t i = 0; i < baseXi->NbTables(); ++i) {
    TVerificateurTable* verificateur =
        base.Verificateur->TrouverVerificateurTable(baseXi->GetTableParRang(i)->ClassName());
    if (verificateur == nullptr) continue;
    const auto debut = std::chrono::steady_clock::now();
    PasseTable(*verificateur, options.get());
    const auto duree = std::chrono::steady_clock::now() - debut;
    if (duree > dureeMax) {
      dureeMax = duree;
      plusLong = verificateur;
    }
  }
  if (plusLong == nullptr) {
    AEtat.SkipWithError("aucune table vérifiée");
    return;
  }
  AEtat.SetLabel(VersUtf8(plusLong->GetXiObj()->ClassName()) + " (" +
                 std::to_string(plusLong->GetXiObj()->NbArticles()) + " lignes)");
  for (auto _ : AEtat) PasseTable(*plusLong, options.get());
  Compteurs(AEtat, static_cast<uint64_t>(plusLong->GetXiObj()->NbArticles()));
}

}  // namespace

BENCHMARK(VerificationComplete)->Unit(benchmark::kMillisecond);
BENCHMARK(TablePlusLongue)->Unit(benchmark::kMillisecond);
