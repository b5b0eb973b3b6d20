#include "link/MessagesAvecDelai.h"

#include <cstdio>
#include <thread>

#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace {

std::chrono::milliseconds gPauseMessage{2000};

}  // namespace

namespace MKMessagesAvecDelai {

int32_t AfficherMessageNCheckBox(TypeGenreBoiteMessage AGenre, const Chaine& ATexte, const Chaine& ATitre,
                                 TypeBoutonsBoiteMessage) {
  const std::string ligne = ATitre.empty() ? VersUtf8(ATexte) : VersUtf8(ATitre) + " : " + VersUtf8(ATexte);
  std::fprintf(stderr, "%s\n", ligne.c_str());
  std::fflush(stderr);
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) {
    const TResourceString& priorite =
        AGenre == GBM_Alerte ? I_JournalEvenements_RS_PrioriteWarning : I_JournalEvenements_RS_PrioriteInfo;
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdDivers), LoadResString(priorite),
                               ATitre.empty() ? ATexte : ATitre, ATitre.empty() ? Chaine() : ATexte, 1);
  }
  if (gPauseMessage.count() > 0) std::this_thread::sleep_for(gPauseMessage);
  return AGenre == GBM_Information || AGenre == GBM_Assistant ? 1 : 6;
}

std::chrono::milliseconds Pause() { return gPauseMessage; }

void DefinirPause(std::chrono::milliseconds APause) { gPauseMessage = APause; }

}  // namespace MKMessagesAvecDelai
