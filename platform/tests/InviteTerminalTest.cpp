#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "platform/Crypto.h"
#include "platform/InviteTerminal.h"

namespace InviteTerminalTest {

// What the child saw of its question, sent back through a pipe.
struct TCompteRendu {
  bool Disponible = false;
  bool Lu = false;
  bool SignalRecu = false;
  tcflag_t ModeAvant = 0;
  tcflag_t ModeApres = 0;
  char Reponse[64] = {};
};

volatile sig_atomic_t gSignalEnfant = 0;
void NoterSignalEnfant(int) { gSignalEnfant = 1; }

enum class TypeQuestion { Secret, Texte };

// Reads the terminal's output until it holds AMotif (or until it ends when
// AMotif is empty); gives up after five seconds.
bool LireJusqua(int AMaitre, std::string& ASortie, const std::string& AMotif) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < limite) {
    if (!AMotif.empty() && ASortie.find(AMotif) != std::string::npos) return true;
    pollfd attente{AMaitre, POLLIN, 0};
    if (::poll(&attente, 1, 100) <= 0) continue;
    char tampon[256];
    const ssize_t n = ::read(AMaitre, tampon, sizeof tampon);
    if (n <= 0) return AMotif.empty();
    ASortie.append(tampon, static_cast<size_t>(n));
  }
  return false;
}

// Asks one question in a child whose controlling terminal is a
// pseudo-terminal (the child ignoring ASignalIgnore when set); once the
// question shows, ASignal is sent when set, then AFrappe is typed. The child's report and
// everything the terminal showed come back.
void Questionner(TypeQuestion AQuestion, const std::string& AFrappe, int ASignal, TCompteRendu& ACompteRendu,
                 std::string& ASortie, int ASignalIgnore = 0) {
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  int maitre = -1;
  const pid_t enfant = ::forkpty(&maitre, nullptr, nullptr, nullptr);
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    ::close(tube[0]);
    struct sigaction action {};
    action.sa_handler = NoterSignalEnfant;
    ::sigaction(SIGINT, &action, nullptr);
    if (ASignalIgnore != 0) ::signal(ASignalIgnore, SIG_IGN);
    TCompteRendu compteRendu;
    termios mode{};
    ::tcgetattr(STDIN_FILENO, &mode);
    compteRendu.ModeAvant = mode.c_lflag;
    TInviteTerminal invite;
    compteRendu.Disponible = invite.Disponible();
    Chaine reponse;
    compteRendu.Lu = AQuestion == TypeQuestion::Secret ? invite.LireSecret(u"Mot de passe : ", reponse)
                                                       : invite.LireTexte(u"Identifiant : ", reponse);
    ::tcgetattr(STDIN_FILENO, &mode);
    compteRendu.ModeApres = mode.c_lflag;
    compteRendu.SignalRecu = gSignalEnfant != 0;
    const std::string texte = VersUtf8(reponse);
    std::strncpy(compteRendu.Reponse, texte.c_str(), sizeof compteRendu.Reponse - 1);
    (void)!::write(tube[1], &compteRendu, sizeof compteRendu);
    ::_exit(0);
  }
  ::close(tube[1]);
  const std::string invite = AQuestion == TypeQuestion::Secret ? "Mot de passe : " : "Identifiant : ";
  EXPECT_TRUE(LireJusqua(maitre, ASortie, invite));
  if (ASignal != 0) ::kill(enfant, ASignal);
  if (!AFrappe.empty()) {
    EXPECT_EQ(::write(maitre, AFrappe.data(), AFrappe.size()), static_cast<ssize_t>(AFrappe.size()));
  }
  EXPECT_EQ(::read(tube[0], &ACompteRendu, sizeof ACompteRendu), static_cast<ssize_t>(sizeof ACompteRendu));
  LireJusqua(maitre, ASortie, "");
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut));
  ::close(tube[0]);
  ::close(maitre);
}

