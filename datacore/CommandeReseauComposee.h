#pragma once
// Commands that travel together, and the small commands around the changes
// of a base:
// - TCommandeReseauComposee: a list of commands sent as one order and run in
//   list order by the receiver; TNotificationsReseau, its form for the
//   change commands that a server notifies to its clients;
// - TCommandeSignalerDechargementBase: tells the main server that this
//   program unloaded its published base (CommandeSignalerDechargementBase);
// - INotificationChgt: the hook through which services announce changes of
//   some tables, when a component registers one.
// Byte forms: datacore/format-ordres.md. Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/CommandeModification.h"

class TCommandeReseauComposee : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeReseauComposee, TCommandeReseau);

 public:
  // The virtual constructor: no reply expected, no command.
  explicit TCommandeReseauComposee(bool ALiberationAuto = false);
  // To be sent through AInterlocuteur; AAvecReponse says whether the sender
  // waits for a reply.
  TCommandeReseauComposee(bool AAvecReponse, IInterlocuteur* AInterlocuteur);
  ~TCommandeReseauComposee() override;

  // Appends ACommande, which the composite owns from now on: it becomes
  // free-when-unreferenced and goes with the composite's reference.
  void Ajouter(TCommandeReseau* ACommande);
  int32_t Nombre() const { return static_cast<int32_t>(FCommandes.size()); }
  TCommandeReseau* Commande(int32_t AIndice) const;

  // Composites read inside one another, at most: a deeper stream is a
  // reading error (the reading is recursive; a peer's bytes must not
  // exhaust the stack).
  static constexpr int cProfondeurMaximale = 64;

  // Each command in list order, sent with the local behaviour; each non-nil
  // result becomes a sub-result of the composite's, an error result without
  // message created on the first one. Nil when every command answered nil.
  void Traiter(IPtr<IResultat>& AResultat) override;
  // The order's part, the number of commands (32 bits), each command as an
  // object in the same format. Reading replaces the list; a count that the
  // bytes left cannot hold raises EReadError "Nombre d'éléments invalide dans
  // le flux : %d", an object that is not a command EReadError "Erreur de
  // lecture du flux".
  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The reply form is empty: not even ResultatTraiter.
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  // Commands read from a stream are free-when-unreferenced whatever their
  // class: one reference each keeps them.
  std::vector<IPtr<IInterface>> FCommandes;
};

class TNotificationsReseau : public TCommandeReseauComposee, public ICommandeModification {
  MK_SERIALIZABLE(TNotificationsReseau, TCommandeReseauComposee);

 public:
  explicit TNotificationsReseau(bool ALiberationAuto = false);
  // No reply expected.
  explicit TNotificationsReseau(IInterlocuteur* AInterlocuteur);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// What a server that keeps track of its connected clients is told when one
// of them unloads its base; looked up in the extension registry under its
// GUID. Nothing in this program registers one: the command is meant for
// the main server.
class IGestionnaireClientsConnectes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{4BB83311-72B8-4400-A065-56720087C40D}"_guid;
  virtual void SignalerDechargementBase(int32_t AIdentConnexion) = 0;

 protected:
  ~IGestionnaireClientsConnectes() = default;
};

class TCommandeSignalerDechargementBase : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeSignalerDechargementBase, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;

  // Tells the registered manager of connected clients, when there is one,
  // that the client of ConnexionEmetteur unloaded its base; nil result.
  void Traiter(IPtr<IResultat>& AResultat) override;
};

namespace CommandeSignalerDechargementBase {
// Sends the command to the interlocutor of identifier 1 (the main server's
// published base) without waiting; nothing when there is no such
// interlocutor.
void SignalerDechargementBase();
}  // namespace CommandeSignalerDechargementBase

class INotificationChgt : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}"_guid;
  // 0 courses and their labels, 1 absences of resources, 2 relations
  // between resources and pupils.
  virtual void NotifierChangement(int32_t ACode) = 0;

 protected:
  ~INotificationChgt() = default;
};

namespace I_NotificationChgt {
// The registered hook, nil when none.
IPtr<INotificationChgt> GetNotificationChgt();
}  // namespace I_NotificationChgt
