// The fuzz targets in the test build (gcc, no libFuzzer): each target runs
// over the seeds its writers make and over the inputs of faults found
// before, so that a target that no longer compiles, or a fault that comes
// back, fails the tests between fuzzing campaigns.
//
//   fuzz_cibles_essai --cible NAME [FOLDER...]
//
// writes the target's seeds into its work folder, then hands each seed and
// each file of the FOLDERs (a missing folder holds nothing) to the target,
// each in a heap block of its exact size, as libFuzzer does. A finding
// aborts (Fuzz.h), which fails the test; the input being run is printed
// first.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Texte.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille);

// Under the address sanitizer, one allocation beyond 1 GB is a finding, as
// it is for the fuzzer (a length read from the input and trusted).
extern "C" const char* __asan_default_options() {
  return "max_allocation_size_mb=1024:allocator_may_return_null=0:detect_leaks=1";
}

namespace PiloteFuzz {

// The files of AFolder, in name order.
std::vector<std::filesystem::path> Fichiers(const std::filesystem::path& ADossier) {
  std::vector<std::filesystem::path> fichiers;
  std::error_code erreur;
  for (const auto& entree : std::filesystem::directory_iterator(ADossier, erreur))
    if (entree.is_regular_file()) fichiers.push_back(entree.path());
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

size_t Rejouer(const std::filesystem::path& ADossier) {
  const std::vector<std::filesystem::path> fichiers = Fichiers(ADossier);
  for (const auto& fichier : fichiers) {
    std::fprintf(stderr, "%s\n", fichier.string().c_str());
    const Fuzz::Octets octets = Fuzz::LireFichier(DepuisUtf8(fichier.string()));
    // A block of the input's size: a read past its end is reported.
    std::vector<uint8_t> entree(octets.begin(), octets.end());
    entree.shrink_to_fit();
    LLVMFuzzerTestOneInput(entree.data(), entree.size());
  }
  return fichiers.size();
}

}  // namespace PiloteFuzz

int main(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[1], "--cible") != 0) {
    std::fprintf(stderr, "usage: %s --cible NAME [FOLDER...]\n", argv[0]);
    return 2;
  }
  if (!Fuzz::Demarrer(argv[2])) return 2;
  const std::filesystem::path graines = VersUtf8(Fuzz::DossierTravail()) + "graines";
  Fuzz::EcrireGraines(graines.string());
  Fuzz::InitialiserCible();
  size_t nombreGraines = PiloteFuzz::Rejouer(graines);
  size_t nombreAutres = 0;
  for (int i = 3; i < argc; ++i) nombreAutres += PiloteFuzz::Rejouer(argv[i]);
  if (nombreGraines == 0) {
    std::fprintf(stderr, "fuzz_%s: no seed written\n", argv[2]);
    return 1;
  }
  std::printf("fuzz_%s: %zu seeds and %zu other inputs run, no finding\n", argv[2], nombreGraines, nombreAutres);
  return 0;
}
