#include "queries/RequetesVisu_Profils.h"

MK_DEFINIR_CLASSE(TRequetesVisuProfils, TRequetesVisu, nullptr)

TRequetesVisuProfils::TRequetesVisuProfils(TXiAutorisationProfesseur* AAutorisationsProfesseur)
    : FAutorisationsProfesseur(AAutorisationsProfesseur) {}
