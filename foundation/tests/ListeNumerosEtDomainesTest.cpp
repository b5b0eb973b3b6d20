#include "foundation/ListeNumerosEtDomaines.h"

#include <gtest/gtest.h>

namespace ListeNumerosEtDomainesTest {

namespace {

TEST(ListeNumerosEtDomaines, CroissanceEtTableau) {
  TypeListeNumerosEtDomaines liste;
  TypeDomaine domaine;
  domaine.InclurePlage(2, 4);
  const int32_t capacites[] = {10, 10, 20, 30, 130, 130};
  const int32_t apres[] = {1, 10, 11, 21, 31, 130};
  int32_t ajoutes = 0;
  for (size_t i = 0; i < std::size(apres); ++i) {
    while (ajoutes < apres[i]) {
      liste.Ajouter(uint32_t(ajoutes), domaine, ajoutes * 2);
      ++ajoutes;
    }
    EXPECT_EQ(liste.FItems.Length(), capacites[i]) << apres[i];
    EXPECT_EQ(liste.FNbItems, apres[i]);
  }
  liste.Ajouter(1000, DomaineComplet, -1);
  EXPECT_EQ(liste.FItems.Length(), 230);

  const TypeNumerosEtDomaines tableau = liste.VersTableau();
  ASSERT_EQ(tableau.Length(), 131);
  EXPECT_EQ(liste.FItems.Length(), 131);
  EXPECT_EQ(tableau[7].Numero, 7u);
  EXPECT_TRUE(tableau[7].Domaine == domaine);
  EXPECT_EQ(tableau[7].NbOccurrences, 14);
  EXPECT_EQ(tableau[130].Numero, 1000u);

  liste.Liberer();
  EXPECT_EQ(liste.FNbItems, 0);
  EXPECT_EQ(liste.FItems.Length(), 0);
  EXPECT_EQ(tableau.Length(), 131);  // the array handed out stays whole
}

}  // namespace

}  // namespace ListeNumerosEtDomainesTest
