#pragma once
// The previous school years kept in a school base. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AnneePrecedente.h"

class TServiceAnneePrecedente final : public TServiceLocal, public IServiceAnneePrecedente {
  MK_CLASSE(TServiceAnneePrecedente);

 public:
  TServiceAnneePrecedente(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given.
  void CreerSurModele(TypeAnneePrecedente& AAnneePrecedente, uint32_t& ANumeroCree) override;
  // The row checked as deletable, then deleted by its table, which refuses
  // while rows refer to it (EExceptionReferencementArticleSurSuppression).
  void Supprimer(uint32_t ANumeroAnneePrecedente) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAnneePrecedente& Xi() const;
};
