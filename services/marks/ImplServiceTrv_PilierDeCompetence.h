#pragma once
// The competence pillars. Plain registration, mask 10. A new pillar's
// order is 1 or more, or -99 for a pillar kept out of the ordering; any
// other order is refused with EOrdrePlusPetitQueUn before anything is
// created. The texts and the order are changed only on pillars the table
// lets be modified. The order is unique among pillars: an exchange of two
// orders parks one pillar at the smallest Integer so that no write ever
// gives two pillars one order. A deletion takes the pillar's links and
// elements with it and gives the remaining ordered pillars the orders 1, 2,
// 3... again, all in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"

class TXiPilierDeCompetence;

class TServicePilierDeCompetence final : public TServiceLocal, public IServicePilierDeCompetence {
  MK_CLASSE(TServicePilierDeCompetence);

 public:
  TServicePilierDeCompetence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The order checked, then the caller's record created as given.
  void CreerSurModele(TypePilierDeCompetence& APilierDeCompetence, uint32_t& ANumeroCree) override;
  // The order checked, then the table's defaults with the six values
  // (SousItemAutorise keeps its default).
  void Creer(const Chaine& ALibelle, const Chaine& ALibelleCourt, const Chaine& ACode, int32_t AOrdre,
             TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServicePilierDeCompetence);
  // In one transaction, both pillars checked as modifiable: B written at the
  // smallest Integer, then A with B's order, then B with A's.
  void EchangerOrdre(uint32_t ANumeroPilierA, uint32_t ANumeroPilierB) override;
  // The pillar must exist and be deletable; then in one transaction, in
  // this order: its class links, pupil links and elements deleted, each
  // list at once (OOT_AnnulerSiErreur); the meta-subjects naming it given
  // no pillar, then its level links deleted, one by one; the pillar
  // deleted; the orders renumbered. A list found empty makes no call.
  void Supprimer(uint32_t ANumeroPilierDeCompetence) override;

  // The pillars taken in order: those whose order is above 0 given 1, 2,
  // 3... in that order (ModifierOrdre only for one whose order changes);
  // the others (-99) keep theirs.
  void RenumeroterOrdres();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPilierDeCompetence& Xi() const;
};
