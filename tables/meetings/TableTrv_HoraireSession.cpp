#include "tables/meetings/TableTrv_HoraireSession.h"

#include "tables/common/CleIndex.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CLASSE(TXiHoraireSession_Base, TXiClientServeur<TypeHoraireSession>, nullptr)
MK_DEFINIR_CLASSE(TXiHoraireSession, TXiHoraireSession_Base, nullptr)

TXiHoraireSession_Base::TXiHoraireSession_Base(TXiSessionConseil* ASessions) : FSessions(ASessions) {
  FIndexSessionPlacePosition = DeclarerIndex(true, {u"NumeroSession", u"PlaceDansJour", u"PositionPlage"});
}

void TXiHoraireSession_Base::DeclarerReferences() {
  TXiClientServeur<TypeHoraireSession>::DeclarerReferences();
  DeclarerReference(u"NumeroSession", FSessions, false);
}

TypeListeCardinal TXiHoraireSession_Base::NumerosHorairesDeSession(uint32_t ANumeroSession) {
  return ListeNumerosDeCle(FIndexSessionPlacePosition, {ANumeroSession});
}

TXiHoraireSession::TXiHoraireSession(TXiSessionConseil* ASessions) : TXiHoraireSession_Base(ASessions) {}

void TXiHoraireSession::InitialiserArticle(TypeHoraireSession& AArticle) {
  TXiHoraireSession_Base::InitialiserArticle(AArticle);
  AArticle.AffichageHeure[static_cast<uint8_t>(TypeSortie::Ecran)] = true;
  AArticle.AffichageHeure[static_cast<uint8_t>(TypeSortie::Imprimante)] = true;
}
