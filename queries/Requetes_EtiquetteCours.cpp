#include "queries/Requetes_EtiquetteCours.h"

MK_DEFINIR_CLASSE(TRequetesEtiquetteCours, TRequetesXi, nullptr)

TRequetesEtiquetteCours::TRequetesEtiquetteCours(TXiEtiquetteCours* AEtiquettesCours, TXiCours* ACours,
                                                 TRequetesSubstituts* ARequetesSubstituts)
    : FEtiquettesCours(AEtiquettesCours), FCours(ACours), FRequetesSubstituts(ARequetesSubstituts) {}
