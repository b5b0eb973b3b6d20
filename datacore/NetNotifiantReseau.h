#pragma once
// The queue through which a base that serves clients sends them its change
// commands: outside a network treatment every batch of commands leaves at
// once, as one composite (TNotificationsReseau); inside one (from
// CommencerTraitementReseau to TerminerTraitementReseau) the commands stay
// queued and leave in packets whenever the queue holds more than the
// threshold, the rest when the treatment ends. A packet of n per packet
// carries n + 1 commands; with 1 per packet the oldest command leaves alone,
// through its own interlocutor. Composites go through the interlocutor of
// identifier 1, asynchronously, with the notifier's special authorisations.
// The time spent is written to the trace "LenteursImportQeL".
// Main thread only.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Classe.h"

class TCommandeModification;
class TOrdreReseau;

class TNetNotifiantReseau : public TObject {
  MK_CLASSE(TNetNotifiantReseau);

 public:
  // The threshold is set first, then the number per packet, then the
  // special authorisations (the setters' rules apply).
  TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales);
  // Frees the commands still queued.
  ~TNetNotifiantReseau() override;
  TNetNotifiantReseau(const TNetNotifiantReseau&) = delete;
  TNetNotifiantReseau& operator=(const TNetNotifiantReseau&) = delete;

  // Takes the commands (owned from now on) into the queue, in order, and
  // sends as said above; ACommandes is emptied.
  void AjouterCommandesModif(std::vector<TCommandeModification*>& ACommandes);
  void CommencerTraitementReseau();
  // Sends what is queued, then ends the treatment.
  void TerminerTraitementReseau();

  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  int32_t NbEnAttente() const { return static_cast<int32_t>(FBuffer.size()); }
  int32_t Seuil() const { return FSeuil; }
  // Values of 0 or less are ignored; a threshold below the number per
  // packet lowers it to the threshold.
  void SetSeuil(int32_t AValeur);
  int32_t NbNotifications() const { return FNbNotifications; }
  // Only values from 1 to the threshold are taken.
  void SetNbNotifications(int32_t AValeur);
  int32_t AutorisationsSpeciales() const { return FAutorisationsSpeciales; }

 private:
  // 1: the oldest command alone; otherwise one composite of up to n + 1
  // commands from the head of the queue (all of them for 0).
  void EnvoyerNotifications(int32_t ANombre);
  void TracerTemps();

  int32_t FAutorisationsSpeciales = 0;
  std::deque<TOrdreReseau*> FBuffer;  // owned, oldest first
  int32_t FSeuil = 0;
  int32_t FNbNotifications = 0;
  bool FTraitementReseauEnCours = false;
  uint32_t FNbModifications = 0;
  uint32_t FTempsNotification = 0;
};
