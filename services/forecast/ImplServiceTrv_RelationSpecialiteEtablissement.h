#pragma once
// The host establishments of a speciality. Plain registration, mask 10.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteEtablissement.h"

class TXiRelationSpecialiteEtablissement;

class TServiceRelationSpecialiteEtablissement final : public TServiceLocal,
                                                      public IServiceRelationSpecialiteEtablissement {
  MK_CLASSE(TServiceRelationSpecialiteEtablissement);

 public:
  TServiceRelationSpecialiteEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                          TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The speciality and the establishment must exist (0 refused), then the
  // table's defaults with both.
  void Creer(uint32_t ANumeroSpecialite, uint32_t ANumeroEtablissementAccueil, uint32_t& ANumeroCree) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationSpecialiteEtablissement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationSpecialiteEtablissement& Xi() const;
};
