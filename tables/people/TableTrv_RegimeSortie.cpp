#include "tables/people/TableTrv_RegimeSortie.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiRegimeSortie_Base, TXiClientServeur<TypeRegimeSortie>, nullptr)
MK_DEFINIR_CLASSE(TXiRegimeSortie, TXiRegimeSortie_Base, nullptr)

namespace {

class TEtatTransactionXiRegimeSortie : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroRegimeSortieVide = 0;
};

}  // namespace

TXiRegimeSortie_Base::TXiRegimeSortie_Base() { FIndexCode = DeclarerIndex(true, {u"Code"}); }

TXiRegimeSortie::TXiRegimeSortie() : FNumeroRegimeSortieVide(0) {}

TEtatTransactionXi* TXiRegimeSortie::CreerEtat() const { return new TEtatTransactionXiRegimeSortie(); }

void TXiRegimeSortie::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiRegimeSortie_Base::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiRegimeSortie&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroRegimeSortieVide = FNumeroRegimeSortieVide;
  else
    FNumeroRegimeSortieVide = etat.FNumeroRegimeSortieVide;
}

// Number 0 designates no row: it is never the reserved one, even while
// nothing is reserved.
bool TXiRegimeSortie::EstModifiable(uint32_t ANumero) {
  return FNumeroRegimeSortieVide == 0 || ANumero != FNumeroRegimeSortieVide;
}

bool TXiRegimeSortie::EstSupprimable(uint32_t ANumero) {
  return FNumeroRegimeSortieVide == 0 || ANumero != FNumeroRegimeSortieVide;
}

void TXiRegimeSortie::Vider() {
  TXiRegimeSortie_Base::Vider();
  FNumeroRegimeSortieVide = 0;
}

uint32_t TXiRegimeSortie::NumeroRegimeSortieDeCode(const Chaine& ACode) { return NumeroDeCle(FIndexCode, {ACode}); }
