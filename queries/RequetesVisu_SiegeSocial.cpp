#include "queries/RequetesVisu_SiegeSocial.h"

MK_DEFINIR_CLASSE(TRequetesVisuSiegeSocial, TRequetesXi, nullptr)

TRequetesVisuSiegeSocial::TRequetesVisuSiegeSocial(TXiSiegeSocial* ASiegesSociaux,
                                                   TXiCompagnieAssurance* ACompagniesAssurance,
                                                   TRequetesVisuCoordonnees* ARequetesVisuCoordonnees)
    : FSiegesSociaux(ASiegesSociaux),
      FCompagniesAssurance(ACompagniesAssurance),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees) {}
