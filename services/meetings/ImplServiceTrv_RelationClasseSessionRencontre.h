#pragma once
// The classes invited to a session of parents' meetings: a plain link
// service. Plain registration, mask 10; its array deletion counts no
// success. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"

class TXiRelationClasseSessionRencontre;

class TServiceRelationClasseSessionRencontre final : public TServiceLocal,
                                                     public IServiceRelationClasseSessionRencontre {
  MK_CLASSE(TServiceRelationClasseSessionRencontre);

 public:
  TServiceRelationClasseSessionRencontre(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                         TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table checks the class and the session.
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsClasseSessionRencontre,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationClasseSessionRencontre& Xi() const;
};
