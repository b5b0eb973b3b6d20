#include "tables/types/Type_NatureLienExterne.h"

#include <gtest/gtest.h>

namespace Type_NatureLienExterneTest {

TEST(Type_NatureLienExterne, ViderLienExterneDonneUnFichierVide) {
  TypeLienExterne lien{DJ_URL, u"Site", u"https://exemple.org", 7};
  Type_NatureLienExterne::ViderLienExterne(lien);
  EXPECT_EQ(lien.NatureDocument, DJ_Fichier);
  EXPECT_TRUE(lien.LibellePublie.empty());
  EXPECT_TRUE(lien.AdressePhysique.empty());
  EXPECT_EQ(lien.NumeroFichierExterne, 0u);
  EXPECT_TRUE(Type_NatureLienExterne::EstLienFichier(lien));
}

TEST(Type_NatureLienExterne, EstLienFichierSelonLaNature) {
  TypeLienExterne lien{DJ_URL, u"", u"", 0};
  EXPECT_FALSE(Type_NatureLienExterne::EstLienFichier(lien));
  lien.NatureDocument = DJ_Fichier;
  EXPECT_TRUE(Type_NatureLienExterne::EstLienFichier(lien));
}

}  // namespace Type_NatureLienExterneTest
