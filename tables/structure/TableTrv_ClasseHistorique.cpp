#include "tables/structure/TableTrv_ClasseHistorique.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_DEFINIR_CLASSE(TXiClasseHistorique_Base, TXiClientServeur<TypeClasseHistorique>, nullptr)
MK_DEFINIR_CLASSE(TXiClasseHistorique, TXiClasseHistorique_Base, nullptr)

TXiClasseHistorique_Base::TXiClasseHistorique_Base(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClasseHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TypeClasseHistorique>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
}

uint32_t TXiClasseHistorique_Base::NumeroDeNom(const Chaine& ANom, bool ASansAccents) {
  if (!ASansAccents) return NumeroDeCle(FIndexNom, {ANom});
  return NumeroSansAccents(FIndexNom, {ANom}, false);
}

TXiClasseHistorique::TXiClasseHistorique(TXiNiveau* ANiveaux) : TXiClasseHistorique_Base(ANiveaux) {}
