// The alternation-period links: defaults, the unique triple, the built-in
// links, the empty link (modifiable, not deletable), references, the
// finders, the weeks of an alternation, the periods of a calendar and the
// alternation standing for one period.
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

namespace TableTrv_RelationAlternancePeriodeCalendrierCalendrierTest {

namespace {

class TableTrv_RelationAlternancePeriodeCalendrierCalendrierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FBase.CreerLignesInitiales();
    FAnnee = FBase.PeriodesCalendrier->NumeroPeriodeAnneeComplete();
    FAltVide = FBase.Alternances->NumeroAlternancePredefinie(OCA_Vide);
    FAltH = FBase.Alternances->NumeroAlternancePredefinie(OCA_Pre_H);
  }

  TBaseCoursEssai FBase;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FTable = FBase.Relations;
  uint32_t FAnnee = 0;
  uint32_t FAltVide = 0;
  uint32_t FAltH = 0;
};

using RelationsTest = TableTrv_RelationAlternancePeriodeCalendrierCalendrierTest;

TEST_F(RelationsTest, NouvelleRelation) {
  TypeRelationAlternancePeriodeCalendrierCalendrier relation;
  relation.OrigineCreation = OCRAPCC_Expl_Hebdo;
  relation.NumeroCalendrier = 4;
  FTable->InitialiserArticle(relation);
  EXPECT_EQ(relation.OrigineCreation, OCRAPCC_Utilisateur);
  EXPECT_EQ(relation.NumeroAlternance, FAltVide);
  EXPECT_EQ(relation.NumeroPeriodeCalendrier, FAnnee);
  EXPECT_EQ(relation.NumeroCalendrier, 0u);
}

TEST_F(RelationsTest, TripletUniqueEtOriginesIntegrees) {
  const uint32_t calendrier = FBase.CreerCalendrier(u"C1", 1);
  EXPECT_THROW(FBase.CreerRelation(FAltVide, FAnnee, 0), EExceptionCreationImpossible);
  EXPECT_THROW(FBase.CreerRelation(FAltH, FAnnee, 0, OCRAPCC_Vide), EExceptionCreationImpossible);
  FBase.CreerRelation(FAltVide, FAnnee, calendrier, OCRAPCC_Expl_Hebdo);
  FBase.CreerRelation(FAltH, FAnnee, 0, OCRAPCC_Expl_Hebdo);
  EXPECT_EQ(FTable->NumeroRelationDOrigine(OCRAPCC_Vide), FTable->NumeroRelationVide());
  EXPECT_EQ(FTable->NumeroRelationDOrigine(OCRAPCC_Expl_Hebdo), 2u);
  EXPECT_EQ(FTable->NumeroRelationDOrigine(OCRAPCC_Expl_Trimestrielles), 0u);
  EXPECT_EQ(FTable->NumeroRelationDOrigine(OCRAPCC_Utilisateur), 0u);
}

