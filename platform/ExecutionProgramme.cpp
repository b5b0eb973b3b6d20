#include "platform/ExecutionProgramme.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/ErreurSysteme.h"

extern char** environ;

namespace {

// The arguments in UTF-8 (kept in ATextes) and the null-terminated array of
// pointers to them that the spawn calls take.
std::vector<char*> ArgumentsPourSpawn(const std::vector<Chaine>& AArguments, std::vector<std::string>& ATextes) {
  ATextes.clear();
  ATextes.reserve(AArguments.size());
  for (const Chaine& argument : AArguments) ATextes.push_back(VersUtf8(argument));
  std::vector<char*> argv;
  for (std::string& texte : ATextes) argv.push_back(texte.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

bool ExecuterProgramme(const std::vector<Chaine>& AArguments, TResultatExecution& AResultat) {
  AResultat = TResultatExecution{};
  if (AArguments.empty()) {
    SetLastError(EINVAL);
    return false;
  }
  std::vector<std::string> textes;
  const std::vector<char*> argv = ArgumentsPourSpawn(AArguments, textes);

  int tube[2];
  if (pipe2(tube, O_CLOEXEC) != 0) {
    SetLastError(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  pid_t pid = 0;
  const int erreur = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  if (erreur != 0) {
    close(tube[0]);
    SetLastError(erreur);
    return false;
  }
  char tampon[4096];
  for (;;) {
    const ssize_t lus = read(tube[0], tampon, sizeof tampon);
    if (lus > 0) {
      AResultat.Sortie.append(tampon, static_cast<size_t>(lus));
    } else if (lus == 0 || errno != EINTR) {
      break;
    }
  }
  close(tube[0]);
  int etat = 0;
  while (waitpid(pid, &etat, 0) < 0) {
    if (errno != EINTR) {
      SetLastError(errno);
      return false;
    }
  }
  AResultat.CodeSortie = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
  return true;
}

bool LancerProgramme(const std::vector<Chaine>& AArguments, int32_t& APid) {
  APid = 0;
  if (AArguments.empty() || AArguments[0].empty()) {
    SetLastError(EINVAL);
    return false;
  }
  std::vector<std::string> textes;
  const std::vector<char*> argv = ArgumentsPourSpawn(AArguments, textes);
  pid_t pid = 0;
  const int erreur = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (erreur != 0) {
    SetLastError(erreur);
    return false;
  }
  APid = static_cast<int32_t>(pid);
  return true;
}

bool AttendreProgramme(int32_t APid, std::chrono::milliseconds ADelai) {
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  for (;;) {
    const pid_t fini = ::waitpid(APid, nullptr, WNOHANG);
    // Ended, or not (or no longer) this process's child: nothing to reap.
    if (fini != 0 && !(fini < 0 && errno == EINTR)) return true;
    if (std::chrono::steady_clock::now() >= fin) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  RecolterEnArrierePlan(APid);
  return false;
}

void RecolterEnArrierePlan(int32_t APid) {
  std::thread([APid] {
    int statut = 0;
    while (::waitpid(APid, &statut, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

bool RendreExecutable(ChaineVue AFichier) {
  if (chmod(VersUtf8(AFichier).c_str(), S_IRWXU) != 0) {
    SetLastError(errno);
    return false;
  }
  return true;
}
