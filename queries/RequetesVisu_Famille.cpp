#include "queries/RequetesVisu_Famille.h"

MK_DEFINIR_CLASSE(TRequetesVisuFamille, TRequetesVisu, nullptr)

TRequetesVisuFamille::TRequetesVisuFamille(TXiFamille* AFamilles, TXiRelationFamille* ARelationsFamille,
                                           TXiSousFamille* ASousFamilles)
    : FFamilles(AFamilles), FRelationsFamille(ARelationsFamille), FSousFamilles(ASousFamilles) {}
