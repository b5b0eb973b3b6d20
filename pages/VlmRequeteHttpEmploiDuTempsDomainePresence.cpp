#include "pages/VlmRequeteHttpEmploiDuTempsDomainePresence.h"

#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"

MK_DEFINIR_CLASSE(TRequeteHttpEmploiDuTempsDomainePresence, TRequeteHttpConsultation, nullptr)

void TRequeteHttpEmploiDuTempsDomainePresence::Traiter(TypeParametresHttpConsultation& AParametres) {
  FUtilitaires->UtilitaireEmploiDuTemps()->AjouterDomainePresence(AParametres, true);
}
