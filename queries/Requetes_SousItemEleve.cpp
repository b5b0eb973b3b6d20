#include "queries/Requetes_SousItemEleve.h"

MK_DEFINIR_CLASSE(TRequetesSousItemEleve, TRequetesXi, nullptr)

TRequetesSousItemEleve::TRequetesSousItemEleve(TXiRelationEleveSousItem* ARelationsEleveSousItem,
                                               TXiSousItem* ASousItems, TXiCompetence* ACompetences,
                                               TXiElementPilierDeCompetence* AElementsPilier)
    : FRelationsEleveSousItem(ARelationsEleveSousItem),
      FSousItems(ASousItems),
      FCompetences(ACompetences),
      FElementsPilier(AElementsPilier) {}

int32_t TRequetesSousItemEleve::GetCompteur(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= cNombreCompteurs) return 0;
  return FCompteurs[static_cast<size_t>(AIndex)];
}

void TRequetesSousItemEleve::SetCompteur(int32_t AIndex, int32_t AValeur) {
  if (AIndex < 0 || AIndex >= cNombreCompteurs) return;
  FCompteurs[static_cast<size_t>(AIndex)] = AValeur;
}