TEST(InviteTerminal, SecretSansEcho_TerminalRestaure) {
  TCompteRendu c;
  std::string sortie;
  Questionner(TypeQuestion::Secret, "Sesame42\n", 0, c, sortie);
  EXPECT_TRUE(c.Disponible);
  EXPECT_TRUE(c.Lu);
  EXPECT_STREQ(c.Reponse, "Sesame42");
  EXPECT_NE(sortie.find("Mot de passe : "), std::string::npos);
  EXPECT_EQ(sortie.find("Sesame"), std::string::npos) << sortie;
  EXPECT_NE(c.ModeAvant & ECHO, 0u);
  EXPECT_EQ(c.ModeApres, c.ModeAvant);
}

TEST(InviteTerminal, TexteAvecEcho) {
  TCompteRendu c;
  std::string sortie;
  Questionner(TypeQuestion::Texte, "dupont\n", 0, c, sortie);
  EXPECT_TRUE(c.Lu);
  EXPECT_STREQ(c.Reponse, "dupont");
  EXPECT_NE(sortie.find("dupont"), std::string::npos);
  EXPECT_EQ(c.ModeApres, c.ModeAvant);
}

TEST(InviteTerminal, FinDeSaisieOuSignal_Annule) {
  // End of input (Ctrl-D on an empty line).
  TCompteRendu fin;
  std::string sortie;
  Questionner(TypeQuestion::Secret, "\x04", 0, fin, sortie);
  EXPECT_FALSE(fin.Lu);
  EXPECT_STREQ(fin.Reponse, "");
  EXPECT_EQ(fin.ModeApres, fin.ModeAvant);
  // An interruption: the settings come back, then the program's own
  // handler runs.
  TCompteRendu interrompu;
  sortie.clear();
  Questionner(TypeQuestion::Secret, "", SIGINT, interrompu, sortie);
  EXPECT_FALSE(interrompu.Lu);
  EXPECT_TRUE(interrompu.SignalRecu);
  EXPECT_NE(interrompu.ModeAvant & ECHO, 0u);
  EXPECT_EQ(interrompu.ModeApres, interrompu.ModeAvant);
  // The visible question too.
  TCompteRendu texte;
  sortie.clear();
  Questionner(TypeQuestion::Texte, "", SIGINT, texte, sortie);
  EXPECT_FALSE(texte.Lu);
  EXPECT_TRUE(texte.SignalRecu);
  EXPECT_EQ(texte.ModeApres, texte.ModeAvant);
  // A signal the program ignores does not end the question.
  TCompteRendu ignore;
  sortie.clear();
  Questionner(TypeQuestion::Secret, "Sesame42\n", SIGHUP, ignore, sortie, SIGHUP);
  EXPECT_TRUE(ignore.Lu);
  EXPECT_STREQ(ignore.Reponse, "Sesame42");
  EXPECT_EQ(ignore.ModeApres, ignore.ModeAvant);
}

TEST(InviteTerminal, SansTerminalDeControle_AnnuleAussitot) {
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    ::close(tube[0]);
    // A new session has no controlling terminal, whatever its standard
    // input is.
    ::setsid();
    TInviteTerminal invite;
    Chaine reponse = u"ancienne";
    const auto debut = std::chrono::steady_clock::now();
    const char resultat[3] = {static_cast<char>(invite.Disponible() ? 1 : 0),
                              static_cast<char>(invite.LireSecret(u"Mot de passe : ", reponse) ? 1 : 0),
                              static_cast<char>(reponse.empty() &&
                                                std::chrono::steady_clock::now() - debut < std::chrono::seconds(1))};
    (void)!::write(tube[1], resultat, sizeof resultat);
    ::_exit(0);
  }
  ::close(tube[1]);
  char resultat[3] = {9, 9, 9};
  EXPECT_EQ(::read(tube[0], resultat, sizeof resultat), 3);
  ::close(tube[0]);
  ::waitpid(enfant, nullptr, 0);
  EXPECT_EQ(resultat[0], 0);
  EXPECT_EQ(resultat[1], 0);
  EXPECT_EQ(resultat[2], 1);
}

TEST(InviteTerminal, EffacerSecret) {
  Chaine secret = u"Sesame";
  const char16_t* donnees = secret.data();
  EffacerSecret(secret);
  EXPECT_TRUE(secret.empty());
  // Cleared in place: the characters are gone from the text's own memory.
  EXPECT_EQ(donnees[0], u'\0');
  EXPECT_EQ(donnees[5], u'\0');
}

}  // namespace InviteTerminalTest
