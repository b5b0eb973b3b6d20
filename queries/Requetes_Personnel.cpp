#include "queries/Requetes_Personnel.h"

MK_DEFINIR_CLASSE(TRequetesPersonnel, TRequetesXi, nullptr)

TRequetesPersonnel::TRequetesPersonnel(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                       TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                       TRequetesGroupeVlm* ARequetesGroupe)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FRelationsPersonnelRessource(ARelationsPersonnelRessource),
      FRequetesGroupe(ARequetesGroupe) {}
