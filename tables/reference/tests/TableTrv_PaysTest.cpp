// The countries: unique names and nationality adjectives (the empty one
// included), repeatable codes, no restriction.
#include "tables/structure/TableTrv_Pays.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/BaseLieuxEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_PaysTest {

TEST(TableTrv_Pays, IndexDuPays) {
  TBaseLieuxEssai base;
  const uint32_t france = base.CreerPays(u"FR", u"France", u"française");
  const uint32_t belgique = base.CreerPays(u"BE", u"Belgique", u"belge");
  const uint32_t allemagne = base.CreerPays(u"DE", u"Allemagne", u"allemande");
  EXPECT_EQ(NumerosIndexTrv(base.Pays->FIndexNom), "[3, 2, 1]");
  EXPECT_EQ(NumerosIndexTrv(base.Pays->FIndexCode), "[2, 3, 1]");
  EXPECT_EQ(NumerosIndexTrv(base.Pays->FIndexNationalite), "[3, 2, 1]");
  EXPECT_EQ(NumeroDeCle(base.Pays->FIndexNom, {u"Belgique"}), belgique);
  EXPECT_EQ(NumeroDeCle(base.Pays->FIndexNationalite, {u"française"}), france);
  EXPECT_EQ(NumeroDeCle(base.Pays->FIndexCode, {u"DE"}), allemagne);
}

TEST(TableTrv_Pays, DoublonsRefusesOuAdmis) {
  const struct {
    const char* nom;
    const char16_t *code, *pays, *nationalite;
    bool admis;
  } cas[] = {
      {"même nom", u"XX", u"France", u"autre", false},
      {"même nom en capitales", u"XX", u"FRANCE", u"autre", false},
      {"même nationalité", u"XX", u"Autre", u"française", false},
      {"même code", u"FR", u"France métropolitaine", u"métropolitaine", true},
  };
  for (const auto& c : cas) {
    TBaseLieuxEssai base;
    base.CreerPays(u"FR", u"France", u"française");
    if (c.admis) {
      EXPECT_EQ(base.CreerPays(c.code, c.pays, c.nationalite), 2u) << c.nom;
    } else {
      EXPECT_THROW(base.CreerPays(c.code, c.pays, c.nationalite), EExceptionCreationImpossible) << c.nom;
      EXPECT_EQ(base.Pays->NbArticles(), 1u) << c.nom;
    }
  }
}

TEST(TableTrv_Pays, UneSeuleNationaliteVide) {
  TBaseLieuxEssai base;
  EXPECT_EQ(base.CreerPays(u"AQ", u"Antarctique", u""), 1u);
  EXPECT_THROW(base.CreerPays(u"XX", u"Terre inconnue", u""), EExceptionCreationImpossible);
  EXPECT_EQ(base.CreerPays(u"XX", u"Terre inconnue", u"inconnue"), 2u);
  // Nor may a modification bring a second empty adjective.
  TypePays pays;
  base.Pays->LireArticle(2, pays);
  pays.Nationalite.clear();
  EXPECT_FALSE(base.Pays->ModifierArticle(2, pays));
}

TEST(TableTrv_Pays, LigneVideEtAucuneRestriction) {
  TBaseLieuxEssai base;
  TypePays pays;
  pays.Code = u"FR";
  pays.Nom = u"France";
  base.Pays->InitialiserArticle(pays);
  EXPECT_TRUE(pays.Code.empty());
  EXPECT_TRUE(pays.Nom.empty());
  EXPECT_TRUE(pays.Nationalite.empty());
  const uint32_t numero = base.CreerPays(u"IT", u"Italie", u"italienne");
  EXPECT_TRUE(base.Pays->EstModifiable(numero));
  EXPECT_TRUE(base.Pays->EstSupprimable(numero));
}

}  // namespace TableTrv_PaysTest
