#pragma once
// The correspondences between the school's resources and their labels in
// the timetabling product: every change to their table goes through this
// service. Plain registration, mask 10. The table refuses a second
// correspondence of the same two labels and kind, and one whose resource
// does not exist. Nothing refers to a correspondence: a deletion checks
// only that the row exists. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"

class TServiceCorrespondance final : public TServiceLocal, public IServiceCorrespondance {
  MK_CLASSE(TServiceCorrespondance);

 public:
  TServiceCorrespondance(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's blank row with the resource's ident, the two labels and the
  // kind.
  void Creer(uint32_t AIdentVLM, const Chaine& ALibelle1QeL, const Chaine& ALibelle2QeL,
             TypeCorrespondanceRessourceQeL AGenre, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroCorrespondance) override;
  MK_OPERATIONS_GENEREES(TServiceCorrespondance);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCorrespondance& Xi() const;
};
