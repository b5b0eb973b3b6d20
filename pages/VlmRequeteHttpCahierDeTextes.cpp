#include "pages/VlmRequeteHttpCahierDeTextes.h"

#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"

MK_DEFINIR_CLASSE(TRequeteHttpCahierDeTextes, TRequeteHttpConsultation, nullptr)

void TRequeteHttpCahierDeTextes::Traiter(TypeParametresHttpConsultation& AParametres) {
  FUtilitaires->UtilitaireCahierDeTextes()->AjouterCahierDeTextes(AParametres);
}
