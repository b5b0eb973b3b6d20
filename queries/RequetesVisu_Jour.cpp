#include "queries/RequetesVisu_Jour.h"

MK_DEFINIR_CLASSE(TRequetesVisuJour, TRequetesVisu, nullptr)

TRequetesVisuJour::TRequetesVisuJour(TParametresGrille* AGrille) : FGrille(AGrille) {}
