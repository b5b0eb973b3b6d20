// The calendars: the non-unique (model, label) index and the unique rank,
// and the finders in rank order on an empty table and on calendars whose
// ranks do not follow their numbers.
#include "tables/structure/TableTrv_Calendrier.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_CalendrierTest {

namespace {

class TableTrv_CalendrierTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ALibelle, TypeModeleCalendrier AModele, uint32_t ARang) {
    TypeCalendrier calendrier;
    FTable->InitialiserArticle(calendrier);
    calendrier.Libelle = ALibelle;
    calendrier.ModeleCalendrier = AModele;
    calendrier.Rang = ARang;
    return FTable->Creer(calendrier);
  }
  // Numbers 1, 2 and 3 at ranks 3, 1 and 2.
  void CreerTrois() {
    ASSERT_EQ(Creer(u"Trimestres", TypeModeleCalendrier::Trimestriel, 3), 1u);
    ASSERT_EQ(Creer(u"Semestres", TypeModeleCalendrier::Semestriel, 1), 2u);
    ASSERT_EQ(Creer(u"Trimestres bis", TypeModeleCalendrier::Trimestriel, 2), 3u);
  }

  std::unique_ptr<TXiCalendrier> FTable{new TXiCalendrier()};
};

TEST_F(TableTrv_CalendrierTest, NouveauCalendrierEfface) {
  TypeCalendrier calendrier{7, u"reste", TypeModeleCalendrier::Personnalise, 4};
  FTable->InitialiserArticle(calendrier);
  EXPECT_EQ(calendrier.Ident, 0u);
  EXPECT_TRUE(calendrier.Libelle.empty());
  EXPECT_EQ(calendrier.ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  EXPECT_EQ(calendrier.Rang, 0u);
}

TEST_F(TableTrv_CalendrierTest, ModeleEtLibellePartagesRangUnique) {
  EXPECT_EQ(Creer(u"Année", TypeModeleCalendrier::Hebdomadaire, 1), 1u);
  EXPECT_EQ(Creer(u"Année", TypeModeleCalendrier::Hebdomadaire, 2), 2u);
  EXPECT_THROW(Creer(u"Autre", TypeModeleCalendrier::Semestriel, 2), EExceptionCreationImpossible);
  EXPECT_EQ(FTable->NbArticles(), 2u);

  TypeCalendrier calendrier;
  FTable->LireArticle(2, calendrier);
  calendrier.Rang = 1;
  EXPECT_THROW(FTable->Modifier(2, calendrier), EExceptionModificationImpossible);
  FTable->LireArticle(2, calendrier);
  EXPECT_EQ(calendrier.Rang, 2u);
  EXPECT_NE(calendrier.Ident, 0u);
}

TEST_F(TableTrv_CalendrierTest, OrdreDesIndex) {
  CreerTrois();
  EXPECT_EQ(Creer(u"Semaines", TypeModeleCalendrier::Hebdomadaire, 7), 4u);
  EXPECT_EQ(Creer(u"A", TypeModeleCalendrier::Trimestriel, 5), 5u);
  // By model, then label; by rank.
  EXPECT_EQ(NumerosIndexTrv(FTable->FIndexModeleCalendrierLibelle), "[5, 1, 3, 2, 4]");
  EXPECT_EQ(NumerosIndexTrv(FTable->FIndexRang), "[2, 3, 1, 5, 4]");
}

TEST_F(TableTrv_CalendrierTest, TableVide) {
  EXPECT_FALSE(FTable->EstNonVide());
  EXPECT_EQ(FTable->NumeroCalendrierParDefaut(), 0u);
  EXPECT_EQ(FTable->NumeroPremierCalendrierAutreQue(0), 0u);
  EXPECT_EQ(FTable->NumeroPremierCalendrierAutreQue(1), 0u);
  EXPECT_EQ(FTable->RangDeCalendrier(1), 0u);
  EXPECT_EQ(FTable->NumeroCalendrierDePosition(1), 0u);
  EXPECT_EQ(FTable->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Trimestriel), 0u);
}

TEST_F(TableTrv_CalendrierTest, ParDefautEtAutreQueDansLOrdreDesRangs) {
  CreerTrois();
  EXPECT_TRUE(FTable->EstNonVide());
  EXPECT_EQ(FTable->NumeroCalendrierParDefaut(), 2u);
  const struct {
    uint32_t Exclu;
    uint32_t Attendu;
  } kCas[] = {{2, 3}, {1, 2}, {3, 2}, {0, 2}, {99, 2}};
  for (const auto& c : kCas) EXPECT_EQ(FTable->NumeroPremierCalendrierAutreQue(c.Exclu), c.Attendu) << c.Exclu;
}

TEST_F(TableTrv_CalendrierTest, SeulCalendrierSansAutre) {
  ASSERT_EQ(Creer(u"Seul", TypeModeleCalendrier::Personnalise, 4), 1u);
  EXPECT_EQ(FTable->NumeroCalendrierParDefaut(), 1u);
  EXPECT_EQ(FTable->NumeroPremierCalendrierAutreQue(1), 0u);
  EXPECT_EQ(FTable->NumeroPremierCalendrierAutreQue(2), 1u);
}

TEST_F(TableTrv_CalendrierTest, RangEtPosition) {
  CreerTrois();
  const struct {
    uint32_t Numero;
    uint32_t Rang;
  } kRangs[] = {{1, 3}, {2, 1}, {3, 2}, {0, 0}, {4, 0}};
  for (const auto& c : kRangs) EXPECT_EQ(FTable->RangDeCalendrier(c.Numero), c.Rang) << c.Numero;
  const struct {
    int32_t Position;
    uint32_t Numero;
  } kPositions[] = {{1, 2}, {2, 3}, {3, 1}, {4, 0}, {0, 0}, {-1, 0}};
  for (const auto& c : kPositions) EXPECT_EQ(FTable->NumeroCalendrierDePosition(c.Position), c.Numero) << c.Position;

  // A deleted calendar has no rank and leaves its position.
  EXPECT_TRUE(FTable->Supprimer(2));
  EXPECT_EQ(FTable->RangDeCalendrier(2), 0u);
  EXPECT_EQ(FTable->NumeroCalendrierDePosition(1), 3u);
  EXPECT_EQ(FTable->NumeroCalendrierDePosition(3), 0u);
  EXPECT_EQ(FTable->NumeroCalendrierParDefaut(), 3u);
}

TEST_F(TableTrv_CalendrierTest, UniqueDeModele) {
  CreerTrois();
  const struct {
    TypeModeleCalendrier Modele;
    uint32_t Numero;
  } kCas[] = {{TypeModeleCalendrier::Trimestriel, 0},
              {TypeModeleCalendrier::Semestriel, 2},
              {TypeModeleCalendrier::Hebdomadaire, 0},
              {TypeModeleCalendrier::Personnalise, 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(FTable->NumeroCalendrierUniqueDeModele(c.Modele), c.Numero) << static_cast<int>(c.Modele);

  // One of the two quarterly calendars becomes weekly: both models have one.
  TypeCalendrier calendrier;
  FTable->LireArticle(3, calendrier);
  calendrier.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
  EXPECT_TRUE(FTable->Modifier(3, calendrier));
  EXPECT_EQ(FTable->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Trimestriel), 1u);
  EXPECT_EQ(FTable->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire), 3u);
}

}  // namespace

}  // namespace TableTrv_CalendrierTest
