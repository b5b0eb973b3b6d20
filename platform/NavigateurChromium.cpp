#include "platform/NavigateurChromium.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

// Waits for the process at most ADelai; true once it has ended. It is left
// unreaped, so that its number, and its group's, stay its own until the
// group's helpers are ended too.
bool AttendreFin(int APid, std::chrono::milliseconds ADelai) {
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  for (;;) {
    siginfo_t info{};
    const int resultat = waitid(P_PID, static_cast<id_t>(APid), &info, WEXITED | WNOHANG | WNOWAIT);
    if ((resultat == 0 && info.si_pid == APid) || (resultat < 0 && errno == ECHILD)) return true;
    if (std::chrono::steady_clock::now() >= fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string Raison(int AErreur) { return strerror(AErreur); }

// Chromium keeps its single-instance socket in a folder it makes in its
// temporary folder ("<TMPDIR>/org.chromium.Chromium.XXXXXX/SingletonSocket")
// and stops at once when that path does not fit a socket address: under a
// temporary folder too deep (a test's folder in a deep checkout, say), the
// browser is given /tmp. The other variables are the program's own.
std::vector<char*> EnvironnementNavigateur() {
  static char tmpdirCourt[] = "TMPDIR=/tmp";
  constexpr size_t kSuffixeSocket = sizeof("/org.chromium.Chromium.XXXXXX/SingletonSocket") - 1;
  constexpr size_t kPrefixe = sizeof("TMPDIR=") - 1;
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable) {
    const bool tropProfond = strncmp(*variable, "TMPDIR=", kPrefixe) == 0 &&
                             strlen(*variable) - kPrefixe + kSuffixeSocket >= sizeof(sockaddr_un{}.sun_path);
    variables.push_back(tropProfond ? tmpdirCourt : *variable);
  }
  variables.push_back(nullptr);
  return variables;
}

}  // namespace

TNavigateurChromium::TNavigateurChromium() : FPilote(std::make_unique<TPiloteDevTools>()) {}

TNavigateurChromium::~TNavigateurChromium() { Fermer(); }

std::string TNavigateurChromium::ProgrammeParDefaut() {
  const char* chemin = getenv("PATH");
  std::istringstream dossiers(chemin ? chemin : "/usr/bin:/bin");
  std::string dossier;
  while (std::getline(dossiers, dossier, ':')) {
    if (dossier.empty()) continue;
    for (const char* nom : {"chromium", "chromium-browser"}) {
      const std::string programme = dossier + "/" + nom;
      struct stat etat {};
      if (stat(programme.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && access(programme.c_str(), X_OK) == 0)
        return programme;
    }
  }
  return std::string();
}

bool TNavigateurChromium::Lancer(const std::string& AProgramme, const std::string& AUrl,
                                 const std::vector<std::string>& AOptions, std::string& AErreur) {
  if (FPid > 0 || FPilote->Termine()) {
    AErreur = "déjà lancé";
    return false;
  }
  const char* temporaire = getenv("TMPDIR");
  std::string modele = std::string(temporaire && *temporaire ? temporaire : "/tmp") + "/mk-navigateur-XXXXXX";
  if (!mkdtemp(modele.data())) {
    AErreur = Raison(errno);
    return false;
  }
  FDossierProfil = modele;

  // The browser reads the commands on its descriptor 3 and writes on 4.
  // Both ends are first moved above 4 so that placing one cannot overwrite
  // the other.
  int commandes[2], messages[2];
  if (pipe2(commandes, O_CLOEXEC) != 0) {
    AErreur = Raison(errno);
    SupprimerProfil();
    return false;
  }
  if (pipe2(messages, O_CLOEXEC) != 0) {
    AErreur = Raison(errno);
    close(commandes[0]);
    close(commandes[1]);
    SupprimerProfil();
    return false;
  }
  const int lectureNavigateur = fcntl(commandes[0], F_DUPFD_CLOEXEC, 10);
  const int ecritureNavigateur = fcntl(messages[1], F_DUPFD_CLOEXEC, 10);
  close(commandes[0]);
  close(messages[1]);

  std::vector<std::string> arguments{AProgramme,
                                     "--remote-debugging-pipe",
                                     "--user-data-dir=" + FDossierProfil,
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--app=" + AUrl};
  // Chromium refuses to run as the superuser inside its sandbox.
  if (geteuid() == 0) arguments.push_back("--no-sandbox");
  arguments.insert(arguments.end(), AOptions.begin(), AOptions.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, lectureNavigateur, 3);
  posix_spawn_file_actions_adddup2(&actions, ecritureNavigateur, 4);
  // Its own process group, so that its helpers end with it; the signals as
  // a new program has them.
  posix_spawnattr_t attributs;
  posix_spawnattr_init(&attributs);
  sigset_t aucun, defauts;
  sigemptyset(&aucun);
  sigemptyset(&defauts);
  for (int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&defauts, signal);
  posix_spawnattr_setsigmask(&attributs, &aucun);
  posix_spawnattr_setsigdefault(&attributs, &defauts);
  posix_spawnattr_setpgroup(&attributs, 0);
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  std::vector<char*> environnement = EnvironnementNavigateur();
  const int resultat = posix_spawn(&pid, AProgramme.c_str(), &actions, &attributs, argv.data(), environnement.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributs);
  close(lectureNavigateur);
  close(ecritureNavigateur);
  if (resultat != 0) {
    AErreur = Raison(resultat);
    close(commandes[1]);
    close(messages[0]);
    SupprimerProfil();
    return false;
  }
  FPid = pid;
  FPilote->Demarrer(messages[0], commandes[1], AUrl);
  return true;
}

void TNavigateurChromium::Fermer(std::chrono::milliseconds ADelai) {
  if (FPid > 0) {
    FPilote->FermerNavigateur();
    // Nothing more is read: the browser's last messages find the pipe
    // closed and it goes on closing.
    FPilote->Fermer();
    if (!AttendreFin(FPid, ADelai)) {
      kill(-FPid, SIGTERM);
      if (!AttendreFin(FPid, std::chrono::seconds(2))) {
        kill(-FPid, SIGKILL);
        AttendreFin(FPid, std::chrono::seconds(5));
      }
    }
    // Helpers of the browser left in its group, then the browser's own
    // process is reaped.
    kill(-FPid, SIGKILL);
    int statut = 0;
    waitpid(FPid, &statut, 0);
    FPid = -1;
  } else {
    FPilote->Fermer();
  }
  SupprimerProfil();
}

void TNavigateurChromium::SupprimerProfil() {
  if (FDossierProfil.empty()) return;
  std::error_code ignoree;
  std::filesystem::remove_all(FDossierProfil, ignoree);
  FDossierProfil.clear();
}
