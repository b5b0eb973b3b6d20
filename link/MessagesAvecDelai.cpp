#include "link/MessagesAvecDelai.h"

#include <cstdio>
#include <thread>

#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace {

std::chrono::milliseconds gPauseMessage{2000};

}  // namespace

namespace MKMessagesAvecDelai {

TRoutineAfficherMessageNCheckBox RoutineAfficherMessageNCheckBox = nullptr;
TRoutineAfficherMessageAvecDelai RoutineAfficherMessageAvecDelai = nullptr;

int32_t ReponseParDefaut(TypeGenreBoiteMessage AGenre) {
  return AGenre == GBM_Information || AGenre == GBM_Assistant ? 1 : 6;
}

int32_t AfficherMessageNCheckBox(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                 TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons, TControl* AControle,
                                 int32_t AEntier1, int32_t AEntier2, int32_t AEntier3, bool ALiberer) {
  if (RoutineAfficherMessageNCheckBox == nullptr) RoutineAfficherMessageNCheckBox = &AfficherMessageNCheckBoxSansFenetre;
  return RoutineAfficherMessageNCheckBox(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AEntier1, AEntier2,
                                         AEntier3, false, ALiberer);
}

void AfficherMessageAvecDelai(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai,
                              TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons, int32_t AEntier,
                              bool ALiberer) {
  if (RoutineAfficherMessageAvecDelai == nullptr) RoutineAfficherMessageAvecDelai = &AfficherMessageAvecDelaiSansFenetre;
  RoutineAfficherMessageAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AEntier, ALiberer);
}

namespace {

void Signaler(TypeGenreBoiteMessage AGenre, const Chaine& ATexte, const Chaine& ATitre) {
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
}

}  // namespace

int32_t AfficherMessageNCheckBoxSansFenetre(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                            TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage, TControl*, int32_t,
                                            int32_t, int32_t, bool, bool) {
  if (AAfficher) Signaler(AGenre, AMessage, ATitre);
  return ReponseParDefaut(AGenre);
}

void AfficherMessageAvecDelaiSansFenetre(const Chaine& AMessage, const Chaine& ATitre, int32_t,
                                         TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage, int32_t, bool) {
  Signaler(AGenre, AMessage, ATitre);
}

bool BoitesFenetrees() {
  return RoutineAfficherMessageNCheckBox != nullptr && RoutineAfficherMessageNCheckBox != &AfficherMessageNCheckBoxSansFenetre;
}

std::chrono::milliseconds Pause() { return gPauseMessage; }

void DefinirPause(std::chrono::milliseconds APause) { gPauseMessage = APause; }

}  // namespace MKMessagesAvecDelai

namespace MKMessages {

TRoutineMessageAffiche RoutineMessageAffiche = nullptr;

bool MessageAffiche() { return RoutineMessageAffiche != nullptr && RoutineMessageAffiche(); }

}  // namespace MKMessages
