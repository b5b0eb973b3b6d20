#pragma once
// A space server for a test, freed with the journals it made. Those journals
// live, in the program, as long as the program: here they go with their
// server, so that a later test asking for a journal by name ("Saisie",
// "Exceptions", ...) finds its own and not this server's.
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "shell/CustomJournal.h"
#include "shell/ListeJournauxHttp.h"
#include "web/ServeurHttpViramel.h"

struct TLibererServeurHttpViramelEssai {
  void operator()(TServeurHttpViramel* AServeur) const {
    std::vector<TCustomJournal*> journaux;
    if (TListeJournauxHttp* liste = AServeur->ListeJournaux())
      for (const IPtr<IAdministrationJournal>& journal : liste->GetListeJournaux())
        if (auto* custom = dynamic_cast<TCustomJournal*>(journal.get())) journaux.push_back(custom);
    delete AServeur;
    for (TCustomJournal* journal : journaux) delete journal;
  }
};
using TServeurHttpViramelEssai = std::unique_ptr<TServeurHttpViramel, TLibererServeurHttpViramelEssai>;
