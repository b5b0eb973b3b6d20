#include "tables/structure/TableTrv_Calendrier.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiCalendrier_Base, TXiClientServeur<TypeCalendrier>, nullptr)
MK_DEFINIR_CLASSE(TXiCalendrier, TXiCalendrier_Base, nullptr)

TXiCalendrier_Base::TXiCalendrier_Base() {
  FIndexModeleCalendrierLibelle = DeclarerIndex(false, {u"ModeleCalendrier", u"Libelle"});
  FIndexRang = DeclarerIndex(true, {u"Rang"});
}

TXiCalendrier::TXiCalendrier() = default;

bool TXiCalendrier::EstNonVide() const { return NbArticles() > 0; }

uint32_t TXiCalendrier::NumeroCalendrierParDefaut() { return FIndexRang->NumeroDeRang(1); }

uint32_t TXiCalendrier::NumeroPremierCalendrierAutreQue(uint32_t ANumeroCalendrier) {
  const uint32_t premier = FIndexRang->NumeroDeRang(1);
  // Ranks are unique: only the first may be the one to skip.
  return premier != ANumeroCalendrier ? premier : FIndexRang->NumeroDeRang(2);
}

uint32_t TXiCalendrier::RangDeCalendrier(uint32_t ANumeroCalendrier) const {
  if (!ArticleExiste(ANumeroCalendrier)) return 0;
  return static_cast<const TypeCalendrier*>(RecordDeNumero(ANumeroCalendrier))->Rang;
}

uint32_t TXiCalendrier::NumeroCalendrierDePosition(int32_t APosition) { return FIndexRang->NumeroDeRang(APosition); }

uint32_t TXiCalendrier::NumeroCalendrierUniqueDeModele(TypeModeleCalendrier AModele) {
  if (NbArticlesDeCle(FIndexModeleCalendrierLibelle, {AModele}) != 1) return 0;
  return NumeroDeCle(FIndexModeleCalendrierLibelle, {AModele});
}
