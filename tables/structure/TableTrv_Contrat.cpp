#include "tables/structure/TableTrv_Contrat.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiContrat_Base, TXiClientServeur<TypeContrat>, nullptr)
MK_DEFINIR_CLASSE(TXiContrat, TXiContrat_Base, nullptr)

namespace {

class TEtatTransactionXiContrat : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroContratVide = 0;
};

}  // namespace

TXiContrat_Base::TXiContrat_Base() { FIndexCode = DeclarerIndex(true, {u"Code"}); }

TXiContrat::TXiContrat() = default;

TEtatTransactionXi* TXiContrat::CreerEtat() const { return new TEtatTransactionXiContrat(); }

void TXiContrat::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiContrat_Base::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiContrat&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroContratVide = FNumeroContratVide;
  else
    FNumeroContratVide = etat.FNumeroContratVide;
}

bool TXiContrat::EstSupprimable(uint32_t ANumero) { return ANumero != FNumeroContratVide; }

void TXiContrat::Vider() {
  TXiContrat_Base::Vider();
  FNumeroContratVide = 0;
}

uint32_t TXiContrat::NumeroContratDeCode(const Chaine& ACode) { return NumeroDeCle(FIndexCode, {ACode}); }
