#include "queries/RequetesVisu_Situation.h"

MK_DEFINIR_CLASSE(TRequetesVisuSituation, TRequetesVisu, nullptr)

TRequetesVisuSituation::TRequetesVisuSituation(TXiSituation* ASituations) : FSituations(ASituations) {}
