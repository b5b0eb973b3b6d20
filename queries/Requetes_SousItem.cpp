#include "queries/Requetes_SousItem.h"

#include "datacore/IndexXi.h"
#include "platform/Format.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CLASSE(TRequetesSousItem, TRequetesXi, nullptr)

TRequetesSousItem::TRequetesSousItem(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiSousItem* ASousItems,
                                     TXiElementPilierDeCompetence* AElementsPilier, TXiCompetence* ACompetences)
    : FPaliers(APaliers),
      FPiliers(APiliers),
      FSousItems(ASousItems),
      FElementsPilier(AElementsPilier),
      FCompetences(ACompetences) {}

void TRequetesSousItem::CodeNouveauSousItem(uint32_t ANumeroPilier, Chaine& ACode) const {
  ACode.clear();
  const TypePilierDeCompetence* pilier = RecordSiExiste(*FPiliers, ANumeroPilier);
  if (pilier == nullptr) return;
  ACode = Format(u"%s.%d", {pilier->Code, FSousItems->DernierIdent() + 1});
}

void TRequetesSousItem::SousItemsDElement(uint32_t ANumeroElement, TypeListeCardinal& ASousItems) const {
  ASousItems.Vider();
  for (const uint32_t competence : FCompetences->NumerosCompetencesDElement(ANumeroElement))
    for (const uint32_t sousItem : FSousItems->NumerosSousItemsDeCompetence(competence)) ASousItems.Ajouter(sousItem);
}

void TRequetesSousItem::SousItemsDElementTries(uint32_t ANumeroElement, TypeListeCardinal& ASousItems) const {
  TypeListeCardinal sousItems;
  SousItemsDElement(ANumeroElement, sousItems);
  TDynArray<uint32_t> tries;
  FSousItems->FIndexOrdre->FiltrerEtTrierNumeros(sousItems.VersTableau(), tries, true);
  ASousItems.Assigner(tries);
}
