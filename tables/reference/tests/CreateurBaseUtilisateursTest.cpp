#include <gtest/gtest.h>

#include "platform/Texte.h"
#include "tables/users/NetFormatterBaseUtilisateurs.h"
#include "tables/reference/tests/BaseUtilisateursEssai.h"

namespace CreateurBaseUtilisateursTest {

using namespace Type_ProduitMorvaneKelsa;

TEST(CreateurBaseUtilisateurs, CreeLeCoupleDeLaBaseDesUtilisateurs) {
  IPtr<TCreateurBaseUtilisateurs> instanciateur(new TCreateurBaseUtilisateurs());
  TBaseXiUtilisateurs* baseXi = nullptr;
  TNetBaseUtilisateurs* base = nullptr;
  instanciateur->CreerBase(3, nullptr, baseXi, base);
  ASSERT_NE(baseXi, nullptr);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(baseXi->NumeroBase(), 3);
  EXPECT_EQ(base->GetNumeroBase(), 3u);
  EXPECT_EQ(base->GetBaseXi(), baseXi);
  EXPECT_EQ(base->GetBaseUtilisateurs(), baseXi);
  EXPECT_TRUE(baseXi->ProfilsServeur()->CopieProfilCourant());
  EXPECT_EQ(VersUtf8(NumerosVersionEnChaine(base->GetVersionProgramme(), u".", 0)), "3.0.1.1");
  EXPECT_EQ(VersUtf8(base->GetVersionProgramme().NomApplication), "VIRAMEL");
  EXPECT_EQ(VersUtf8(base->GetExtension()), ".profils");
  EXPECT_EQ(base->NbFichiers(), 1);
  ASSERT_TRUE(base->GetListeNetFormatterClass());
  EXPECT_EQ(base->GetListeNetFormatterClass()->GetClasseCourante()->Classe(),
            TNetFormatterBaseUtilisateurs::StaticClass());
  delete base;
  delete baseXi;
}

}  // namespace CreateurBaseUtilisateursTest
