#pragma once
// The head of establishment's opinions on a pupil's exam certificate. The
// table protects the built-in opinions: their one-field changes and their
// deletion are refused, their whole-row change is not. Deleting an opinion
// first deletes, through the certificate data's service, the pupils'
// certificate data naming it, all in one transaction. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement.h"

class TServiceAvisChefDEtablissement final : public TServiceLocal, public IServiceAvisChefDEtablissement {
  MK_CLASSE(TServiceAvisChefDEtablissement);

 public:
  TServiceAvisChefDEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the built-in opinions of a new base come
  // so).
  void CreerSurModele(TypeAvisChefDEtablissement& AAvisChefDEtablissement, uint32_t& ANumeroCree) override;
  // A copy of the record, with the stored Ident, replaces the row (the
  // caller's record is left as it was passed); no modifiability check.
  void ModifierSurModele(uint32_t ANumeroAvisChefDEtablissement,
                         TypeAvisChefDEtablissement& AAvisChefDEtablissement) override;
  MK_OPERATIONS_GENEREES(TServiceAvisChefDEtablissement);
  void Supprimer(uint32_t ANumeroAvisChefDEtablissement) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAvisChefDEtablissement& Xi() const;
};
