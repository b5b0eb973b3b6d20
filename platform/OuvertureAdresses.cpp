#include "platform/OuvertureAdresses.h"

#include <spawn.h>

#include <mutex>

#include "platform/ExecutionProgramme.h"

extern char** environ;

namespace {

struct TEtatOuverture {
  std::mutex Verrou;
  TOuvreurAdresses Ouvreur;
};

TEtatOuverture& EtatOuverture() {
  static TEtatOuverture etat;
  return etat;
}

}  // namespace

bool OuvrirAdresse(const std::string& AUrl) {
  if (AUrl.empty() || AUrl.front() == '-') return false;
  TOuvreurAdresses ouvreur;
  {
    std::lock_guard<std::mutex> verrou(EtatOuverture().Verrou);
    ouvreur = EtatOuverture().Ouvreur;
  }
  return ouvreur ? ouvreur(AUrl) : OuvrirAvecXdgOpen(AUrl);
}

void FixerOuvreurAdresses(TOuvreurAdresses AOuvreur) {
  std::lock_guard<std::mutex> verrou(EtatOuverture().Verrou);
  EtatOuverture().Ouvreur = std::move(AOuvreur);
}

bool OuvrirAvecXdgOpen(const std::string& AUrl) {
  std::string programme = "xdg-open";
  std::string url = AUrl;
  char* arguments[] = {programme.data(), url.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, programme.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // Where no desktop hands the address on, the opener runs the browser
  // itself and lasts as long as it: it is collected apart, and leaves no
  // zombie behind.
  RecolterEnArrierePlan(static_cast<int32_t>(pid));
  return true;
}
