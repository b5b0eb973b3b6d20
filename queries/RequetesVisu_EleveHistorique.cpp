#include "queries/RequetesVisu_EleveHistorique.h"

#include "tables/people/TableTrv_EleveHistorique.h"

MK_DEFINIR_CLASSE(TRequetesVisuEleveHistorique, TRequetesVisu, nullptr)

TRequetesVisuEleveHistorique::TRequetesVisuEleveHistorique(TXiEleveHistorique* AElevesHistorique)
    : FElevesHistorique(AElevesHistorique) {}

Chaine TRequetesVisuEleveHistorique::NomSelonMode(const TypeEleveHistorique& AEleve, TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomEleveHistoriqueSelonMode(AEleve.Nom, AEleve.Prenom, AMode);
}
