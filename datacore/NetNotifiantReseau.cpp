#include "datacore/NetNotifiantReseau.h"

#include "datacore/CommandeModification.h"

MK_DEFINIR_CLASSE(TNetNotifiantReseau, TObject, nullptr)

TNetNotifiantReseau::TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales)
    : FAutorisationsSpeciales(aAutorisationsSpeciales), FSeuil(aSeuil), FNbNotifications(aNbNotifications) {}

TNetNotifiantReseau::~TNetNotifiantReseau() {
  for (TCommandeModification* commande : FBuffer) delete commande;
}

void TNetNotifiantReseau::AjouterCommandesModif(std::vector<TCommandeModification*>& ACommandes) {
  for (TCommandeModification* commande : ACommandes) FBuffer.push_back(commande);
  ACommandes.clear();
}

void TNetNotifiantReseau::CommencerTraitementReseau() { FTraitementReseauEnCours = true; }

void TNetNotifiantReseau::TerminerTraitementReseau() { FTraitementReseauEnCours = false; }
