#include "platform/Assertions.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

namespace {

TAssertErrorProc GGestionnaire = &AssertionStandard;

}  // namespace

TAssertErrorProc AssertErrorProc() { return GGestionnaire; }

void SetAssertErrorProc(TAssertErrorProc AGestionnaire) {
  GGestionnaire = AGestionnaire != nullptr ? AGestionnaire : &AssertionStandard;
}

void AssertionStandard(const Chaine& AMessage, const Chaine& AFichier, int32_t ALigne, const void*) {
  const Chaine message = AMessage.empty() ? LoadResString(rsEchecAssertion) : AMessage;
  throw EAssertionFailed(Format(LoadResString(rsAssertionLocalisee), {message, AFichier, ALigne}));
}

void AssertionEchouee(const Chaine& AMessage, const char* AFichier, int32_t ALigne, const void* AAdresse) {
  GGestionnaire(AMessage, DepuisUtf8(AFichier), ALigne, AAdresse);
}

bool DebogueurAttache() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne))
    if (ligne.rfind("TracerPid:", 0) == 0) return std::stol(ligne.substr(10)) != 0;
  return false;
}

void PointArretDebogueur() {
  if (DebogueurAttache()) std::raise(SIGTRAP);
}

void EnvoyerAuDebogueur(const Chaine& ATexte) {
  if (!DebogueurAttache()) return;
  const std::string texte = VersUtf8(ATexte);
  std::fprintf(stderr, "%s\n", texte.c_str());
}
