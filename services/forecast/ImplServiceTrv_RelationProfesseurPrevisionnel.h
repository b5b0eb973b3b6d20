#pragma once
// The grouping links of the forecast teacher entries: a parent entry (a
// grouping) and one of its children per link. A deleted link leaves its
// parent consistent: with no member left the parent goes when the caller
// asks it, otherwise it takes the duration of the members that remain and
// goes back to "not distributed" without proposed teacher, both through
// the forecast teacher entries' service. Plain registration, mask 10; the
// array deletion counts no success. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurPrevisionnel.h"

class TXiRelationProfesseurPrevisionnel;

class TServiceRelationProfesseurPrevisionnel final : public TServiceLocal,
                                                     public IServiceRelationProfesseurPrevisionnel {
  MK_CLASSE(TServiceRelationProfesseurPrevisionnel);

 public:
  TServiceRelationProfesseurPrevisionnel(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                         TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table checks both entries.
  void Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused); in one transaction with the update
  // (or, with ASupprimerProfPereSiBesoin, the deletion) of its parent.
  void Supprimer(uint32_t ANumeroRelationProfesseurPrevisionnel, bool ASupprimerProfPereSiBesoin) override;
  MK_OPERATIONS_GENEREES(TServiceRelationProfesseurPrevisionnel);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationProfesseurPrevisionnel& Xi() const;
};
