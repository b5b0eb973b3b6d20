#pragma once
// The usage counts of the web spaces' tabs (per tab, space and day): rows
// created as given or from their values, with no check of the tab, the
// space or the date beyond the table's own; the access count changed; a row
// deleted. No transaction, no cascade. Plain registration, mask 10. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_StatsPageInternet.h"

class TXiStatsPageInternet;

class TServiceStatsPageInternet final : public TServiceLocal, public IServiceStatsPageInternet {
  MK_CLASSE(TServiceStatsPageInternet);

 public:
  TServiceStatsPageInternet(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeStatsPageInternet& AStatsPageInternet, uint32_t& ANumeroCree) override;
  // The table's defaults with the six values.
  void Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate, uint32_t ANombreDAcces,
             uint32_t ANombreDeVisualisation, TDateTime ATempsSurPage, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceStatsPageInternet);
  // The row must exist (0 refused).
  void Supprimer(uint32_t ANumeroStatsPageInternet) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiStatsPageInternet& Xi() const;
};
