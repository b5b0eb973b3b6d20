#include "queries/RequetesVisu_AuthentifiantResponsable.h"

MK_DEFINIR_CLASSE(TRequetesVisuAuthentifiantResponsable, TRequetesVisuAuthentifiant, nullptr)

TRequetesVisuAuthentifiantResponsable::TRequetesVisuAuthentifiantResponsable(
    TRequetesAuthentifiantResponsable* ARequetesAuthentifiantResponsable)
    : FRequetesAuthentifiantResponsable(ARequetesAuthentifiantResponsable) {}
