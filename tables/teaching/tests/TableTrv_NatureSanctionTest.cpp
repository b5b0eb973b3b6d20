// Sanction natures: labels unique across kinds, built-in natures unique by
// origin and protected, the default kind, the finders and the origin of an
// older label.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_NatureSanctionTest {

using V = std::vector<uint32_t>;
using OCNS = TypeOrigineCreationNatureSanction;

TEST(TableTrv_NatureSanction, ValeursParDefaut) {
  TVieScolaireEssai essai;
  TypeNatureSanction nature;
  nature.GenreSanction = GS_ExclusionDP;
  nature.OrigineCreation = OCNS::OCNS_Pre_Blame;
  essai.NaturesSanction->InitialiserArticle(nature);
  EXPECT_EQ(nature.GenreSanction, GS_Avertissement);
  EXPECT_EQ(nature.OrigineCreation, OCNS::OCNS_Utilisateur);
}

TEST(TableTrv_NatureSanction, LibelleUniqueEtProtection) {
  TVieScolaireEssai essai;
  const uint32_t blame = essai.CreerNatureSanction(u"Blâme", GS_Blame, OCNS::OCNS_Pre_Blame);
  EXPECT_THROW(essai.CreerNatureSanction(u"Blâme", GS_Autre_Sanction), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerNatureSanction(u"Autre blâme", GS_Blame, OCNS::OCNS_Pre_Blame), EExceptionCreationImpossible);
  const uint32_t propre = essai.CreerNatureSanction(u"Mesure de responsabilisation", GS_Autre_Sanction);
  const uint32_t dp = essai.CreerNatureSanction(u"Exclusion DP", GS_ExclusionDP, OCNS::OCNS_Pre_ExclusionDP);
  TXiNatureSanction& natures = *essai.NaturesSanction;
  EXPECT_FALSE(natures.EstModifiable(blame));
  EXPECT_FALSE(natures.EstSupprimable(dp));
  EXPECT_TRUE(natures.EstModifiable(propre));
  EXPECT_TRUE(natures.EstSupprimable(propre));
  EXPECT_FALSE(natures.EstModifiable(dp + 1));
  EXPECT_FALSE(natures.EstSupprimable(dp + 1));
  // The conditional index holds the built-in natures only.
  EXPECT_EQ(natures.FIndexOrigineCreation->NbArticles(), 2);
}

TEST(TableTrv_NatureSanction, Finders) {
  TVieScolaireEssai essai;
  const uint32_t lettre = essai.A.CreerLettreType(u"Sanction");
  const uint32_t sms = essai.A.CreerSMSType(u"Sanction");
  TypeNatureSanction nature;
  essai.NaturesSanction->InitialiserArticle(nature);
  nature.Libelle = u"Avertissement";
  nature.NumeroLettreType = lettre;
  const uint32_t avertissement = essai.NaturesSanction->Creer(nature);
  nature.Libelle = u"Blâme";
  nature.GenreSanction = GS_Blame;
  nature.NumeroSMSType = sms;
  const uint32_t blame = essai.NaturesSanction->Creer(nature);
  TXiNatureSanction& natures = *essai.NaturesSanction;
  EXPECT_EQ(VecteurVieScolaire(natures.NumerosNaturesDeLettreType(lettre)), (V{avertissement, blame}));
  EXPECT_EQ(VecteurVieScolaire(natures.NumerosNaturesDeSMSType(sms)), (V{blame}));
  EXPECT_EQ(VecteurVieScolaire(natures.NumerosNaturesDeSMSType(sms + 1)), V{});
  Chaine libelle = u"x";
  natures.LibelleDeNature(blame, libelle);
  EXPECT_EQ(libelle, u"Blâme");
  natures.LibelleDeNature(blame + 4, libelle);
  EXPECT_TRUE(libelle.empty());
}

TEST(TableTrv_NatureSanction, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationNatureSanction origine;
  } cas[] = {
      {u"Avertissement", OCNS::OCNS_Pre_Avertissement},
      {u"BLÂME", OCNS::OCNS_Pre_Blame},
      {u"Exclusion temporaire", OCNS::OCNS_Pre_ExclusionTemporaire},
      {u"exclusion définitive", OCNS::OCNS_Pre_ExclusionDefinitive},
      {u"Exclusion internat", OCNS::OCNS_Pre_ExclusionInternat},
      {u"Exclusion DP", OCNS::OCNS_Pre_ExclusionDP},
      {u"Blame", OCNS::OCNS_Utilisateur},
      {u"Exclusion", OCNS::OCNS_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiNatureSanction::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

}  // namespace TableTrv_NatureSanctionTest
