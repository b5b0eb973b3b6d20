#pragma once
// The pupils' medical files: the doctor, whether hospitalisation is allowed
// and the comments. No row is protected and no change is checked. A
// deletion, in one transaction, drops the file's medical-information links
// and leaves its pupils without a file. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_DossierMedical.h"

class TServiceDossierMedical final : public TServiceLocal, public IServiceDossierMedical {
  MK_CLASSE(TServiceDossierMedical);

 public:
  TServiceDossierMedical(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeDossierMedical& ADossierMedical, uint32_t& ANumeroCree) override;
  // The table's defaults with the doctor's name.
  void Creer(const Chaine& ANomMedecin, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceDossierMedical);
  // In one transaction: the file's links to medical information deleted
  // through their service (asked even when there are none), its pupils
  // given no file through the pupils' service, then the row. Any failure
  // undoes everything.
  void Supprimer(uint32_t ANumeroDossierMedical) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDossierMedical& Xi() const;
};
