#include "platform/ErreursCalcul.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>

namespace ErreursCalculTest {

namespace {

TEST(ErreursCalcul, ClassesEtMessages) {
  struct Cas {
    std::function<void()> lever;
    TClass classe;
    TClass famille;
    const char16_t* message;
  };
  const Cas cas[] = {
      {LeverDivisionEntiereParZero, EDivByZero::StaticClass(), EIntError::StaticClass(),
       u"Division par zéro"},
      {LeverDebordementEntier, EIntOverflow::StaticClass(), EIntError::StaticClass(),
       u"Débordement d'entier"},
      {LeverOperationFlottanteIncorrecte, EInvalidOp::StaticClass(), EMathError::StaticClass(),
       u"Opération en virgule flottante incorrecte"},
      {LeverDivisionFlottanteParZero, EZeroDivide::StaticClass(), EMathError::StaticClass(),
       u"Division en virgule flottante par zéro"},
  };
  for (const auto& c : cas) {
    try {
      c.lever();
      FAIL() << "rien n'a été levé";
    } catch (const Exception& e) {
      EXPECT_EQ(e.ClassType(), c.classe);
      EXPECT_TRUE(e.InheritsFrom(c.famille));
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(ErreursCalcul, ConversionsVerifiees) {
  EXPECT_EQ(ConvertirEnSingleVerifie(0.25L), 0.25f);
  EXPECT_EQ(ConvertirEnSingleVerifie(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
  EXPECT_EQ(ConvertirEnSingleVerifie(std::numeric_limits<float>::denorm_min()),
            std::numeric_limits<float>::denorm_min());  // exact: no underflow
  EXPECT_EQ(ConvertirEnSingleVerifie(-std::numeric_limits<long double>::infinity()),
            -std::numeric_limits<float>::infinity());
  EXPECT_THROW(ConvertirEnSingleVerifie(4e38L), EOverflow);
  EXPECT_THROW(ConvertirEnSingleVerifie(-1e-46L), EUnderflow);
  try {
    ConvertirEnDoubleVerifie(1e-4000L);
    FAIL() << "sous-dépassement accepté";
  } catch (const EUnderflow& e) {
    EXPECT_EQ(e.Message(), u"Dépassement inférieur en virgule flottante");
  }
  EXPECT_EQ(ConvertirEnDoubleVerifie(1e300L), 1e300);
  EXPECT_TRUE(std::isnan(ConvertirEnDoubleVerifie(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(ErreursCalcul, EnvironnementDeLAppelantRendu) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_INEXACT);
  EXPECT_THROW(ConvertirEnSingleVerifie(1e39L), EOverflow);
  EXPECT_TRUE(std::fetestexcept(FE_INEXACT));
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW));
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace

}  // namespace ErreursCalculTest
