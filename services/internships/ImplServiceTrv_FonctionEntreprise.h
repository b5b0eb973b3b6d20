#pragma once
// The functions in a company (of a person in charge or of an internship
// master). Plain registration, mask 10. A deletion has no cascade: the
// table refuses a function that a company or a master still holds
// (EExceptionReferencementArticleSurSuppression). Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"

class TXiFonctionEntreprise;

class TServiceFonctionEntreprise final : public TServiceLocal, public IServiceFonctionEntreprise {
  MK_CLASSE(TServiceFonctionEntreprise);

 public:
  TServiceFonctionEntreprise(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the name.
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceFonctionEntreprise);
  void Supprimer(uint32_t ANumeroFonctionEntreprise) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFonctionEntreprise& Xi() const;
};
