#pragma once
// TRequetesContrat: whether a group's contract agrees with the contracts of
// the ministry divisions of its classes. The contract table keeps one
// reserved contract (the one it protects from deletion), which stands for
// "no agreed contract". The tables are the base object's (not owned). Main
// thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"

class TXiClasse;
class TXiContrat;
class TXiDivisionGEP;
class TXiGroupe;
class TXiRelationGroupeComposante;

class TRequetesContrat : public TRequetesXi {
  MK_CLASSE(TRequetesContrat);

 public:
  TRequetesContrat(TXiClasse* AClasses, TXiContrat* AContrats, TXiDivisionGEP* ADivisionsGEP, TXiGroupe* AGroupes,
                   TXiRelationGroupeComposante* ARelationsGroupeComposante);

  // AContrat receives the contract shared by the divisions of the group's
  // classes (the reserved contract when they disagree or one class has no
  // division); it is left as it was for a group that does not exist (False).
  // True when that contract is the group's, or, failing that, when the
  // shared contract is the contract of code "3" and neither it nor the
  // group's contract is the reserved one.
  bool EstContratDeGroupeValide(uint32_t ANumeroGroupe, uint32_t& AContrat) const;

 private:
  TXiClasse* FClasses;
  TXiContrat* FContrats;
  TXiDivisionGEP* FDivisionsGEP;
  TXiGroupe* FGroupes;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
};
