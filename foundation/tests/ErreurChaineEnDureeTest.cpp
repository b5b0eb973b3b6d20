#include "foundation/ErreurChaineEnDuree.h"

#include <gtest/gtest.h>

#include "foundation/ExceptionResultat.h"

namespace ErreurChaineEnDureeTest {

namespace {

TEST(ErreurChaineEnDuree, UneErreurAvecSonMessage) {
  const IPtr<TErreurChaineEnDuree> erreur = TErreurChaineEnDuree::Creer(u"1h70", u"Minutes invalides.");
  EXPECT_EQ(erreur->GetMessage(), u"Impossible de convertir en durée la chaîne \"1h70\". Minutes invalides.");
  const IPtr<IResultat> resultat = Supports<IResultat>(IPtr<IErreur>(erreur));
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(resultat->EstAnnulation());
  EXPECT_EQ(TErreurChaineEnDuree::Creer(u"x", u"")->GetMessage(),
            u"Impossible de convertir en durée la chaîne \"x\".");
}

TEST(ErreurChaineEnDuree, SeLeveCommeUneErreur) {
  const IPtr<TErreurChaineEnDuree> erreur = TErreurChaineEnDuree::Creer(u"abc", u"");
  try {
    erreur->Lever();
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), erreur->GetMessage());
  }
}

}  // namespace

}  // namespace ErreurChaineEnDureeTest
