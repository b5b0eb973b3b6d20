#include <gtest/gtest.h>

#include "foundation/FichiersUtilisateursBase.h"

namespace FichiersUtilisateursBaseTest {

TEST(FichiersUtilisateursBase, Chemins) {
  using namespace FichiersUtilisateursBase;
  EXPECT_EQ(MasqueFichiersUtilisateurs(u"/bases/Collège.vml"), u"/bases/Collège/UTILISATEURS/*.*");
  EXPECT_EQ(MasqueFichiersUtilisateurs(u"C:\\Bases\\ Ma base .v2.vml"), u"C:/Bases/Ma base .v2/UTILISATEURS/*.*");
  EXPECT_EQ(FichierParametresUtilisateur(u"/bases/Collège.vml", 3, 42),
            u"/bases/Collège/UTILISATEURS/03_0000002A.util");
  EXPECT_EQ(FichierImpressionUtilisateur(u"/bases/b", 0xAB, 0xDEADBEEF), u"/bases/b/UTILISATEURS/AB_DEADBEEF.imp");
}

}  // namespace FichiersUtilisateursBaseTest
