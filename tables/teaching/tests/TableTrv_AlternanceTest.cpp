// The alternations: defaults of a new row, the unique code, the conditional
// index of the built-in rows (example rows may repeat), the finders, and the
// table of predefined alternations (refusals, emptying, rollbacks).
#include "tables/timetable/TableTrv_Alternance.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

namespace TableTrv_AlternanceTest {

namespace {

class TableTrv_AlternanceTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur,
                 uint32_t ANumerateur = 0, const TypeDomaine& ADomaine = DomaineVide) {
    TypeAlternance alternance;
    FTable->InitialiserArticle(alternance);
    alternance.Code = ACode;
    alternance.OrigineCreation = AOrigine;
    alternance.Numerateur = ANumerateur;
    alternance.DomaineAlternance = ADomaine;
    return FTable->Creer(alternance);
  }

  std::unique_ptr<TXiAlternance> FTable{new TXiAlternance()};
};

TEST(TableTrv_Alternance, NouvelleLigne) {
  TXiAlternance table;
  TypeAlternance alternance;
  alternance.Code = u"X";
  alternance.Numerateur = 4;
  alternance.OrigineCreation = OCA_Pre_Q;
  alternance.DomaineAlternance = DomaineCoursEssai(1, 3);
  table.InitialiserArticle(alternance);
  EXPECT_EQ(alternance.OrigineCreation, OCA_Utilisateur);
  EXPECT_EQ(alternance.Code, u"");
  EXPECT_EQ(alternance.Numerateur, 0u);
  EXPECT_TRUE(alternance.ChoixFrequence == TypeChoixFrequencePlace{TypeFrequencePlace::H});
  EXPECT_TRUE(alternance.DomaineAlternance == DomaineVide);
}