TEST_F(RelationsTest, References) {
  EXPECT_ANY_THROW(FBase.CreerRelation(0, FAnnee, 0));
  EXPECT_ANY_THROW(FBase.CreerRelation(FAltH, 0, 0));
  EXPECT_ANY_THROW(FBase.CreerRelation(FAltH, FAnnee, 9));
  const uint32_t t1 = FBase.CreerPeriode(u"T1", DomaineCoursEssai(1, 13));
  FBase.CreerRelation(FAltH, t1, 0);
  EXPECT_THROW(FBase.PeriodesCalendrier->Supprimer(t1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsTest, RelationVideModifiableNonSupprimable) {
  const uint32_t vide = FTable->NumeroRelationVide();
  ASSERT_NE(vide, 0u);
  EXPECT_TRUE(FTable->EstModifiable(vide));
  EXPECT_FALSE(FTable->EstSupprimable(vide));
  const uint32_t t1 = FBase.CreerPeriode(u"T1", DomaineCoursEssai(1, 13));
  TypeRelationAlternancePeriodeCalendrierCalendrier relation;
  FTable->LireArticle(vide, relation);
  relation.NumeroPeriodeCalendrier = t1;
  EXPECT_TRUE(FTable->Modifier(vide, relation));
  const uint32_t autre = FBase.CreerRelation(FAltH, t1, 0);
  EXPECT_TRUE(FTable->EstSupprimable(autre));

  FTable->DebuterTransaction();
  FTable->SetNumeroRelationVide(autre);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroRelationVide(), vide);
  FTable->Vider();
  EXPECT_EQ(FTable->NumeroRelationVide(), 0u);
}

TEST_F(RelationsTest, Recherches) {
  const uint32_t c1 = FBase.CreerCalendrier(u"C1", 1);
  const uint32_t c2 = FBase.CreerCalendrier(u"C2", 2);
  const uint32_t t1 = FBase.CreerPeriode(u"T1", DomaineCoursEssai(1, 13));
  const uint32_t t2 = FBase.CreerPeriode(u"T2", DomaineCoursEssai(14, 26));
  const uint32_t alt = FBase.CreerAlternance(u"T12");
  const uint32_t r1 = FBase.CreerRelation(alt, t1, c1);  // 2
  const uint32_t r2 = FBase.CreerRelation(alt, t2, c1);  // 3
  const uint32_t r3 = FBase.CreerRelation(alt, t1, c2);  // 4
  const uint32_t r4 = FBase.CreerRelation(FAltH, t1, c1);  // 5
  const uint32_t vide = FTable->NumeroRelationVide();      // 1

  EXPECT_EQ(FTable->NumeroRelation(alt, t2, c1), r2);
  EXPECT_EQ(FTable->NumeroRelationAlternanceCalendrierPeriode(alt, c1, t2), r2);
  EXPECT_EQ(FTable->NumeroRelation(alt, t2, c2), 0u);
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosRelationsPeriodesDAlternance(alt)), NumerosCoursEssai({r1, r2, r3}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosRelationsPeriodesDeCalendrier(c1)), NumerosCoursEssai({r1, r4, r2}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosRelationsPeriodesDeCalendrier(0)), NumerosCoursEssai({vide}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosRelationsPeriodesDePeriode(t1)), NumerosCoursEssai({r1, r4, r3}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosRelationsCalendrierPeriode(t1, c1)), NumerosCoursEssai({r1, r4}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosRelationsAlternanceCalendrier(alt, c1)), NumerosCoursEssai({r1, r2}));
  EXPECT_EQ(FTable->NbRelationsAlternanceCalendrier(alt, c1), 2);
  EXPECT_EQ(FTable->NbRelationsAlternanceCalendrier(alt, 0), 0);
  EXPECT_TRUE(FTable->EstPeriodeDeCalendrier(t2, c1));
  EXPECT_FALSE(FTable->EstPeriodeDeCalendrier(t2, c2));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCalendriersDePeriode(t1)), NumerosCoursEssai({c1, c2}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosCalendriersDePeriode(FAnnee)), "[0]");
  // t2 is linked to c1 alone; t1 to both calendars.
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosPeriodesPropresDeCalendrier(c1)), NumerosCoursEssai({t2}));
}

TEST_F(RelationsTest, DomaineDAlternance) {
  const uint32_t c1 = FBase.CreerCalendrier(u"C1", 1);
  const uint32_t t1 = FBase.CreerPeriode(u"T1", DomaineCoursEssai(1, 13));
  const uint32_t t3 = FBase.CreerPeriode(u"T3", DomaineCoursEssai(27, 40));
  const uint32_t alt = FBase.CreerAlternance(u"T13");
  FBase.CreerRelation(alt, t1, c1);
  FBase.CreerRelation(alt, t3, 0);
  TypeDomaine domaine;
  FTable->DomaineDAlternance(alt, domaine);
  EXPECT_TRUE(domaine == DomaineCoursEssai(1, 13) + DomaineCoursEssai(27, 40));
  FTable->DomaineDAlternance(FAltH, domaine);
  EXPECT_TRUE(domaine == DomaineVide);
  // A link whose period is gone (written below the table's checks, as a
  // damaged base holds it) adds no week, and raises nothing.
  const uint32_t perdue = FBase.CreerRelation(alt, FBase.CreerPeriode(u"T4", DomaineCoursEssai(41, 45)), c1);
  TypeRelationAlternancePeriodeCalendrierCalendrier relation;
  FTable->LireArticle(perdue, relation);
  relation.NumeroPeriodeCalendrier = 0x0FFFFFF0u;
  ASSERT_TRUE(FTable->TXiCourant::Modifier(perdue, &relation));
  FTable->DomaineDAlternance(alt, domaine);
  EXPECT_TRUE(domaine == DomaineCoursEssai(1, 13) + DomaineCoursEssai(27, 40));
}

