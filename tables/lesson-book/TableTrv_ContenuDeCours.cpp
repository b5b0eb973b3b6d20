#include "tables/lesson-book/TableTrv_ContenuDeCours.h"

#include "tables/common/CleIndex.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"

MK_DEFINIR_CLASSE(TXiContenuDeCours_Base, TXiClientServeur<TypeContenuDeCours>, nullptr)
MK_DEFINIR_CLASSE(TXiContenuDeCours, TXiContenuDeCours_Base, nullptr)

TXiContenuDeCours_Base::TXiContenuDeCours_Base(TXiCategorieCahierDeTexte* ACategories) : FCategories(ACategories) {
  FIndexCategorie = DeclarerIndex(false, {u"NumeroCategorie"});
}

void TXiContenuDeCours_Base::DeclarerReferences() {
  TXiClientServeur<TypeContenuDeCours>::DeclarerReferences();
  DeclarerReference(u"NumeroCategorie", FCategories, true);
}

TypeListeCardinal TXiContenuDeCours_Base::NumerosContenusDeCategorie(uint32_t ANumeroCategorie) {
  return ListeNumerosDeCle(FIndexCategorie, {ANumeroCategorie});
}

TXiContenuDeCours::TXiContenuDeCours(TXiCategorieCahierDeTexte* ACategories) : TXiContenuDeCours_Base(ACategories) {}
