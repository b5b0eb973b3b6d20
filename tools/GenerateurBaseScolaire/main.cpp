// GenerateurBaseScolaire --graine N --sortie FICHIER.vlm [--taille complete|petite]
//                        [--fichiers DOSSIER] [--sans-comptes-essai]
// Writes a school base made up from the seed (GenerateurBaseScolaire.h,
// README.md) and prints the row count of each stored table, one line each:
// "<table> <lignes>", then "TOTAL <lignes>".
#include <cstdio>
#include <exception>
#include <string>

#include "foundation/ClasseFinalisable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace {

int Usage() {
  std::fputs(
      "usage : GenerateurBaseScolaire --graine <entier> --sortie <fichier.vlm> [--taille complete|petite] "
      "[--fichiers <dossier>] [--sans-comptes-essai]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace GenerateurBaseScolaire;
  TOptionsGeneration options;
  bool avecGraine = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--sans-comptes-essai") {
      options.ComptesEssai = false;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const Chaine valeur = DepuisUtf8(argv[++i]);
    if (argument == "--graine") {
      int64_t graine = 0;
      if (!TryStrToInt64(valeur, graine) || graine < 0 || graine > 0xFFFFFFFFll) return Usage();
      options.Graine = static_cast<uint32_t>(graine);
      avecGraine = true;
    } else if (argument == "--sortie") {
      options.Sortie = valeur;
    } else if (argument == "--taille") {
      if (!TailleDeNom(valeur, options.Taille)) return Usage();
    } else if (argument == "--fichiers") {
      options.DossierFichiersExternes = valeur;
    } else {
      return Usage();
    }
  }
  if (!avecGraine || options.Sortie.empty()) return Usage();

  int code = 0;
  try {
    PreparerProgramme();
    uint64_t total = 0;
    for (const TCompteTable& compte : Generer(options)) {
      std::printf("%s %u\n", VersUtf8(compte.Nom).c_str(), compte.Lignes);
      total += compte.Lignes;
    }
    std::printf("TOTAL %llu\n", static_cast<unsigned long long>(total));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ERREUR %s\n", VersUtf8(MessageException(e)).c_str());
    code = 1;
  }
  ExecuterFinalisations();
  return code;
}
