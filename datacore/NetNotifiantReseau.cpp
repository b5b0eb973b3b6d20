#include "datacore/NetNotifiantReseau.h"

#include <chrono>
#include <limits>
#include <memory>

#include "datacore/CommandeReseauComposee.h"
#include "datacore/ComportementCS.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/TraceSimple.h"
#include "shell/GestionnaireInterlocuteurs.h"

MK_DEFINIR_CLASSE(TNetNotifiantReseau, TObject, nullptr)

namespace {

const Chaine cTraceLenteurs = u"LenteursImportQeL";

uint64_t TempsEnMillisecondes() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace

TNetNotifiantReseau::TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales) {
  SetSeuil(aSeuil);
  SetNbNotifications(aNbNotifications);
  FAutorisationsSpeciales = aAutorisationsSpeciales;
}

TNetNotifiantReseau::~TNetNotifiantReseau() {
  for (TOrdreReseau* ordre : FBuffer) delete ordre;
}

void TNetNotifiantReseau::SetSeuil(int32_t AValeur) {
  if (AValeur <= 0) return;
  FSeuil = AValeur;
  if (FSeuil < FNbNotifications) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(int32_t AValeur) {
  if (AValeur >= 1 && AValeur <= FSeuil) FNbNotifications = AValeur;
}

void TNetNotifiantReseau::EnvoyerNotifications(int32_t ANombre) {
  const uint64_t debut = TempsEnMillisecondes();
  if (ANombre == 1) {
    if (!FBuffer.empty()) {
      std::unique_ptr<TOrdreReseau> ordre(FBuffer.front());
      FBuffer.pop_front();
      IPtr<IResultat> resultat;
      ordre->Envoyer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales, resultat);
      ++FNbModifications;
    }
  } else if (!FBuffer.empty()) {
    IPtr<IInterlocuteur> interlocuteur;
    if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
      gestionnaire->GetInterlocuteur(1, interlocuteur);
    TNotificationsReseau notifications(interlocuteur.get());
    int32_t restant = ANombre == 0 ? std::numeric_limits<int32_t>::max() : ANombre;
    while (restant >= 0 && !FBuffer.empty()) {
      auto* commande = dynamic_cast<TCommandeReseau*>(FBuffer.front());
      FBuffer.pop_front();
      notifications.Ajouter(commande);
      ++FNbModifications;
      --restant;
    }
    IPtr<IResultat> resultat;
    notifications.Envoyer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales, resultat);
  }
  FTempsNotification += static_cast<uint32_t>(TempsEnMillisecondes() - debut);
}

void TNetNotifiantReseau::AjouterCommandesModif(std::vector<TCommandeModification*>& ACommandes) {
  if (!FTraitementReseauEnCours) {
    FNbModifications = 0;
    FTempsNotification = 0;
  }
  std::vector<TCommandeModification*> commandes;
  commandes.swap(ACommandes);
  for (TCommandeModification* commande : commandes) {
    FBuffer.push_back(commande);
    if (static_cast<int32_t>(FBuffer.size()) > FSeuil) EnvoyerNotifications(FNbNotifications);
  }
  if (!FTraitementReseauEnCours) {
    EnvoyerNotifications(0);
    TracerTemps();
  }
}

void TNetNotifiantReseau::CommencerTraitementReseau() {
  FTraitementReseauEnCours = true;
  FNbModifications = 0;
  FTempsNotification = 0;
}

void TNetNotifiantReseau::TerminerTraitementReseau() {
  EnvoyerNotifications(0);
  FTraitementReseauEnCours = false;
  TracerTemps();
}

void TNetNotifiantReseau::TracerTemps() {
  TTraceSimple::FormatterEtTracer(cTraceLenteurs, LoadResString(rsTempsNotificationClients),
                                  {FNbModifications, FTempsNotification}, 1);
  FNbModifications = 0;
  FTempsNotification = 0;
}
