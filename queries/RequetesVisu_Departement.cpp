#include "queries/RequetesVisu_Departement.h"

MK_DEFINIR_CLASSE(TRequetesVisuDepartement, TRequetesVisu, nullptr)

TRequetesVisuDepartement::TRequetesVisuDepartement(TXiDepartement* ADepartements) : FDepartements(ADepartements) {}
