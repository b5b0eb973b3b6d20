#include "queries/Requetes_ModificationRessource.h"

MK_DEFINIR_CLASSE(TRequetesModificationRessource, TRequetesXi, nullptr)

TRequetesModificationRessource::TRequetesModificationRessource(TXiModificationRessource* AModifications,
                                                               TXiRelationRessourceEleve* ARelationsRessourceEleve,
                                                               TRequetesRessource* ARequetesRessource)
    : FModifications(AModifications),
      FRelationsRessourceEleve(ARelationsRessourceEleve),
      FRequetesRessource(ARequetesRessource) {}
