// The labels of the dish kinds.
#include "tables/communication/Type_GenrePlat.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace Type_GenrePlatTest {

TEST(Type_GenrePlat, Libelles) {
  using P = TypeGenrePlat;
  const struct {
    TypeGenrePlat Plat;
    const char16_t* Libelle;
  } cas[] = {{P::Entree, u"Entrée"},  {P::PlatPrincipal, u"Plat principal"}, {P::Accompagnement, u"Accompagnement"},
             {P::Boisson, u"Boisson"}, {P::Dessert, u"Dessert"},              {P::Fromage, u"Fromage"}};
  for (const auto& c : cas) EXPECT_EQ(LibelleGenrePlat(c.Plat), c.Libelle) << static_cast<int>(c.Plat);
  EXPECT_THROW(LibelleGenrePlat(static_cast<TypeGenrePlat>(6)), ERangeError);
}

}  // namespace Type_GenrePlatTest
