#pragma once
// TRequetesPartiesDeClasse: whether two class parts may not be taught at the
// same time: parts of one variable-size groups partition, parts gathered in
// one group, or parts whose courses overlap. Reads the tables at each call
// and keeps nothing. The tables and queries are the base object's (not
// owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeEnsemble.h"

class TXiRelationGroupeComposante;
class TXiRelationCoursRessource;
class TXiCours;
class TXiPartieDeClasse;
class TRequetesCoursDeRessource;

class TRequetesPartiesDeClasse : public TRequetesXi {
  MK_CLASSE(TRequetesPartiesDeClasse);

 public:
  TRequetesPartiesDeClasse(TXiRelationGroupeComposante* ARelationsGroupeComposante,
                           TXiRelationCoursRessource* ARelationsCoursRessource, TXiCours* ACours,
                           TXiPartieDeClasse* APartiesDeClasse, TRequetesCoursDeRessource* ARequetesCoursDeRessource);

  // AMemePartition: APartie1 is a variable-size groups part and APartie2
  // another part of its partition; AGroupes: the groups holding both parts;
  // ACours: the courses of APartie2 (ordinary teaching, all weeks) that also
  // occupy APartie1 (every one with ATous, else the first, searched only
  // when the parts are not already incompatible). False for a part with
  // itself.
  bool PartiesIncompatibles(uint32_t APartie1, uint32_t APartie2, bool ATous, bool& AMemePartition,
                            TypeEnsembleCardinal& AGroupes, TypeEnsembleCardinal& ACours);
  // PartiesIncompatibles without ATous; AAvecCours when a course was found.
  bool PartiesEnConflit(uint32_t APartie1, uint32_t APartie2, bool& AMemePartition, bool& AAvecCours);

 private:
  // The link's course takes up APartie at its places and weeks.
  bool RelationOccupePartie(uint32_t ARelation, uint32_t APartie);

  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiCours* FCours;
  TXiPartieDeClasse* FPartiesDeClasse;
  TRequetesCoursDeRessource* FRequetesCoursDeRessource;
};
