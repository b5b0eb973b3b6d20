#pragma once
// The teachers who accompany an absent group, class or class part: one link
// per (absence, teacher). The creation relies on the table's checks of both
// ends; the array deletion, which the absences' cascades call, reports its
// failures but counts no success. Plain registration, mask 10. Main thread
// only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"

class TXiRelationAbsenceRessourceProf;

class TServiceRelationAbsenceRessourceProf final : public TServiceLocal, public IServiceRelationAbsenceRessourceProf {
  MK_CLASSE(TServiceRelationAbsenceRessourceProf);

 public:
  TServiceRelationAbsenceRessourceProf(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with both ends; the table refuses a missing one or
  // a pair already linked.
  void Creer(uint32_t ANumeroAbsenceRessource, uint32_t ANumeroProf, uint32_t& ANumeroCree) override;
  // EExceptionArticleInexistant for a missing link (0 included), then the
  // row deleted.
  void Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) override;
  MK_OPERATIONS_GENEREES(TServiceRelationAbsenceRessourceProf);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationAbsenceRessourceProf& Xi() const;
};
