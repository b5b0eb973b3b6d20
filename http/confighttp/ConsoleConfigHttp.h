#pragma once
// The terminal that stands for the window of the HTTP configuration tool:
// it writes the window's texts and message boxes as lines, reads one command
// per line, asks a password (without echo on a terminal, else from the next
// line) and a confirmation ("o" or "n"). The streams belong to the caller.
// A window that shows the tool's frame derives from it: the texts are then
// its own, the boxes and the questions its dialogs. Main thread.
#include <iosfwd>

#include "platform/Texte.h"

class TConsoleConfigHttp {
 public:
  // ATerminal: the input is a terminal whose echo can be turned off.
  TConsoleConfigHttp(std::istream& AEntree, std::ostream& ASortie, bool ATerminal);
  virtual ~TConsoleConfigHttp() = default;

  // One line without its end (nor a CR before it); false at the end of the
  // input.
  virtual bool LireLigne(Chaine& ALigne);
  // Writes the prompt, then reads a line that is not echoed on a terminal;
  // false at the end of the input.
  virtual bool LireSecret(const Chaine& AInvite, Chaine& ASecret);
  virtual void Ecrire(const Chaine& ATexte);
  // An information box.
  virtual void Informer(const Chaine& ATexte) { Ecrire(ATexte); }
  // A confirmation box with Yes and No: true only for an answer "o" (or
  // "oui"), any case; the end of the input answers No.
  virtual bool Confirmer(const Chaine& AQuestion);

 private:
  std::istream& FEntree;
  std::ostream& FSortie;
  bool FTerminal;
};
