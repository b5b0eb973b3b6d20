#include "pages/VlmRequeteHttpConfirmationTransfertDeFichier.h"

MK_DEFINIR_CLASSE(TRequeteHttpConfirmationTransfertDeFichier, TRequeteHttpConsultation, nullptr)

void TRequeteHttpConfirmationTransfertDeFichier::Traiter(TypeParametresHttpConsultation&) {}
