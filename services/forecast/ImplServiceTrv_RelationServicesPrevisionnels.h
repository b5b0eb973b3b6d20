#pragma once
// The father-son links of the forecast services, which the services' own
// fields mirror: a father is flagged as one (EstPere) and a son names his
// father (NumeroServicePere), a root naming itself. Every change of a link
// changes those fields through the forecast services' service, in the same
// transaction. Plain registration, mask 10. Its deletion array does not
// count the links deleted. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationServicesPrevisionnels.h"

class TXiRelationServicesPrevisionnels;

class TServiceRelationServicesPrevisionnels final : public TServiceLocal,
                                                    public IServiceRelationServicesPrevisionnels {
  MK_CLASSE(TServiceRelationServicesPrevisionnels);

 public:
  TServiceRelationServicesPrevisionnels(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                        TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // In one transaction: the row as given, then the father and the son
  // brought in line (see Rattacher).
  void CreerSurModele(TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels,
                      uint32_t& ANumeroCree) override;
  // The same with the table's defaults, the father and the son.
  void Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused). In one transaction: the son becomes
  // his own root, flagged as a father, then the link goes.
  void Supprimer(uint32_t ANumeroRelationServicesPrevisionnels) override;
  MK_OPERATIONS_GENEREES(TServiceRelationServicesPrevisionnels);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationServicesPrevisionnels& Xi() const;
  // The father flagged as one, keeping his own father (himself when he had
  // none); the son then hung under him, his flag unchanged. The father and
  // the son must exist (EExceptionArticleInexistant).
  void Rattacher(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils);
};
