#include "shell/GestionnaireJournauxHttp.h"

#include <memory>

#include "shell/EvenementHttp.h"

MK_DEFINIR_CLASSE(TGestionnaireJournauxHttp, TObject, nullptr)

TGestionnaireJournauxHttp::~TGestionnaireJournauxHttp() { Vider(); }

void TGestionnaireJournauxHttp::AjouterJournal(const IPtr<IJournalHttp>& AJournal) { FJournaux.push_back(AJournal); }

void TGestionnaireJournauxHttp::Vider() { FJournaux.clear(); }

void TGestionnaireJournauxHttp::EnregistrerPuisLibererEvenement(TEvenementHttp* AEvenement) {
  const std::unique_ptr<TEvenementHttp> evenement(AEvenement);
  if (!evenement) return;
  for (const IPtr<IJournalHttp>& journal : FJournaux) {
    // A journal that fails to record must not stop the server that
    // produced the event, nor the journals after it.
    try {
      if (journal->GetActif() && journal->Accepte(evenement.get())) journal->Enregistrer(evenement.get());
    } catch (...) {
    }
  }
}
