#pragma once
// Why the console refused a login, said in the journal "Blacklist" (where
// the spaces' quarantines are said too): a wrong password for the console's
// account, another account, an answer to a challenge the console does not
// hold, a Digest form it does not take, and the quarantine its refusals put
// an address in. A line names the client (as the blacklist keys it) and
// the console's own account, never a password nor anything the client sent.
//
// A flood must not fill the journal: at most cLignesParMinute lines a
// minute; the refusals beyond are counted, and the count is written with
// the first line of a later minute. Main thread only; the clock is the
// program's (Now()).
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "web/AuthentificationDigest.h"

class TJournalRefusConsole {
 public:
  static constexpr int32_t cLignesParMinute = 20;

  // The refusal of a Digest answer of verdict AVerdict (not VerdictAccepte
  // nor VerdictChallengePerime, which are no refusals) from the client
  // AClient, the console's account being ACompte.
  void Refus(TypeVerdictAuthentification AVerdict, const Chaine& AClient, const Chaine& ACompte);
  // AClient's refusals put it in quarantine for AMinutes.
  void Quarantaine(const Chaine& AClient, int32_t AMinutes);

 private:
  void Ecrire(const Chaine& ATexte);

  TDateTime FDebutMinute = 0;
  int32_t FLignes = 0;
  int32_t FNonEcrits = 0;
};
