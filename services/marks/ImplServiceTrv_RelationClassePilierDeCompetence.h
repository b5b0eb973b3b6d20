#pragma once
// The pillars a class works on, at which level. A new link gives every
// pupil of the class the pupil-pillar links its evaluated services call for;
// a deleted one takes away the pupils' links of that pillar and level and
// the class's evaluations of it, a former-year evaluation shared with
// another class keeping its links (only this class's pupils lose their
// results on it). Plain registration, mask 10. Main thread only.
#include "foundation/TypeEnsemble.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"

class TXiRelationClassePilierDeCompetence;

class TServiceRelationClassePilierDeCompetence final : public TServiceLocal,
                                                       public IServiceRelationClassePilierDeCompetence {
  MK_CLASSE(TServiceRelationClassePilierDeCompetence);

 public:
  TServiceRelationClassePilierDeCompetence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                           TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Class, pillar and level must exist (0 refused). The link and the
  // pupils' links are made in one transaction: a pupil's link refused
  // leaves neither the class's link nor the other pupils' links.
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
             uint32_t& ANumeroCree) override;
  // In one transaction: the link read (EExceptionArticleInexistant when
  // absent), the pupils' links, the current then the former-year
  // evaluations of the class for the pillar and level, then the link.
  void Supprimer(uint32_t ANumeroRelationClassePilierDeCompetence) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsClassePilierDeCompetence,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationClassePilierDeCompetence& Xi() const;
  // The pupils whose last class of the year is the class.
  TypeEnsembleCardinal ElevesDeClasse(uint32_t ANumeroClasse) const;
  void SupprimerEvaluationsCourantes(const TypeRelationClassePilierDeCompetence& ARelation);
  void SupprimerEvaluationsHistoriques(const TypeRelationClassePilierDeCompetence& ARelation);
};
