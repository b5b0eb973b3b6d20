// The foods of a meal: a food at most once per meal, the finders and the
// foods of one dish kind.
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetRelationRepasAlimentTest {

namespace {

std::string TexteTableau(const TDynArray<uint32_t>& ANumeros) {
  TypeListeCardinal liste;
  for (int32_t i = 0; i < ANumeros.Length(); ++i) liste.Ajouter(ANumeros[i]);
  return TexteNumerosEssai(liste);
}

}  // namespace

TEST(TableTrv_InternetRelationRepasAliment, AlimentsDUnRepas) {
  TInternetEssai essai;
  const uint32_t midi = essai.CreerRepas(45000);
  const uint32_t soir = essai.CreerRepas(45000.5);
  const uint32_t carottes = essai.CreerAliment(u"Carottes", TypeGenrePlat::Entree);
  const uint32_t poulet = essai.CreerAliment(u"Poulet", TypeGenrePlat::PlatPrincipal);
  const uint32_t radis = essai.CreerAliment(u"Radis", TypeGenrePlat::Entree);
  const uint32_t l1 = essai.CreerRepasAliment(midi, radis);
  const uint32_t l2 = essai.CreerRepasAliment(midi, carottes);
  const uint32_t l3 = essai.CreerRepasAliment(midi, poulet);
  const uint32_t l4 = essai.CreerRepasAliment(soir, carottes);
  EXPECT_THROW(essai.CreerRepasAliment(midi, radis), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRepasAliment(0, radis), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRepasAliment(midi, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRepasAliment(midi, radis + 1), EExceptionReferencementInvalide);

  TXiInternetRelationRepasAliment& liens = *essai.RepasAliments;
  EXPECT_EQ(TexteNumerosEssai(liens.NumerosRelationsDeRepas(midi)), TexteNumerosEssai({l2, l3, l1}));
  EXPECT_EQ(TexteNumerosEssai(liens.NumerosRelationsDAliment(carottes)), TexteNumerosEssai({l2, l4}));
  EXPECT_EQ(TexteTableau(liens.NumerosAlimentsDeRepas(midi)), TexteNumerosEssai({carottes, poulet, radis}));
  EXPECT_EQ(TexteTableau(liens.NumerosAlimentsDeRepas(soir)), TexteNumerosEssai({carottes}));
  EXPECT_EQ(liens.NumerosAlimentsDeRepas(999).Length(), 0);
  EXPECT_EQ(TexteTableau(liens.NumerosAlimentsDeRepasEtDePlat(midi, TypeGenrePlat::Entree)),
            TexteNumerosEssai({carottes, radis}));
  EXPECT_EQ(TexteTableau(liens.NumerosAlimentsDeRepasEtDePlat(midi, TypeGenrePlat::PlatPrincipal)),
            TexteNumerosEssai({poulet}));
  EXPECT_EQ(liens.NumerosAlimentsDeRepasEtDePlat(midi, TypeGenrePlat::Dessert).Length(), 0);
  EXPECT_THROW(essai.Aliments->Supprimer(poulet), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_InternetRelationRepasAliment, AlimentAbsent) {
  TInternetEssai essai;
  const uint32_t midi = essai.CreerRepas(45000);
  const uint32_t carottes = essai.CreerAliment(u"Carottes", TypeGenrePlat::Entree);
  // A link made without the checks, as an inconsistent base would hold it.
  TypeInternetRelationRepasAliment lien;
  essai.RepasAliments->InitialiserArticle(lien);
  lien.NumeroInternetRepas = midi;
  lien.NumeroInternetAliment = carottes + 1;
  essai.RepasAliments->CreerArticle(lien);
  EXPECT_THROW(essai.RepasAliments->NumerosAlimentsDeRepasEtDePlat(midi, TypeGenrePlat::Entree),
               EExceptionArticleInexistant);
}

}  // namespace TableTrv_InternetRelationRepasAlimentTest
