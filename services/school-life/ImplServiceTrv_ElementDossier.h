#pragma once
// The elements of the incident files: each ties one absence, lateness,
// exemption, punishment, sanction or communication to a file. Plain
// registration, mask 10. Publishing an element publishes its file (never the
// file's other elements); unpublishing leaves the file as it is. A deletion
// removes the element alone, never the event it names. The file service is
// reached through the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"

class TXiElementDossier;

class TServiceElementDossier final : public TServiceLocal, public IServiceElementDossier {
  MK_CLASSE(TServiceElementDossier);

 public:
  TServiceElementDossier(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record as it is (the table checks its references).
  void CreerSurModele(TypeElementDossier& AElementDossier, uint32_t& ANumeroCree) override;
  // The flag written (no transaction); when publishing, the element's file
  // too if it exists and is not published yet, without its other elements.
  void ModifierPublicationWeb(uint32_t ANumeroElementDossier, bool AEstPublie) override;
  MK_OPERATIONS_GENEREES(TServiceElementDossier);
  // The element alone, in one transaction.
  void Supprimer(uint32_t ANumeroElementDossier) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiElementDossier& Xi() const;
};
