#include "foundation/AttenteRetourAsynchrone.h"

#include "foundation/RessourcesFondation.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TAttenteRetourAsynchrone, TObjetInterfacable, nullptr)

bool TAttenteRetourAsynchrone::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TAttenteRetourAsynchrone, IAttenteRetourAsynchrone>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TAttenteRetourAsynchrone::Attendre() {
  if (FInterrompu != 0) throw EAbort(LoadResString(rsTraitementInterrompu));
  // A closing application, or one asked to stop, waits no more: its loop
  // is being wound up.
  if (ApplicationPlateforme::ArretDemande()) throw EAbort(LoadResString(rsFermetureApplicationEnCours));
  TraiterMessages();
  if (ApplicationPlateforme::ArretDemande()) throw EAbort(LoadResString(rsFermetureApplicationEnCours));
}

void TAttenteRetourAsynchrone::Signaler() { ReveillerThreadPrincipal(); }

void TAttenteRetourAsynchrone::Interrompre() { FInterrompu = -1; }
