// VerificationBase --base FICHIER.vlm --option 12|13 [--rapport FICHIER] [--sortie FICHIER.vlm] [--ecraser]
// Verifies the base file (VerificationBase.h, README.md): the report on the
// standard output, and in --rapport when given; after 13, the corrected
// base in --sortie (over the input only with --ecraser). An error prints
// "ERREUR <text>" on the standard error and ends with status 1; a bad
// argument prints the usage and ends with status 2.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tools/VerificationBase/VerificationBase.h"

namespace {

int Usage() {
  std::fputs(
      "usage : VerificationBase --base <fichier.vlm> --option 12|13 [--rapport <fichier>] [--sortie <fichier.vlm>] "
      "[--ecraser]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  VerificationBase::TOptionsVerificationBase options;
  bool avecOption = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--ecraser") {
      options.EcraserBase = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const std::string valeur = argv[++i];
    if (argument == "--base") {
      options.Base = DepuisUtf8(valeur);
    } else if (argument == "--option") {
      char* fin = nullptr;
      const long option = std::strtol(valeur.c_str(), &fin, 10);
      if (valeur.empty() || *fin != '\0' || option < -1000 || option > 1000) {
        std::fprintf(stderr, "ERREUR Option de vérification inconnue : %s (12 ou 13)\n", valeur.c_str());
        return 1;
      }
      options.Option = static_cast<int32_t>(option);
      avecOption = true;
    } else if (argument == "--rapport") {
      options.Rapport = DepuisUtf8(valeur);
    } else if (argument == "--sortie") {
      options.Sortie = DepuisUtf8(valeur);
    } else {
      return Usage();
    }
  }
  if (options.Base.empty() || !avecOption) return Usage();
  try {
    const VerificationBase::TResultatVerificationBase resultat = VerificationBase::Verifier(options);
    std::fputs(resultat.Rapport.c_str(), stdout);
    if (!resultat.BaseEcrite.empty()) std::printf("BASE %s\n", VersUtf8(resultat.BaseEcrite).c_str());
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "ERREUR %s\n", VersUtf8(e.Message()).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ERREUR %s\n", e.what());
  }
  return 1;
}
