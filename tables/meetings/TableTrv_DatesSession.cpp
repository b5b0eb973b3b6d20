#include "tables/meetings/TableTrv_DatesSession.h"

#include "tables/common/CleIndex.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

MK_DEFINIR_CLASSE(TXiDatesSession_Base, TXiClientServeur<TypeDatesSession>, nullptr)
MK_DEFINIR_CLASSE(TXiDatesSession, TXiDatesSession_Base, nullptr)

TXiDatesSession_Base::TXiDatesSession_Base(TXiSessionDeStage* ASessions) : FSessions(ASessions) {
  FIndexSessionDebut = DeclarerIndex(false, {u"NumeroSession", u"DateDebut"});
}

void TXiDatesSession_Base::DeclarerReferences() {
  TXiClientServeur<TypeDatesSession>::DeclarerReferences();
  DeclarerReference(u"NumeroSession", FSessions, false);
}

TCardinalDynArray TXiDatesSession_Base::NumerosDatesDeSession(uint32_t ANumeroSession) {
  return TableauNumerosDeCle(FIndexSessionDebut, {ANumeroSession});
}

TXiDatesSession::TXiDatesSession(TXiSessionDeStage* ASessions) : TXiDatesSession_Base(ASessions) {}
