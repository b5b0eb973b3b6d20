#pragma once
// Hands each event of an HTTP server to the journals that want it, in the
// order they were added, and frees the event afterwards whatever happened.
// Main thread only.
#include <vector>

#include "platform/Classe.h"
#include "shell/I_Journal.h"

class TGestionnaireJournauxHttp : public TObject {
  MK_CLASSE(TGestionnaireJournauxHttp);

 public:
  TGestionnaireJournauxHttp() = default;
  ~TGestionnaireJournauxHttp() override;
  TGestionnaireJournauxHttp(const TGestionnaireJournauxHttp&) = delete;
  TGestionnaireJournauxHttp& operator=(const TGestionnaireJournauxHttp&) = delete;

  void AjouterJournal(const IPtr<IJournalHttp>& AJournal);
  void Vider();
  // Each journal that is on and accepts the event records it (its failure
  // is swallowed); then the event, which the dispatcher owns, is freed.
  void EnregistrerPuisLibererEvenement(TEvenementHttp* AEvenement);
  // No journal to hand events to: a server need not make them.
  bool Vide() const { return FJournaux.empty(); }

 private:
  std::vector<IPtr<IJournalHttp>> FJournaux;
};
