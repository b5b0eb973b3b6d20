#pragma once
// IGestionClient: how the state machine and the client's settings reach the
// program's data client. The client data module, which owns the data client
// and reacts to what the link reports, implements it; the state machine is
// started with it (IMachineAEtatsClientMorvane::Demarrer).
#include "foundation/Interface.h"
#include "platform/DateHeure.h"

class TMkClientDonnees;

class IGestionClient : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1D68867B-F832-4ED6-9720-2D0587E0DB94}"_guid;
  // The data client, owned by the implementation.
  virtual TMkClientDonnees* Client() = 0;
  // End of the suspension of access after too many failed identifications.
  virtual TDateTime DateFinSuspension() = 0;
  // A flag of the client screen that Client.cfg keeps.
  virtual bool GetIndicateurEcranClient() = 0;
  virtual void SetIndicateurEcranClient(bool AValeur) = 0;
  // Writes Client.cfg (ParametresClient::EnregistrerParametresClient).
  virtual void EnregistrerParametres() = 0;
  // Shows the message held while the connection failed, then forgets it.
  virtual void AfficherMessageDiffere() = 0;

 protected:
  ~IGestionClient() = default;
};
