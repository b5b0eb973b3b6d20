#include "pages/VlmRequeteHttpEmploiDuTemps.h"

#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"

MK_DEFINIR_CLASSE(TRequeteHttpEmploiDuTemps, TRequeteHttpConsultation, nullptr)

void TRequeteHttpEmploiDuTemps::Traiter(TypeParametresHttpConsultation& AParametres) {
  FUtilitaires->UtilitaireEmploiDuTemps()->AjouterEmploiDuTemps(AParametres);
}
