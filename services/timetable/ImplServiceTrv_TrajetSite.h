#pragma once
// The travelling times between the sites of the establishment, one row per
// ordered pair of sites. Plain registration, mask 10. The table checks that
// both sites exist and refuses a pair that already has its row; the service
// adds only the existence check of a deletion. A new site gets its journeys
// to and from every other site at once (CreerDuSite), pair by pair, and a
// base whose sites have none gets every ordered pair (CreerDesSitesExistants).
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_TrajetSite.h"

class TXiTrajetSite;

class TServiceTrajetSite final : public TServiceLocal, public IServiceTrajetSite {
  MK_CLASSE(TServiceTrajetSite);

 public:
  TServiceTrajetSite(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) override;
  // The table's defaults with the two sites and the duration.
  void Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, const TypeDuree& ADureeTrajet,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceTrajetSite);
  // The site must exist. For every other site S, ascending, in a
  // transaction of its own: the journeys (S, site) then (site, S), of no
  // duration. A refused pair is undone and raised; the pairs made before it
  // stay.
  void CreerDuSite(uint32_t ANumeroSite) override;
  // Every ordered pair of distinct sites, ascending by first then second
  // site, a journey of no duration, without looking for rows already there
  // and without a transaction: the first refusal stops there and is raised.
  void CreerDesSitesExistants() override;
  // The journey must exist; then deleted (nothing refers to a journey).
  void Supprimer(uint32_t ANumeroTrajetSite) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiTrajetSite& Xi() const;
};
