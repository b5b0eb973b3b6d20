#pragma once
// The levels that use a marking period. A link made here is the user's
// (the built-in links of the mock exams come with the base). Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"

class TXiRelationNiveauPeriodeNotation;

class TServiceRelationNiveauPeriodeNotation final : public TServiceLocal, public IServiceRelationNiveauPeriodeNotation {
  MK_CLASSE(TServiceRelationNiveauPeriodeNotation);

 public:
  TServiceRelationNiveauPeriodeNotation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation,
                      uint32_t& ANumeroCree) override;
  // The period and the level must exist (0 refused).
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override;
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationNiveauPeriodeNotation) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationNiveauPeriodeNotation& Xi() const;
};
