#pragma once
// The queue through which a base that serves clients sends them its change
// commands: at once outside a network-processing bracket, in packets inside
// one, the rest when the bracket ends. This is the part the persistent base
// and its transactions drive (creation, the bracket, queueing); sending
// belongs to the link to the clients, which takes the queued commands.
// Main thread only.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Classe.h"

class TCommandeModification;

class TNetNotifiantReseau : public TObject {
  MK_CLASSE(TNetNotifiantReseau);

 public:
  // aSeuil: the queue length above which a packet leaves inside a bracket.
  TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales);
  // Frees the commands still queued.
  ~TNetNotifiantReseau() override;
  TNetNotifiantReseau(const TNetNotifiantReseau&) = delete;
  TNetNotifiantReseau& operator=(const TNetNotifiantReseau&) = delete;

  // Takes the commands (owned from now on) into the queue, in order;
  // ACommandes is emptied.
  void AjouterCommandesModif(std::vector<TCommandeModification*>& ACommandes);
  void CommencerTraitementReseau();
  void TerminerTraitementReseau();

  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  int32_t NbEnAttente() const { return static_cast<int32_t>(FBuffer.size()); }
  int32_t Seuil() const { return FSeuil; }
  int32_t NbNotifications() const { return FNbNotifications; }
  int32_t AutorisationsSpeciales() const { return FAutorisationsSpeciales; }

 private:
  int32_t FAutorisationsSpeciales;
  std::deque<TCommandeModification*> FBuffer;  // owned, oldest first
  int32_t FSeuil;
  int32_t FNbNotifications;
  bool FTraitementReseauEnCours = false;
};
