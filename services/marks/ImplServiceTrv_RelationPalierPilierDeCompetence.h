#pragma once
// The competence pillars of a level of the common base, with their flags,
// their order within the level and their references; the import of the
// competence reference makes its changes through it. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"

class TXiRelationPalierPilierDeCompetence;

class TServiceRelationPalierPilierDeCompetence final : public TServiceLocal,
                                                       public IServiceRelationPalierPilierDeCompetence {
  MK_CLASSE(TServiceRelationPalierPilierDeCompetence);

 public:
  TServiceRelationPalierPilierDeCompetence(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the ten values, no check of ours.
  void Creer(uint32_t ANumeroPalier, uint32_t ANumeroPilierDeCompetence, bool ALectureSeule, bool AAvecSousItems,
             bool AAvecValidationDomaine, const Chaine& AReferenceBO, bool ADepuisXML, const Chaine& AIdLPC,
             const Chaine& ACodeNOTANET, int32_t AOrdreDansPalier, uint32_t& ANumeroCree) override;
  // In one transaction; switched off, the pillar's sub-items at the level
  // go first, one by one through their service.
  void ModifierAvecSousItems(uint32_t ANumeroRelationPalierPilierDeCompetence, bool AAvecSousItems) override;
  void ModifierAvecValidationDomaine(uint32_t ANumeroRelationPalierPilierDeCompetence,
                                     bool AAvecValidationDomaine) override;
  MK_OPERATIONS_GENEREES(TServiceRelationPalierPilierDeCompetence);
  // In one transaction, the two orders exchanged without the level's
  // unique index on orders ever seeing two alike.
  void EchangerOrdreDansPalier(uint32_t ANumeroRelationA, uint32_t ANumeroRelationB) override;
  // The sub-items of the built-in pillar "INFCOM" read again from the
  // competence reference file by the base's importer; no transaction.
  void RechargerSousItemsDepuisXML() override;
  // In one transaction: the classes' links of the pillar at the level (one
  // that cannot go is left), the pillar's elements at the level (one that
  // cannot go undoes everything), then the link.
  void Supprimer(uint32_t ANumeroRelationPalierPilierDeCompetence) override;
  // The caller's row written whole under the stored ident, no guard; the
  // caller's record is left as it was.
  void Modifier(uint32_t ANumeroRelationPalierPilierDeCompetence,
                TypeRelationPalierPilierDeCompetence& ARelationPalierPilierDeCompetence) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationPalierPilierDeCompetence& Xi() const;
};
