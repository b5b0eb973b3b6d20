#include "platform/ExecutionProgramme.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/ConnexiteReseau.h"
#include "platform/ErreurSysteme.h"

namespace ExecutionProgrammeTest {

TEST(ExecutionProgramme, SortieEtCodeDuProgramme) {
  TResultatExecution resultat;
  ASSERT_TRUE(ExecuterProgramme({u"sh", u"-c", u"printf 'é %s' \"$0\"; exit 3", u"a b;c"}, resultat));
  EXPECT_EQ(resultat.CodeSortie, 3);
  EXPECT_EQ(resultat.Sortie, "é a b;c");
}

TEST(ExecutionProgramme, ArgumentsPassesSansShell) {
  TResultatExecution resultat;
  ASSERT_TRUE(ExecuterProgramme({u"echo", u"$(id)", u"`x`;y"}, resultat));
  EXPECT_EQ(resultat.CodeSortie, 0);
  EXPECT_EQ(resultat.Sortie, "$(id) `x`;y\n");
}

TEST(ExecutionProgramme, ProgrammeIntrouvable) {
  TResultatExecution resultat;
  EXPECT_FALSE(ExecuterProgramme({u"/nonexistent/programme-absent"}, resultat));
  EXPECT_NE(GetLastError(), 0);
  EXPECT_EQ(resultat.CodeSortie, -1);
  EXPECT_FALSE(ExecuterProgramme({}, resultat));
}

// A program started without waiting, made executable first, receives its
// argument as it is; a relative name is never looked up in PATH.
TEST(ExecutionProgramme, LancementSansAttente) {
  const std::string dossier = std::filesystem::temp_directory_path() / ("lancement-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string script = dossier + "/script.sh";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << dossier << "/sortie'\n";
  int32_t pid = 0;
  EXPECT_FALSE(LancerProgramme({DepuisUtf8(script), u"x"}, pid));
  ASSERT_TRUE(RendreExecutable(DepuisUtf8(script)));
  struct stat etat {};
  ASSERT_EQ(::stat(script.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  ASSERT_TRUE(LancerProgramme({DepuisUtf8(script), u"silencieux;/a b/;12;$(id)"}, pid));
  int statut = 0;
  ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
  std::ifstream sortie(dossier + "/sortie");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sortie), {}), "silencieux;/a b/;12;$(id)");
  EXPECT_FALSE(LancerProgramme({u"sh", u"-c", u"true"}, pid));
  EXPECT_FALSE(LancerProgramme({}, pid));
  EXPECT_FALSE(RendreExecutable(DepuisUtf8(dossier + "/absent")));
  std::filesystem::remove_all(dossier);
}

// Whether the process APid has left the process table: ended and reaped
// (a zombie is still there), waited for with one deadline.
bool RecolteAvant(int32_t APid, std::chrono::seconds ADelai) {
  const std::string entree = "/proc/" + std::to_string(APid);
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  while (std::filesystem::exists(entree)) {
    if (std::chrono::steady_clock::now() >= fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A child that ends within the wait is reaped by it; one that outlives the
// wait is left to run, then reaped once it ends: no zombie either way.
TEST(ExecutionProgramme, AttenteBorneePuisRecolte) {
  int32_t pid = 0;
  ASSERT_TRUE(LancerProgramme({u"/bin/sh", u"-c", u"exit 0"}, pid));
  EXPECT_TRUE(AttendreProgramme(pid, std::chrono::seconds(60)));
  EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1) << "already reaped";

  const std::string dossier = std::filesystem::temp_directory_path() / ("attente-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const std::string fin = dossier + "/fin";
  ASSERT_TRUE(LancerProgramme(
      {u"/bin/sh", u"-c", DepuisUtf8("while [ ! -e '" + fin + "' ] && [ -d '" + dossier + "' ]; do sleep 0.05; done")},
      pid));
  // The child ends on its own once its folder goes, whatever the test finds.
  struct TFin {
    std::string Dossier;
    ~TFin() { std::filesystem::remove_all(Dossier); }
  } garde{dossier};
  EXPECT_FALSE(AttendreProgramme(pid, std::chrono::milliseconds(200)));
  EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(pid))) << "still running";
  std::ofstream(fin).put('1');
  EXPECT_TRUE(RecolteAvant(pid, std::chrono::seconds(60))) << "left a zombie";
}

TEST(ConnexiteReseau, HoteJoignable) {
  const TConnexiteHote local = ConnexiteHote(u"127.0.0.1", 443);
  EXPECT_TRUE(local.NomResolu);
  EXPECT_TRUE(local.Route);
  const TConnexiteHote inconnu = ConnexiteHote(u"hote.invalid", 443);
  EXPECT_FALSE(inconnu.NomResolu);
  EXPECT_FALSE(inconnu.Route);
  EXPECT_FALSE(ConnexiteHote(u"", 443).NomResolu);
}

// Runs AEssai in a child process put in a network namespace of its own
// (nothing but a loopback that is down): its exit status, or 77 when no
// namespace can be made here.
int DansUnReseauVide(bool (*AEssai)()) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (unshare(CLONE_NEWNET) != 0) _exit(77);
    _exit(AEssai() ? 0 : 1);
  }
  int statut = 0;
  if (pid < 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut)) return -1;
  return WEXITSTATUS(statut);
}

TEST(ConnexiteReseau, MachineConnecteeOuNon) {
  // Connected to nothing, whatever the loopback.
  const int statut = DansUnReseauVide([] { return !MachineConnectee() && ConnexiteHote(u"hote.invalid", 443).Route == false; });
  if (statut == 77) GTEST_SKIP() << "no network namespace of its own here";
  EXPECT_EQ(statut, 0);
  // This machine has a route beyond itself (the tests' machines have).
  EXPECT_TRUE(MachineConnectee());
}

}  // namespace ExecutionProgrammeTest
