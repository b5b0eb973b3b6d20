// The load of the published base as the program does it after its
// download: the generated school base (seed 1, complete size) as the main
// server sends it whole (its name, then the file as one size-prefixed block,
// zlib-compressed), inflated, then read into a product base (the grades
// product's base object and client-server base) from the agglomerated
// stream. Three measures, each with the rows of the base per second as a
// counter ("lignes/s") and the inflated bytes per second: the inflate
// alone, the read alone (from the inflated stream) and the whole load. Run
// by hand, optimised (`make bench`).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/FluxEnPlace.h"
#include "foundation/I_Resultat.h"
#include "platform/CompressionZlib.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/GrandesPages.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace {

namespace fs = std::filesystem;

// The generated base's stream, compressed and inflated, and its row count.
struct TFluxGenere {
  TFluxGenere() {
    GenerateurBaseScolaire::PreparerProgramme();
    const fs::path dossier = fs::temp_directory_path() / "ChargementBaseBench";
    fs::create_directories(dossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 1;
    options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
    for (const GenerateurBaseScolaire::TCompteTable& table : GenerateurBaseScolaire::Generer(options))
      Lignes += table.Lignes;
    std::ifstream fichier(dossier / "base.vlm", std::ios::binary);
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    fs::remove_all(dossier);
    TBytesStream flux;
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    formatter.WriteString(u"base.vlm");
    formatter.WriteInteger(static_cast<int32_t>(octets.size()));
    formatter.WriteBuffer(octets.data(), static_cast<int32_t>(octets.size()));
    Inflate = flux.Bytes();
    Compresse = CompresserZlib(Inflate.data(), Inflate.size());
  }

  std::vector<uint8_t> Compresse;
  std::vector<uint8_t> Inflate;
  uint64_t Lignes = 0;
};

TFluxGenere& Flux() {
  static TFluxGenere flux;
  return flux;
}

std::vector<uint8_t> Inflater() {
  const TFluxGenere& flux = Flux();
  return DecompresserZlib(flux.Compresse.data(), flux.Compresse.size(), size_t{1} << 30);
}

// A product base of number 0, empty, ready to read a stream.
struct TBaseProduit {
  TBaseProduit()
      : Personnalisation(new TPersonnalisationViraMelEssai()), BaseXi(TBaseXi::Creer<TBaseXiVlm>(0)) {
    Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                      nullptr, Personnalisation->CommeInterface(), 0, BaseXi.get());
  }
  ~TBaseProduit() {
    Base->FermerBase(false, 0, nullptr, 0);
    Base.reset();
    BaseXi.reset();
  }
  // The stream as the program reads it: the base's name, then the base,
  // from the inflated bytes taken over by the stream.
  void Lire(std::vector<uint8_t> AFlux) {
    TFluxMemoireEnPlace flux(std::move(AFlux));
    TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    Chaine nom;
    formatter.ReadString(nom);
    IPtr<IResultat> erreur;
    Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
    if (erreur && erreur->EstErreur()) throw Exception(u"lecture : " + erreur->GetMessage());
  }

  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

void Compteurs(benchmark::State& AEtat) {
  AEtat.counters["lignes/s"] = benchmark::Counter(static_cast<double>(Flux().Lignes), benchmark::Counter::kIsIterationInvariantRate);
  AEtat.counters["lignes"] = static_cast<double>(Flux().Lignes);
  AEtat.counters["compresse"] = static_cast<double>(Flux().Compresse.size());
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations() * Flux().Inflate.size()));
}

void InflateSeul(benchmark::State& AEtat) {
  Flux();
  for (auto _ : AEtat) {
    std::vector<uint8_t> octets = Inflater();
    benchmark::DoNotOptimize(octets.data());
  }
  Compteurs(AEtat);
}

void LectureSeule(benchmark::State& AEtat) {
  const std::vector<uint8_t>& inflate = Flux().Inflate;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto base = std::make_unique<TBaseProduit>();
    // Laid out as the inflate lays out its output (huge pages where the
    // system gives them), so that reading alone reads the same memory as
    // the whole load.
    std::vector<uint8_t> octets;
    octets.reserve(inflate.size());
    ConseillerGrandesPages(octets.data(), inflate.size());
    octets.assign(inflate.begin(), inflate.end());
    AEtat.ResumeTiming();
    base->Lire(std::move(octets));
    AEtat.PauseTiming();
    base.reset();
    AEtat.ResumeTiming();
  }
  Compteurs(AEtat);
}

void ChargementComplet(benchmark::State& AEtat) {
  Flux();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto base = std::make_unique<TBaseProduit>();
    AEtat.ResumeTiming();
    base->Lire(Inflater());
    AEtat.PauseTiming();
    base.reset();
    AEtat.ResumeTiming();
  }
  Compteurs(AEtat);
}

}  // namespace

BENCHMARK(InflateSeul)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LectureSeule)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ChargementComplet)->Unit(benchmark::kMillisecond)->MinTime(2);
