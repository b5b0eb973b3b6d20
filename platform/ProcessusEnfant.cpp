#include "platform/ProcessusEnfant.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/write.hpp>
#include <thread>

#include "platform/BoucleMessages.h"

extern char** environ;

struct TProcessusEnfant::TEtat {
  TEtat() : Entree(ContexteBouclePrincipale()), Sortie(ContexteBouclePrincipale()) {}
  boost::asio::posix::stream_descriptor Entree;
  boost::asio::posix::stream_descriptor Sortie;
  std::array<char, 4096> Tampon{};
  std::string Partielle;
  std::deque<std::string> Lignes;
  bool Fin = false;
};

void TProcessusEnfant::LireSortie(const std::shared_ptr<TEtat>& AEtat) {
  std::weak_ptr<TProcessusEnfant::TEtat> faible = AEtat;
  AEtat->Sortie.async_read_some(boost::asio::buffer(AEtat->Tampon),
                                [faible](const boost::system::error_code& AErreur, size_t ALus) {
                                  std::shared_ptr<TProcessusEnfant::TEtat> etat = faible.lock();
                                  if (!etat) return;
                                  if (AErreur) {
                                    etat->Fin = true;
                                    return;
                                  }
                                  for (size_t i = 0; i < ALus; ++i) {
                                    const char c = etat->Tampon[i];
                                    if (c == '\n') {
                                      etat->Lignes.push_back(std::move(etat->Partielle));
                                      etat->Partielle.clear();
                                    } else if (c != '\r') {
                                      etat->Partielle += c;
                                    }
                                  }
                                  LireSortie(etat);
                                });
}

TProcessusEnfant::TProcessusEnfant() : FEtat(std::make_shared<TEtat>()) {}

TProcessusEnfant::~TProcessusEnfant() { Terminer(); }

bool TProcessusEnfant::Lancer(const std::vector<std::string>& AArguments) {
  if (AArguments.empty() || FPid > 0) return false;
  int entree[2], sortie[2];
  if (pipe2(entree, O_CLOEXEC) != 0) return false;
  if (pipe2(sortie, O_CLOEXEC) != 0) {
    close(entree[0]);
    close(entree[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
  std::vector<char*> arguments;
  for (const std::string& argument : AArguments) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t pid = -1;
  const int resultat = posix_spawn(&pid, AArguments[0].c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(entree[0]);
  close(sortie[1]);
  if (resultat != 0) {
    close(entree[1]);
    close(sortie[0]);
    return false;
  }
  FPid = pid;
  FEtat->Entree.assign(entree[1]);
  FEtat->Sortie.assign(sortie[0]);
  LireSortie(FEtat);
  return true;
}

bool TProcessusEnfant::EcrireLigne(const std::string& ALigne) {
  if (!FEtat->Entree.is_open()) return false;
  const std::string texte = ALigne + "\n";
  boost::system::error_code erreur;
  boost::asio::write(FEtat->Entree, boost::asio::buffer(texte), erreur);
  return !erreur;
}

bool TProcessusEnfant::LireLigne(std::string& ALigne, std::chrono::milliseconds ADelai) {
  TraiterMessagesJusqua([this] { return !FEtat->Lignes.empty() || FEtat->Fin; }, ADelai);
  if (FEtat->Lignes.empty()) return false;
  ALigne = std::move(FEtat->Lignes.front());
  FEtat->Lignes.pop_front();
  return true;
}

size_t TProcessusEnfant::LignesEnAttente() const { return FEtat->Lignes.size(); }

int TProcessusEnfant::Terminer() {
  if (FPid <= 0) return -1;
  boost::system::error_code ignoree;
  FEtat->Entree.close(ignoree);
  kill(FPid, SIGTERM);
  int statut = 0;
  pid_t fini = 0;
  for (int essai = 0; essai < 500 && (fini = waitpid(FPid, &statut, WNOHANG)) == 0; ++essai)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (fini == 0) {
    kill(FPid, SIGKILL);
    waitpid(FPid, &statut, 0);
  }
  FPid = -1;
  FEtat->Sortie.close(ignoree);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}
