#pragma once
// The product-family layer of the application: registers the event journals
// at initialisation, declares their categories at start and removes them at
// stop. Main thread only.
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/I_JournalEvenements.h"

class TApplicationVlme : public TApplicationCommuneMorvane {
  MK_CLASSE(TApplicationVlme);

 public:
  // The common initialisation, then the event journals registered under
  // IJournauxEvenements.
  void Initialiser() override;
  // The common start, then the journals' categories reset and declared:
  // "Sauvegarde", "Archivage", "Base", "Analyse", "AntiVirus", "Sécurité",
  // each obligatory, level 1 of 1, without description.
  void Demarrer() override;
  // Removes IJournauxEvenements, then the common stop.
  void Arreter() override;

 protected:
  // The event journals of the application, in its data folder.
  virtual IPtr<IJournauxEvenements> CreerJournaux();
};
