#include "platform/Crypto.h"
#include "platform/InviteTerminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace {

// The signals that end a question: the terminal's settings are put back
// before the program's own handling of them runs.
constexpr int cSignauxInvite[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU};
constexpr size_t cNombreSignauxInvite = sizeof cSignauxInvite / sizeof cSignauxInvite[0];

volatile sig_atomic_t gSignalInvite = 0;

void NoterSignalInvite(int ASignal) { gSignalInvite = ASignal; }

// The controlling terminal, opened for the question; -1 when there is none.
class TTerminalControle {
 public:
  TTerminalControle() : FDescripteur(::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC)) {}
  ~TTerminalControle() {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }
  TTerminalControle(const TTerminalControle&) = delete;
  TTerminalControle& operator=(const TTerminalControle&) = delete;
  int Descripteur() const { return FDescripteur; }

  void Ecrire(std::string_view ATexte) const {
    while (!ATexte.empty()) {
      const ssize_t ecrits = ::write(FDescripteur, ATexte.data(), ATexte.size());
      if (ecrits < 0 && errno == EINTR) continue;
      if (ecrits <= 0) return;
      ATexte.remove_prefix(static_cast<size_t>(ecrits));
    }
  }

 private:
  int FDescripteur;
};

// While a question is asked: the ending signals are noted instead of
// handled and, for a secret, the echo is off on the terminal; both come
// back when it ends, and a noted signal is then raised again for the
// program's own handler.
class TQuestionEnCours {
 public:
  TQuestionEnCours(int ADescripteur, bool ACouperEcho) : FDescripteur(ADescripteur) {
    gSignalInvite = 0;
    if (ACouperEcho && ::tcgetattr(FDescripteur, &FAncien) != 0) return;
    struct sigaction action {};
    action.sa_handler = NoterSignalInvite;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read under way must end when a signal comes.
    action.sa_flags = 0;
    for (size_t i = 0; i < cNombreSignauxInvite; ++i) {
      ::sigaction(cSignauxInvite[i], nullptr, &FAnciennesActions[i]);
      // A signal the program ignores stays ignored: it ends nothing.
      if (FAnciennesActions[i].sa_handler != SIG_IGN) ::sigaction(cSignauxInvite[i], &action, nullptr);
    }
    FSignauxNotes = true;
    if (ACouperEcho) {
      termios sansEcho = FAncien;
      sansEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
      // What was typed before the question is dropped: it was not meant
      // for it.
      FEchoCoupe = ::tcsetattr(FDescripteur, TCSAFLUSH, &sansEcho) == 0;
      if (!FEchoCoupe) return;
    }
    FActif = true;
  }
  ~TQuestionEnCours() {
    if (FEchoCoupe) {
      while (::tcsetattr(FDescripteur, TCSANOW, &FAncien) != 0 && errno == EINTR) {
      }
    }
    if (!FSignauxNotes) return;
    for (size_t i = 0; i < cNombreSignauxInvite; ++i) ::sigaction(cSignauxInvite[i], &FAnciennesActions[i], nullptr);
    const int signal = gSignalInvite;
    gSignalInvite = 0;
    if (signal != 0) ::raise(signal);
  }
  TQuestionEnCours(const TQuestionEnCours&) = delete;
  TQuestionEnCours& operator=(const TQuestionEnCours&) = delete;
  // False when the echo of a secret could not be cut.
  bool Actif() const { return FActif; }

 private:
  int FDescripteur;
  termios FAncien{};
  struct sigaction FAnciennesActions[cNombreSignauxInvite] {};
  bool FSignauxNotes = false;
  bool FEchoCoupe = false;
  bool FActif = false;
};

}  // namespace

bool TInviteTerminal::Disponible() {
  TTerminalControle terminal;
  return terminal.Descripteur() >= 0;
}

bool TInviteTerminal::LireTexte(const Chaine& AInvite, Chaine& AReponse) { return Lire(AInvite, true, AReponse); }

bool TInviteTerminal::LireSecret(const Chaine& AInvite, Chaine& AReponse) { return Lire(AInvite, false, AReponse); }

bool TInviteTerminal::Lire(const Chaine& AInvite, bool AEcho, Chaine& AReponse) {
  EffacerSecret(AReponse);
  TTerminalControle terminal;
  if (terminal.Descripteur() < 0) return false;
  char tampon[256];
  size_t longueur = 0;
  bool lu = false;
  {
    TQuestionEnCours question(terminal.Descripteur(), !AEcho);
    // A secret is never asked on a terminal whose echo could not be cut.
    if (!question.Actif()) return false;
    terminal.Ecrire(VersUtf8(AInvite));
    for (;;) {
      // A signal that comes just before the read would not interrupt it:
      // the wait is cut in short slices that look at the noted signal.
      if (gSignalInvite != 0) break;
      pollfd attente{terminal.Descripteur(), POLLIN, 0};
      const int pret = ::poll(&attente, 1, 100);
      if (pret < 0 && errno != EINTR) break;
      if (pret <= 0) continue;
      char caractere = 0;
      const ssize_t n = ::read(terminal.Descripteur(), &caractere, 1);
      if (n == 1) {
        if (caractere == '\n') {
          lu = true;
          break;
        }
        if (caractere == '\r') continue;
        // Beyond the room, the line is read to its end and the rest dropped.
        if (longueur < sizeof tampon) tampon[longueur++] = caractere;
        continue;
      }
      if (n < 0 && errno == EINTR && gSignalInvite == 0) continue;
      // End of input or an ending signal: the question is cancelled.
      break;
    }
    if (!AEcho) terminal.Ecrire("\n");
  }
  if (lu) AReponse = DepuisUtf8(std::string_view(tampon, longueur));
  EffacerMemoireCrypto(tampon, sizeof tampon);
  return lu;
}
