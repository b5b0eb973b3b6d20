#include "ui/kit/JournalKit.h"

#include "platform/Ressources.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

void JournaliserAvertissementKit(const Chaine& ATexte) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                               LoadResString(I_JournalEvenements_RS_PrioriteWarning), ATexte, Chaine(), 1);
}
