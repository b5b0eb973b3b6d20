#pragma once
// The layouts of the orientation grid (columns' ranks, visibility and
// widths). The table protects the built-in layouts from deletion; the
// whole-row change asks nothing. Nothing cascades. Plain registration, mask
// 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_ModeleOrientation.h"

class TServiceModeleOrientation final : public TServiceLocal, public IServiceModeleOrientation {
  MK_CLASSE(TServiceModeleOrientation);

 public:
  TServiceModeleOrientation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the built-in layouts of a new base come
  // so).
  void CreerSurModele(TypeModeleOrientation& AModeleOrientation, uint32_t& ANumeroCree) override;
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // The caller's record takes the stored Ident, then is written.
  void Modifier(uint32_t ANumeroModeleOrientation, TypeModeleOrientation& AModeleOrientation) override;
  void Supprimer(uint32_t ANumeroModeleOrientation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiModeleOrientation& Xi() const;
};
