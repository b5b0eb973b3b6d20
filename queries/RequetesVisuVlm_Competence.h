#pragma once
// TRequetesVisuCompetence: the texts of the competence framework as the
// pages show them: acquisition levels, stages (paliers), pillars, elements,
// competences and sub-items with their codes, and pupils' observations on
// pillars. The tables, block and queries are the base object's (not owned).
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiElementPilierDeCompetence;
class TXiCompetence;
class TXiSousItem;
class TXiRelationClassePilierDeCompetence;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationEleveCompetence;
class TXiRelationRessourceEleve;
class TXiEleve;
class TXiInfosBrevetEleve;
class TParametresBrevet;
class TRequetesVisuServiceNotation;

class TRequetesVisuCompetence : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuCompetence);

 public:
  TRequetesVisuCompetence(TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPalier* APaliers,
                          TXiPilierDeCompetence* APiliers, TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier,
                          TXiElementPilierDeCompetence* AElementsPilier, TXiCompetence* ACompetences,
                          TXiSousItem* ASousItems, TXiRelationClassePilierDeCompetence* ARelationsClassePilier,
                          TXiRelationElevePilierDeCompetence* ARelationsElevePilier,
                          TXiRelationEleveElementPilier* ARelationsEleveElementPilier,
                          TXiRelationEleveCompetence* ARelationsEleveCompetence,
                          TXiRelationRessourceEleve* ARelationsRessourceEleve, TXiEleve* AEleves,
                          TXiInfosBrevetEleve* AInfosBrevetEleve, TParametresBrevet* AParametresBrevet,
                          TRequetesVisuServiceNotation* ARequetesVisuServiceNotation);

  // "Aucune évaluation" for level 0 with AAucune; the level's label when a
  // level is given; else empty.
  Chaine LibelleNiveauDAcquisition(uint32_t ANumeroNiveau, bool AAucune) const;
  // With AEquivalence, the stage's European equivalence, or its Libelle when
  // that is empty; without it the Libelle.
  Chaine LibellePalier(uint32_t ANumeroPalier, bool AEquivalence) const;
  Chaine EquivalencePalier(uint32_t ANumeroPalier) const;
  Chaine LibellePilier(uint32_t ANumeroPilier) const;
  // "Les principaux éléments de mathématiques" for the pillar "MATH" at the
  // stages "P1" and "P2"; LibellePilier otherwise.
  Chaine LibellePilierSelonPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier) const;
  Chaine LibelleElementPilier(uint32_t ANumeroElement) const;
  // The pillar's letter, then "<element Ordre>.<competence Ordre>"; empty
  // when the competence or its element does not exist.
  Chaine CodeCompetence(uint32_t ANumeroCompetence) const;
  Chaine LibelleCompetence(uint32_t ANumeroCompetence) const;
  // Code, one space, label; empty when the competence does not exist.
  Chaine CodeEtLibelleCompetence(uint32_t ANumeroCompetence) const;
  // The sub-item's own Code for a sub-item of the pillar "INFCOM" at the
  // stages "P2" to "P4"; otherwise the pillar's letter, then "<element
  // Ordre>.<competence Ordre>.<sub-item Ordre>". Empty when the sub-item,
  // or (outside the first case) its competence or element, does not exist.
  Chaine CodeSousItem(uint32_t ANumeroPalier, uint32_t ANumeroSousItem) const;
  Chaine LibelleSousItem(uint32_t ANumeroSousItem) const;
  // Code, one space, label; empty when the sub-item does not exist.
  Chaine CodeEtLibelleSousItem(uint32_t ANumeroPalier, uint32_t ANumeroSousItem) const;
  // The validation's Observation, each CR LF made one space with AUneLigne.
  Chaine ObservationPilierEleve(uint32_t ANumeroRelationElevePilier, bool AUneLigne) const;
  // "<pillar label at the stage>[ (<subject of the service>)] au <stage>":
  // the subject only for a modern-language pillar with a service, the
  // stage's equivalence for a modern-language pillar only. Empty unless
  // both the pillar and the stage are given.
  void LibellePilierAuPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier, uint32_t ANumeroService,
                             Chaine& ATexte) const;

 private:
  TXiNiveauDAcquisition* FNiveauxDAcquisition;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiRelationPalierPilierDeCompetence* FRelationsPalierPilier;
  TXiElementPilierDeCompetence* FElementsPilier;
  TXiCompetence* FCompetences;
  TXiSousItem* FSousItems;
  TXiRelationClassePilierDeCompetence* FRelationsClassePilier;
  TXiRelationElevePilierDeCompetence* FRelationsElevePilier;
  TXiRelationEleveElementPilier* FRelationsEleveElementPilier;
  TXiRelationEleveCompetence* FRelationsEleveCompetence;
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TXiEleve* FEleves;
  TXiInfosBrevetEleve* FInfosBrevetEleve;
  TParametresBrevet* FParametresBrevet;
  TRequetesVisuServiceNotation* FRequetesVisuServiceNotation;
};
