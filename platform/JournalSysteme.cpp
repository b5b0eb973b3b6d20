#include "platform/JournalSysteme.h"

#include <spawn.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/CheminsSysteme.h"

extern char** environ;

namespace {

struct TEtatJournalSysteme {
  std::mutex Verrou;
  // openlog keeps the pointer it is given: the text must outlive the log.
  std::string Source;
  Chaine SourceUtf16;
  bool Ouvert = false;
  TDestinationJournalSysteme Destination;
};

TEtatJournalSysteme& Etat() {
  static TEtatJournalSysteme etat;
  return etat;
}

int Priorite(TypeEvenementSysteme AType) {
  switch (AType) {
    case TypeEvenementSysteme::TES_Erreur:
      return LOG_USER | LOG_ERR;
    case TypeEvenementSysteme::TES_Avertissement:
      return LOG_USER | LOG_WARNING;
    case TypeEvenementSysteme::TES_Information:
      return LOG_USER | LOG_INFO;
    case TypeEvenementSysteme::TES_SuccesAudit:
      return LOG_AUTHPRIV | LOG_NOTICE;
    case TypeEvenementSysteme::TES_EchecAudit:
      return LOG_AUTHPRIV | LOG_WARNING;
  }
  return LOG_USER | LOG_ERR;
}

}  // namespace

bool OuvrirJournalSysteme(ChaineVue ASource) {
  if (ASource.empty()) return false;
  TEtatJournalSysteme& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  if (etat.Ouvert) closelog();
  etat.SourceUtf16 = Chaine(ASource);
  etat.Source = VersUtf8(ASource);
  openlog(etat.Source.c_str(), LOG_PID, LOG_USER);
  etat.Ouvert = true;
  return true;
}

void EcrireJournalSysteme(TypeEvenementSysteme AType, uint32_t AIdentifiant, ChaineVue AMessage) {
  TEtatJournalSysteme& etat = Etat();
  TDestinationJournalSysteme destination;
  Chaine source;
  {
    std::lock_guard<std::mutex> verrou(etat.Verrou);
    destination = etat.Destination;
    source = etat.SourceUtf16;
  }
  if (destination) {
    destination(source, AType, AIdentifiant, AMessage);
    return;
  }
  const std::string message = VersUtf8(AMessage);
  // The message is data, never a format.
  syslog(Priorite(AType), "(%u) %s", static_cast<unsigned>(AIdentifiant), message.c_str());
}

void FermerJournalSysteme() {
  TEtatJournalSysteme& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  if (etat.Ouvert) closelog();
  etat.Ouvert = false;
}

void FixerDestinationJournalSysteme(TDestinationJournalSysteme ADestination) {
  TEtatJournalSysteme& etat = Etat();
  std::lock_guard<std::mutex> verrou(etat.Verrou);
  etat.Destination = std::move(ADestination);
}

uint32_t IdentifiantProcessus() { return static_cast<uint32_t>(::getpid()); }

void SortieDebogueur(ChaineVue ATexte) {
  const std::string texte = VersUtf8(ATexte) + "\n";
  // A diagnostic that cannot be written is lost: nobody is left to tell.
  std::fwrite(texte.data(), 1, texte.size(), stderr);
}

bool OuvrirDocument(ChaineVue AChemin) {
  std::string chemin = CheminNatif(AChemin);
  std::string programme = "xdg-open";
  char* arguments[] = {programme.data(), chemin.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, programme.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  // The opener hands the file on and ends at once; collecting it here keeps
  // no zombie behind.
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}
