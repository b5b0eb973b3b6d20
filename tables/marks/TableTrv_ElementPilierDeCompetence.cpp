#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"

MK_DEFINIR_CLASSE(TXiElementPilierDeCompetence_Base, TXiClientServeur<TypeElementPilierDeCompetence>, nullptr)
MK_DEFINIR_CLASSE(TXiElementPilierDeCompetence, TXiElementPilierDeCompetence_Base, nullptr)

TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base(TXiPalier* APaliers,
                                                                     TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
  FIndexPilierPalierOrdre = DeclarerIndex(true, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"Ordre"});
  FIndexPilier = DeclarerIndex(false, {u"NumeroPilierDeCompetence"});
  FIndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiElementPilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TypeElementPilierDeCompetence>::DeclarerReferences();
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiElementPilierDeCompetence_Base::NumeroElementDePilierPalierOrdre(uint32_t ANumeroPilier,
                                                                             uint32_t ANumeroPalier, int32_t AOrdre) {
  return NumeroDeCle(FIndexPilierPalierOrdre, {ANumeroPilier, ANumeroPalier, AOrdre});
}

TXiElementPilierDeCompetence::TXiElementPilierDeCompetence(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers)
    : TXiElementPilierDeCompetence_Base(APaliers, APiliers) {}

bool TXiElementPilierDeCompetence::EstModifiable(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  const uint32_t pilier = static_cast<const TypeElementPilierDeCompetence*>(RecordDeNumero(ANumero))->NumeroPilierDeCompetence;
  return FPiliers->EstModifiable(pilier);
}

bool TXiElementPilierDeCompetence::EstSupprimable(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  const uint32_t pilier = static_cast<const TypeElementPilierDeCompetence*>(RecordDeNumero(ANumero))->NumeroPilierDeCompetence;
  return FPiliers->EstSupprimable(pilier);
}

TCardinalDynArray TXiElementPilierDeCompetence::NumerosElements(uint32_t ANumeroPilier, uint32_t ANumeroPalier) {
  TypeListeCardinal elements;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexPilierPalierOrdre, {ANumeroPilier, ANumeroPalier, 0});
  TypeElementPilierDeCompetence element;
  while (ParcoursSuivantEtLire(parcours, element)) {
    if (element.NumeroPilierDeCompetence != ANumeroPilier || element.NumeroPalier != ANumeroPalier) break;
    elements.Ajouter(parcours.NumeroCourant);
  }
  return elements.VersTableau();
}

TCardinalDynArray TXiElementPilierDeCompetence::NumerosElementsDePalier(uint32_t ANumeroPalier) {
  return TableauNumerosDeCle(FIndexPalier, {ANumeroPalier});
}

TCardinalDynArray TXiElementPilierDeCompetence::NumerosElementsDePilier(uint32_t ANumeroPilier) {
  return TableauNumerosDeCle(FIndexPilier, {ANumeroPilier});
}
