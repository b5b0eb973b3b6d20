#pragma once
// The former pupils that keep the history rows of deleted pupils: a
// surname, first name and date of birth (unique together) and a national
// number. The callers move the history rows before a deletion. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"

class TXiEleveHistorique;

class TServiceEleveHistorique final : public TServiceLocal, public IServiceEleveHistorique {
  MK_CLASSE(TServiceEleveHistorique);

 public:
  TServiceEleveHistorique(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // A row of the table's defaults with the identity as given (no trimming);
  // the table refuses an identity already there.
  void Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateDeNaissance, const Chaine& ANumeroNational,
             uint32_t& ANumeroCree) override;
  // The row checked as deletable, then deleted.
  void Supprimer(uint32_t ANumeroEleveHistorique) override;
  MK_OPERATIONS_GENEREES(TServiceEleveHistorique);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEleveHistorique& Xi() const;
};
