#pragma once
// Questions asked of the person at the controlling terminal: a visible
// answer (a user name) or a secret one (a password, never echoed).
//
// Only the controlling terminal (/dev/tty) is asked, never the standard
// input: a program started as a service, from a script or detached from its
// session (setsid) has none, and then every question is cancelled at once,
// whatever its standard input is. An interrupting signal (SIGINT, SIGTERM,
// SIGHUP, ...) cancels the question and is raised again once it is over;
// one the program ignores changes nothing. While a secret is typed the
// terminal's echo is off; its settings come back on every way out.
// The bytes read are wiped before the answer is given.
//
// IInviteSaisie is what the login routines ask, so that a test can answer
// from a script. Main thread only.
#include <cstddef>

#include "platform/Texte.h"

class IInviteSaisie {
 public:
  virtual ~IInviteSaisie() = default;
  // Whether anyone can answer; when not, every question is cancelled.
  virtual bool Disponible() = 0;
  // Shows AInvite and reads one line; false when the question was
  // cancelled (no terminal, end of input, interrupted).
  virtual bool LireTexte(const Chaine& AInvite, Chaine& AReponse) = 0;
  // The same, what is typed not being shown.
  virtual bool LireSecret(const Chaine& AInvite, Chaine& AReponse) = 0;
};

class TInviteTerminal : public IInviteSaisie {
 public:
  bool Disponible() override;
  bool LireTexte(const Chaine& AInvite, Chaine& AReponse) override;
  bool LireSecret(const Chaine& AInvite, Chaine& AReponse) override;

 private:
  bool Lire(const Chaine& AInvite, bool AEcho, Chaine& AReponse);
};
