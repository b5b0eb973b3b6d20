#include "shell/JournalInaccessible.h"

#include "platform/Format.h"
#include "platform/JournalSysteme.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

void SignalerJournalInaccessible(const Chaine& ANomJournal, const Chaine& ADossier, const Chaine& ARaison) {
  // The notice of a journal's failure must not fail its caller, whose
  // journal write never raises.
  try {
    const Chaine titre = Format(LoadResString(rsJournalEcritureImpossible), {ANomJournal});
    const Chaine detail = Format(LoadResString(rsJournalEcritureImpossibleDetail), {ADossier, ARaison});
    SortieDebogueur(titre + u" : " + detail);
    if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(u"Sécurité", LoadResString(I_JournalEvenements_RS_PrioriteErreur), titre, detail, 1);
  } catch (...) {
  }
}
