// The sub-families: a name unique within its family, the family not null,
// and the finders by family.
#include "tables/structure/TableTrv_SousFamille.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/structure/TableTrv_Famille.h"

namespace TableTrv_SousFamilleTest {

namespace {

struct TSousFamillesEssai {
  TSousFamillesEssai() : SousFamilles(&Familles) { SousFamilles.DeclarerReferences(); }

  uint32_t CreerFamille(const char16_t* ANom) {
    TypeFamille famille;
    Familles.InitialiserArticle(famille);
    famille.Nom = ANom;
    return Familles.Creer(famille);
  }
  uint32_t CreerSousFamille(uint32_t AFamille, const char16_t* ANom) {
    TypeSousFamille sousFamille;
    SousFamilles.InitialiserArticle(sousFamille);
    sousFamille.NumeroFamille = AFamille;
    sousFamille.Nom = ANom;
    return SousFamilles.Creer(sousFamille);
  }

  TXiFamille Familles;
  TXiSousFamille SousFamilles;
};

}  // namespace

TEST(TableTrv_SousFamille, NomUniqueDansSaFamille) {
  TSousFamillesEssai essai;
  const uint32_t langues = essai.CreerFamille(u"Langues");
  const uint32_t sports = essai.CreerFamille(u"Sports");
  const uint32_t anglais = essai.CreerSousFamille(langues, u"Anglais");
  EXPECT_THROW(essai.CreerSousFamille(langues, u"ANGLAIS"), EExceptionCreationImpossible);
  // The same name in another family.
  EXPECT_NE(essai.CreerSousFamille(sports, u"Anglais"), anglais);
  EXPECT_THROW(essai.CreerSousFamille(0, u"Allemand"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSousFamille(999, u"Allemand"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Familles.Supprimer(langues), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_SousFamille, Recherches) {
  TSousFamillesEssai essai;
  const uint32_t langues = essai.CreerFamille(u"Langues");
  const uint32_t sports = essai.CreerFamille(u"Sports");
  const uint32_t italien = essai.CreerSousFamille(langues, u"Italien");
  const uint32_t judo = essai.CreerSousFamille(sports, u"Judo");
  const uint32_t allemand = essai.CreerSousFamille(langues, u"Allemand");
  TCardinalDynArray numeros;
  essai.SousFamilles.NumerosSousFamillesDeFamille(langues, numeros);
  // In name order.
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{allemand, italien}));
  essai.SousFamilles.NumerosSousFamillesDeFamille(999, numeros);
  EXPECT_EQ(numeros.Length(), 0);
  EXPECT_EQ(essai.SousFamilles.NumeroFamilleDeSousFamille(judo), sports);
  EXPECT_EQ(essai.SousFamilles.NumeroFamilleDeSousFamille(999), 0u);
  EXPECT_EQ(essai.SousFamilles.NumeroFamilleDeSousFamille(0), 0u);
}

}  // namespace TableTrv_SousFamilleTest
