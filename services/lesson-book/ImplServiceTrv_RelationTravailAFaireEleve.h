#pragma once
// The pupils a homework is given to, with the date each did it. Plain
// registration, mask 10. The array deletion counts the elements done. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"

class TXiRelationTravailAFaireEleve;

class TServiceRelationTravailAFaireEleve final : public TServiceLocal, public IServiceRelationTravailAFaireEleve {
  MK_CLASSE(TServiceRelationTravailAFaireEleve);

 public:
  TServiceRelationTravailAFaireEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The pupil, then the homework, must exist (0 refused:
  // EExceptionArticleInexistant before anything is written); then the
  // table's defaults with both and the date (the table refuses the pair
  // twice).
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire, TDateTime ADateRealisation,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRelationTravailAFaireEleve);
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationTravailAFaireEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationTravailAFaireEleve& Xi() const;
};
