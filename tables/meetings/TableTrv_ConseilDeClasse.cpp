#include "tables/meetings/TableTrv_ConseilDeClasse.h"

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CLASSE(TXiConseilDeClasse_Base, TXiClientServeur<TypeConseilDeClasse>, nullptr)
MK_DEFINIR_CLASSE(TXiConseilDeClasse, TXiConseilDeClasse_Base, nullptr)

TXiConseilDeClasse_Base::TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions) {
  FIndexSessionCours = DeclarerIndex(false, {u"NumeroSession", u"NumeroCours"});
  FIndexCours = DeclarerIndex(true, {u"NumeroCours"});
  FIndexSessionExtrait = DeclarerIndex(false, {u"NumeroSession", u"!EstExtrait"});
}

void TXiConseilDeClasse_Base::DeclarerReferences() {
  TXiClientServeur<TypeConseilDeClasse>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroSession", FSessions, false);
}

uint32_t TXiConseilDeClasse_Base::NumeroConseilDeCours(uint32_t ANumeroCours) {
  return NumeroDeCle(FIndexCours, {ANumeroCours});
}

TXiConseilDeClasse::TXiConseilDeClasse(TXiCours* ACours, TXiSessionConseil* ASessions)
    : TXiConseilDeClasse_Base(ACours, ASessions) {}

void TXiConseilDeClasse::InitialiserArticle(TypeConseilDeClasse& AArticle) {
  TXiConseilDeClasse_Base::InitialiserArticle(AArticle);
  AArticle.EstExtrait = true;
  AArticle.CouleurConseil = cCouleurConseilParDefaut;
}

TypeListeCardinal TXiConseilDeClasse::NumerosConseilsDeSession(uint32_t ANumeroSession) {
  return ListeNumerosDeCle(FIndexSessionExtrait, {ANumeroSession});
}

uint32_t TXiConseilDeClasse::NumeroSessionDeConseil(uint32_t ANumero) {
  const TypeConseilDeClasse* conseil = RecordSiExiste(*this, ANumero);
  return conseil != nullptr ? conseil->NumeroSession : 0;
}
