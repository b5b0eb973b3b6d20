#include "queries/RequetesVisu_Metier.h"

MK_DEFINIR_CLASSE(TRequetesVisuMetier, TRequetesVisu, nullptr)

TRequetesVisuMetier::TRequetesVisuMetier(TXiMetier* AMetiers) : FMetiers(AMetiers) {}
