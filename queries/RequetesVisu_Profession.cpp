#include "queries/RequetesVisu_Profession.h"

MK_DEFINIR_CLASSE(TRequetesVisuProfession, TRequetesVisu, nullptr)

TRequetesVisuProfession::TRequetesVisuProfession(TXiProfession* AProfessions) : FProfessions(AProfessions) {}
