#include "queries/RequetesVisu_LienParente.h"

MK_DEFINIR_CLASSE(TRequetesVisuLienParente, TRequetesVisu, nullptr)

TRequetesVisuLienParente::TRequetesVisuLienParente(TXiLienParente* ALiensParente) : FLiensParente(ALiensParente) {}