TEST_F(TableTrv_AlternanceTest, CodeUnique) {
  EXPECT_EQ(Creer(u"Q1"), 1u);
  EXPECT_THROW(Creer(u"Q1"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(u"q1"), EExceptionCreationImpossible);
  EXPECT_EQ(FTable->NbArticles(), 1u);
}

TEST_F(TableTrv_AlternanceTest, OriginesIntegrees) {
  Creer(u"Q", OCA_Pre_Q);
  EXPECT_THROW(Creer(u"Q bis", OCA_Pre_Q), EExceptionCreationImpossible);
  // Example rows may repeat, user rows stay out of the index.
  EXPECT_EQ(Creer(u"Hebdo 1", OCA_Expl_Hebdo), 2u);
  EXPECT_EQ(Creer(u"Hebdo 2", OCA_Expl_Hebdo), 3u);
  Creer(u"U1");
  Creer(u"U2");
  EXPECT_EQ(FTable->FIndexOrigineCreation->NbArticles(), 3);
}

TEST_F(TableTrv_AlternanceTest, Recherches) {
  Creer(u"H", OCA_Pre_H);
  Creer(u"Q1", OCA_Pre_Q1);
  Creer(u"Perso");
  EXPECT_EQ(FTable->NumeroAlternanceDeCode(u"Q1"), 2u);
  EXPECT_EQ(FTable->NumeroAlternanceDeCode(u"perso"), 3u);
  EXPECT_EQ(FTable->NumeroAlternanceDeCode(u"Q2"), 0u);
  uint32_t numero = 99;
  EXPECT_TRUE(FTable->TryNumeroAlternanceDeCode(u"H", numero));
  EXPECT_EQ(numero, 1u);
  EXPECT_FALSE(FTable->TryNumeroAlternanceDeCode(u"Q2", numero));
  EXPECT_EQ(numero, 0u);

  EXPECT_EQ(FTable->NumeroAlternanceDOrigine(OCA_Pre_Q1), 2u);
  EXPECT_EQ(FTable->NumeroAlternanceDOrigine(OCA_Pre_Q2), 0u);
  // User rows are not in the conditional index.
  EXPECT_EQ(FTable->NumeroAlternanceDOrigine(OCA_Utilisateur), 0u);
  EXPECT_TRUE(FTable->TryNumeroAlternanceDOrigine(OCA_Pre_H, numero));
  EXPECT_EQ(numero, 1u);
  EXPECT_FALSE(FTable->TryNumeroAlternanceDOrigine(OCA_Vide, numero));
  EXPECT_EQ(numero, 0u);
}

TEST_F(TableTrv_AlternanceTest, IndexNumerateurEtDomaine) {
  Creer(u"B", OCA_Utilisateur, 2, DomaineCoursEssai(5, 6));
  Creer(u"A", OCA_Utilisateur, 2, DomaineCoursEssai(1, 2));
  Creer(u"C", OCA_Utilisateur, 1, DomaineCoursEssai(1, 2));
  const uint32_t ordreNumerateur[] = {3, 2, 1};
  for (int32_t rang = 1; rang <= 3; ++rang)
    EXPECT_EQ(FTable->FIndexNumerateurCode->NumeroDeRang(rang), ordreNumerateur[rang - 1]) << rang;
  const uint32_t ordreDomaine[] = {2, 3, 1};
  for (int32_t rang = 1; rang <= 3; ++rang)
    EXPECT_EQ(FTable->FIndexDomaineCode->NumeroDeRang(rang), ordreDomaine[rang - 1]) << rang;
}

TEST_F(TableTrv_AlternanceTest, AlternancesPredefiniesProtegees) {
  const uint32_t vide = Creer(u"", OCA_Vide);
  const uint32_t h = Creer(u"H", OCA_Pre_H);
  const uint32_t perso = Creer(u"Perso");
  for (int32_t origine = 0; origine < cNbOriginesCreationAlternance; ++origine)
    EXPECT_EQ(FTable->NumeroAlternancePredefinie(static_cast<TypeOrigineCreationAlternance>(origine)), 0u);
  // Not registered yet: nothing is protected.
  EXPECT_TRUE(FTable->EstSupprimable(vide));
  EXPECT_FALSE(FTable->EstAlternancePredefinie(vide));

  FTable->SetNumeroAlternancePredefinie(OCA_Vide, vide);
  FTable->SetNumeroAlternancePredefinie(OCA_Pre_H, h);
  EXPECT_EQ(FTable->NumeroAlternancePredefinie(OCA_Pre_H), h);
  for (const uint32_t numero : {vide, h}) {
    EXPECT_TRUE(FTable->EstAlternancePredefinie(numero));
    EXPECT_FALSE(FTable->EstModifiable(numero));
    EXPECT_FALSE(FTable->EstSupprimable(numero));
  }
  EXPECT_FALSE(FTable->EstAlternancePredefinie(perso));
  EXPECT_TRUE(FTable->EstModifiable(perso));
  EXPECT_TRUE(FTable->EstSupprimable(perso));
  // A number that designates no row is no predefined alternation.
  EXPECT_FALSE(FTable->EstAlternancePredefinie(0));
  EXPECT_FALSE(FTable->EstAlternancePredefinie(42));
}

TEST_F(TableTrv_AlternanceTest, OrigineHorsEnumerationRefusee) {
  EXPECT_THROW(FTable->SetNumeroAlternancePredefinie(static_cast<TypeOrigineCreationAlternance>(15), 1), ERangeError);
  EXPECT_THROW(FTable->NumeroAlternancePredefinie(static_cast<TypeOrigineCreationAlternance>(200)), ERangeError);
}

TEST_F(TableTrv_AlternanceTest, ViderOublieLesAlternancesPredefinies) {
  FTable->SetNumeroAlternancePredefinie(OCA_Pre_Q, Creer(u"Q", OCA_Pre_Q));
  FTable->SetNumeroAlternancePredefinie(OCA_Expl_Hebdo, Creer(u"Hebdo", OCA_Expl_Hebdo));
  FTable->Vider();
  for (int32_t origine = 0; origine < cNbOriginesCreationAlternance; ++origine)
    EXPECT_EQ(FTable->NumeroAlternancePredefinie(static_cast<TypeOrigineCreationAlternance>(origine)), 0u);
  // The rows read again are deletable until the numbers are set again.
  const uint32_t q = Creer(u"Q", OCA_Pre_Q);
  EXPECT_TRUE(FTable->EstSupprimable(q));
  FTable->SetNumeroAlternancePredefinie(OCA_Pre_Q, q);
  EXPECT_FALSE(FTable->EstSupprimable(q));
}

TEST_F(TableTrv_AlternanceTest, AlternancesPredefiniesSuiventLesTransactions) {
  const uint32_t vide = Creer(u"", OCA_Vide);
  FTable->SetNumeroAlternancePredefinie(OCA_Vide, vide);
  FTable->DebuterTransaction();
  const uint32_t h = Creer(u"H", OCA_Pre_H);
  FTable->SetNumeroAlternancePredefinie(OCA_Pre_H, h);
  FTable->SetNumeroAlternancePredefinie(OCA_Vide, 0);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroAlternancePredefinie(OCA_Vide), vide);
  EXPECT_EQ(FTable->NumeroAlternancePredefinie(OCA_Pre_H), 0u);
  EXPECT_EQ(FTable->NbArticles(), 1u);
}

}  // namespace

}  // namespace TableTrv_AlternanceTest
