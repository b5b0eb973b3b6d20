#pragma once
// The victims and witnesses of the incident files. Plain registration,
// mask 10. No actor is protected, the built-in ones included. A deletion
// clears the actor from every file that names it (through the file
// service, on the service's own list), then deletes it; one transaction.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ActeurDossier.h"

class TXiActeurDossier;

class TServiceActeurDossier final : public TServiceLocal, public IServiceActeurDossier {
  MK_CLASSE(TServiceActeurDossier);

 public:
  TServiceActeurDossier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroActeurDossier, TypeActeurDossier& AActeurDossier) override;
  void Supprimer(uint32_t ANumeroActeurDossier) override;
  MK_OPERATIONS_GENEREES(TServiceActeurDossier);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiActeurDossier& Xi() const;
};
