#include "platform/ErreursCalcul.h"

#include <cfenv>

#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(EIntError, Exception, nullptr)
MK_DEFINIR_CLASSE(EDivByZero, EIntError, nullptr)
MK_DEFINIR_CLASSE(EIntOverflow, EIntError, nullptr)
MK_DEFINIR_CLASSE(EMathError, Exception, nullptr)
MK_DEFINIR_CLASSE(EInvalidOp, EMathError, nullptr)
MK_DEFINIR_CLASSE(EZeroDivide, EMathError, nullptr)
MK_DEFINIR_CLASSE(EOverflow, EMathError, nullptr)
MK_DEFINIR_CLASSE(EUnderflow, EMathError, nullptr)

void LeverDivisionEntiereParZero() { throw EDivByZero(LoadResString(rsDivisionParZero)); }

void LeverDebordementEntier() { throw EIntOverflow(LoadResString(rsDebordementEntier)); }

void LeverOperationFlottanteIncorrecte() {
  throw EInvalidOp(LoadResString(rsOperationFlottanteIncorrecte));
}

void LeverDivisionFlottanteParZero() {
  throw EZeroDivide(LoadResString(rsDivisionFlottanteParZero));
}

namespace {

// Saves the caller's floating-point environment with its flags cleared and
// puts it back on every exit, so that a conversion sees only its own flags
// and leaves no trace in the caller's.
class TEnvironnementFlottantSauve {
 public:
  TEnvironnementFlottantSauve() { std::feholdexcept(&FEnvironnement); }
  ~TEnvironnementFlottantSauve() { std::fesetenv(&FEnvironnement); }
  TEnvironnementFlottantSauve(const TEnvironnementFlottantSauve&) = delete;
  TEnvironnementFlottantSauve& operator=(const TEnvironnementFlottantSauve&) = delete;

 private:
  std::fenv_t FEnvironnement;
};

void LeverSelonDrapeaux(int ADrapeaux) {
  if (ADrapeaux & FE_INVALID) LeverOperationFlottanteIncorrecte();
  if (ADrapeaux & FE_OVERFLOW) throw EOverflow(LoadResString(rsDebordementFlottant));
  if (ADrapeaux & FE_UNDERFLOW) throw EUnderflow(LoadResString(rsSousDebordementFlottant));
}

// The operand goes through a volatile so that the compiler neither folds the
// conversion at compile time nor moves it out of the watched stretch.
template <typename T>
T ConvertirVerifie(long double AValeur) {
  T resultat;
  int drapeaux;
  {
    TEnvironnementFlottantSauve sauve;
    volatile long double source = AValeur;
    volatile T cible = static_cast<T>(source);
    resultat = cible;
    drapeaux = std::fetestexcept(FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW);
  }
  LeverSelonDrapeaux(drapeaux);
  return resultat;
}

}  // namespace

float ConvertirEnSingleVerifie(long double AValeur) { return ConvertirVerifie<float>(AValeur); }

double ConvertirEnDoubleVerifie(long double AValeur) { return ConvertirVerifie<double>(AValeur); }
