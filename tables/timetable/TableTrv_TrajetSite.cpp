#include "tables/timetable/TableTrv_TrajetSite.h"

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Site.h"

MK_DEFINIR_CLASSE(TXiTrajetSite_Base, TXiClientServeur<TypeTrajetSite>, nullptr)
MK_DEFINIR_CLASSE(TXiTrajetSite, TXiTrajetSite_Base, nullptr)

TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite* ASites) : FSites(ASites) {
  FIndexSiteASiteB = DeclarerIndex(true, {u"NumeroSiteA", u"NumeroSiteB"});
  FIndexSiteBSiteA = DeclarerIndex(false, {u"NumeroSiteB", u"NumeroSiteA"});
}

void TXiTrajetSite_Base::DeclarerReferences() {
  TXiClientServeur<TypeTrajetSite>::DeclarerReferences();
  DeclarerReference(u"NumeroSiteA", FSites, false);
  DeclarerReference(u"NumeroSiteB", FSites, false);
}

TXiTrajetSite::TXiTrajetSite(TXiSite* ASites) : TXiTrajetSite_Base(ASites) {}

TypeListeCardinal TXiTrajetSite::NumerosTrajetsDeSiteA(uint32_t ASite) {
  return ListeNumerosDeCle(FIndexSiteASiteB, {ASite});
}

TypeListeCardinal TXiTrajetSite::NumerosTrajetsDeSiteB(uint32_t ASite) {
  return ListeNumerosDeCle(FIndexSiteBSiteA, {ASite});
}