TEST_F(RelationsTest, PeriodesDeCalendrierSelonLeMode) {
  const uint32_t c1 = FBase.CreerCalendrier(u"C1", 1);
  FBase.CreerRelation(FAltH, FAnnee, c1);
  // Linked to the full-year period alone: mode 0 keeps it.
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosPeriodesDeCalendrier(c1, 0)), NumerosCoursEssai({FAnnee}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosPeriodesDeCalendrier(c1, 1)), "[]");
  EXPECT_EQ(FTable->NbPeriodesDeCalendrier(c1, 2), 1);
  const uint32_t t1 = FBase.CreerPeriode(u"T1", DomaineCoursEssai(1, 13));
  const uint32_t alt = FBase.CreerAlternance(u"T1");
  FBase.CreerRelation(alt, t1, c1);
  FBase.CreerRelation(FAltH, t1, c1);
  // One more period: mode 0 drops it, mode 2 keeps it; each period once.
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosPeriodesDeCalendrier(c1, 0)), NumerosCoursEssai({t1}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosPeriodesDeCalendrier(c1, 1)), NumerosCoursEssai({t1}));
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosPeriodesDeCalendrier(c1, 2)), NumerosCoursEssai({FAnnee, t1}));
  EXPECT_EQ(FTable->NbPeriodesDeCalendrier(c1, 0), 1);
  EXPECT_EQ(FTable->NbPeriodesDeCalendrier(c1, 2), 2);
}

TEST_F(RelationsTest, AlternanceDePeriode) {
  const uint32_t c1 = FBase.CreerCalendrier(u"C1", 1);
  const uint32_t t1 = FBase.CreerPeriode(u"T1", DomaineCoursEssai(1, 13));
  const uint32_t t2 = FBase.CreerPeriode(u"T2", DomaineCoursEssai(14, 26));
  const uint32_t altT1 = FBase.CreerAlternance(u"T1");
  const uint32_t altT12 = FBase.CreerAlternance(u"T12");
  FBase.CreerRelation(altT1, t1, c1);
  FBase.CreerRelation(altT12, t1, c1);
  FBase.CreerRelation(altT12, t2, c1);
  // T1 alone makes one alternation.
  EXPECT_EQ(FTable->NumerosAlternancesAPeriodeUnique(t1, c1).Length(), 1);
  EXPECT_EQ(FTable->AlternanceDePeriode(t1, c1), altT1);
  // No alternation is made of T2 alone, nor of the full year in no calendar
  // but the empty one: they differ.
  EXPECT_EQ(FTable->AlternanceDePeriode(t2, c1), cAucuneAlternanceUnique);

  // Several alternations made of the full year alone, the same in calendar
  // 0 and in c1 (in another order): the every-week alternation.
  FBase.CreerRelation(FAltH, FAnnee, 0);
  FBase.CreerRelation(FAltH, FAnnee, c1);
  FBase.CreerRelation(FAltVide, FAnnee, c1);
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosAlternancesAPeriodeUnique(FAnnee, c1)),
            NumerosCoursEssai({FAltH, FAltVide}));
  EXPECT_EQ(FTable->AlternanceDePeriode(FAnnee, c1), FAltH);
  // One more alternation of the full year in c1 only: they differ again.
  const uint32_t altAnnuelle = FBase.CreerAlternance(u"Annuelle");
  FBase.CreerRelation(altAnnuelle, FAnnee, c1);
  EXPECT_EQ(FTable->AlternanceDePeriode(FAnnee, c1), cAucuneAlternanceUnique);
}

}  // namespace

}  // namespace TableTrv_RelationAlternancePeriodeCalendrierCalendrierTest
