#pragma once
// A pupil's distinction (mention) and comment for a marking period. Plain
// registration, mask 10. The array deletion counts its successes. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"

class TXiRelationPeriodeNotationEleve;

class TServiceRelationPeriodeNotationEleve final : public TServiceLocal, public IServiceRelationPeriodeNotationEleve {
  MK_CLASSE(TServiceRelationPeriodeNotationEleve);

 public:
  TServiceRelationPeriodeNotationEleve(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The row as given (the table checks its references and its key).
  void CreerSurModele(TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve, uint32_t& ANumeroCree) override;
  // The pupil, the period and the distinction must exist (0 refused).
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroMention,
             uint32_t& ANumeroCree) override;
  // The new period, or distinction, must exist (0 refused).
  void ModifierPeriodeNotation(uint32_t ANumeroRelationPeriodeNotationEleve, uint32_t ANumeroPeriodeNotation) override;
  void ModifierMention(uint32_t ANumeroRelationPeriodeNotationEleve, uint32_t ANumeroMention) override;
  MK_OPERATIONS_GENEREES(TServiceRelationPeriodeNotationEleve);
  // The link must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationPeriodeNotationEleve& Xi() const;
};
