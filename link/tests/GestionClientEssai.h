#pragma once
// A stand-in for the client data module in the tests: an IGestionClient
// around a real data client, which it owns, with the flag of the client
// screen and counts of the saves and of the deferred messages shown.
#include <memory>

#include "foundation/ObjetInterfacable.h"
#include "link/GestionClient.h"
#include "link/MkClient.h"

namespace GestionClientEssai {

class TGestionClientEssai : public TObjetInterfacable, public IGestionClient {
 public:
  TGestionClientEssai();
  ~TGestionClientEssai() override;

  TMkClientDonnees* Client() override { return FClient.get(); }
  TDateTime DateFinSuspension() override { return FDateFinSuspension; }
  bool GetIndicateurEcranClient() override { return FIndicateurEcranClient; }
  void SetIndicateurEcranClient(bool AValeur) override { FIndicateurEcranClient = AValeur; }
  // Writes Client.cfg where the program would.
  void EnregistrerParametres() override;
  void AfficherMessageDiffere() override { ++FMessagesDifferesAffiches; }

  std::unique_ptr<TMkClientDonnees> FClient;
  TDateTime FDateFinSuspension = 0;
  bool FIndicateurEcranClient = false;
  int FEnregistrements = 0;
  int FMessagesDifferesAffiches = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

}  // namespace GestionClientEssai
