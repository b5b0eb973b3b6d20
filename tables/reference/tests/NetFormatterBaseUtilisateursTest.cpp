#include <gtest/gtest.h>

#include "tables/users/NetFormatterBaseUtilisateurs.h"

namespace NetFormatterBaseUtilisateursTest {

TEST(NetFormatterBaseUtilisateurs, SignatureEtProduit) {
  const uint16_t cas[][2] = {{0x0155, 1}, {0x0000, 0}, {0x0B50, 0}, {0x5501, 0}};
  for (const auto& c : cas)
    EXPECT_EQ(TNetFormatterBaseUtilisateurs::Accepte(c[0], u".profils", nullptr), c[1] == 1) << c[0];
  EXPECT_EQ(TNetFormatterBaseUtilisateurs::cSignature, 341);
  EXPECT_EQ(TNetFormatterBaseUtilisateurs::GetProduit(), PMK_BASEUTILISATEUR);
}

TEST(NetFormatterBaseUtilisateurs, RegistreDeLaBaseDesUtilisateurs) {
  const IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassBaseUtilisateurs());
  ASSERT_NE(liste->GetClasseCourante(), nullptr);
  EXPECT_EQ(liste->GetClasseCourante()->Classe(), TNetFormatterBaseUtilisateurs::StaticClass());
  EXPECT_EQ(liste->GetClasseCourante()->GetProduit(), PMK_BASEUTILISATEUR);
}

}  // namespace NetFormatterBaseUtilisateursTest
