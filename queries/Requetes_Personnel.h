#pragma once
// TRequetesPersonnel: holds the classes, the groups, the
// staff members' links to resources and the group queries for the domain
// layer; no operation of its own. Main thread only.
#include "datacore/RequetesXi.h"

class TXiClasse;
class TXiGroupe;
class TXiRelationPersonnelRessource;
class TRequetesGroupeVlm;

class TRequetesPersonnel : public TRequetesXi {
  MK_CLASSE(TRequetesPersonnel);

 public:
  TRequetesPersonnel(TXiClasse* AClasses, TXiGroupe* AGroupes,
                     TXiRelationPersonnelRessource* ARelationsPersonnelRessource, TRequetesGroupeVlm* ARequetesGroupe);

  TXiClasse* Classes() const { return FClasses; }
  TXiGroupe* Groupes() const { return FGroupes; }
  TXiRelationPersonnelRessource* RelationsPersonnelRessource() const { return FRelationsPersonnelRessource; }
  TRequetesGroupeVlm* RequetesGroupe() const { return FRequetesGroupe; }

 private:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TRequetesGroupeVlm* FRequetesGroupe;
};
