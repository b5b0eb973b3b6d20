#pragma once
// TVlmNetBaseServeurHttp: the product base as the web publication server holds
// it (downloaded from the main server, loaded and published). It owns the
// cache of the base's external files and answers the cache's interface by
// delegation; after each read it starts the cache, hooks it to the changes of
// the external-file table and starts the synchronisation of the published
// files; on the base's events it installs the base verifier and tells the
// publication control which base object is loaded. Main thread only.
#include <memory>

#include "http/GestionnaireCacheFichiersExternes.h"
#include "storage/bases/NetBaseClientServeurVLM.h"

class TVlmNetBaseServeurHttp : public TNetBaseClientServeurVLM {
  MK_CLASSE(TVlmNetBaseServeurHttp);

 public:
  // The product base's constructor, then the cache for ABaseXi.
  TVlmNetBaseServeurHttp(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                         TNetFichierParametresClass AClasseFichierParametres,
                         TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                         uint32_t AOperationsInitiales, TBaseXi* ABaseXi);
  ~TVlmNetBaseServeurHttp() override;

  // The product base's, then: the cache starts, hooks itself to every
  // change of the external-file table, and, for the published base (number
  // 0), the published files start following that table.
  void ApresLectureBase(IProgression* AProgression, IPtr<IResultat>& AErreur) override;
  // For the published base, stops the published-files synchronisation first
  // (as its destruction does when it is freed still loaded).
  void LibererBase() override;

  // The handler the base instanciator subscribes to the base's events: the
  // published base's end of reading gives its base object to the
  // publication control, its destruction takes it back; a copy's events
  // leave the publication alone.
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

  TGestionnaireCacheFichiersExternes* GetGestionnaireCacheFichiersExternes() const {
    return FGestionnaireCacheFichiersExternes.get();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The base of number 0, the one the web spaces publish; the others are
  // copies read beside it.
  bool EstBasePubliee();
  void StopperFichiersPublies();

  std::unique_ptr<TGestionnaireCacheFichiersExternes> FGestionnaireCacheFichiersExternes;
};
