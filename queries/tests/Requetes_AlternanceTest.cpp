// The alternation chosen for a course (exact frequencies first, then the
// closest linked to the course's calendar, else the empty alternation) and
// the numerator of the weekly alternation of a domain.
#include "queries/Requetes_Alternance.h"

#include <gtest/gtest.h>

#include "queries/tests/CalendrierRequetesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace Requetes_AlternanceTest {

namespace {

using FA = TypeFrequencePlace;

class Requetes_AlternanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FAnnee = FEssai.CreerPeriodeAnneeComplete();
    FVide = FEssai.CreerAlternance(u"", DomaineVide, {}, 1, OCA_Vide);
    FEssai.CreerRelation(FVide, FAnnee, 0);
    FRequetes = std::make_unique<TRequetesAlternance>(FEssai.Base->Alternances, FEssai.Base->Calendriers, nullptr,
                                                      FEssai.Base->Relations);
  }
  // An alternation linked to ACalendrier through the full-year period.
  uint32_t Alternance(const char16_t* ACode, const TypeDomaine& ADomaine, std::initializer_list<FA> AFrequences,
                      uint32_t ACalendrier = 0, uint32_t ANumerateur = 1) {
    const uint32_t numero = FEssai.CreerAlternance(ACode, ADomaine, AFrequences, ANumerateur);
    FEssai.CreerRelation(numero, FAnnee, ACalendrier);
    return numero;
  }
  static TypeCours Cours(TypeGenrePeriode APeriode, TypeEtatCours AEtat, const TypeDomaine& ADomaine = DomaineComplet,
                         uint32_t ACalendrier = 0) {
    TypeCours cours{};
    cours.Periode = APeriode;
    cours.Etat = AEtat;
    cours.DomainePotentiel = ADomaine;
    cours.NumeroCalendrier = ACalendrier;
    return cours;
  }

  TCalendrierRequetesEssai FEssai;
  std::unique_ptr<TRequetesAlternance> FRequetes;
  uint32_t FAnnee = 0;
  uint32_t FVide = 0;
};

TEST_F(Requetes_AlternanceTest, CoursPlaceEnSemaineA) {
  const uint32_t h = Alternance(u"H", DomaineComplet, {FA::H});
  Alternance(u"Q", DomaineComplet, {FA::QZ1, FA::QZ2});
  const uint32_t q1 = Alternance(u"Q1", DomaineComplet, {FA::QZ1});
  const uint32_t q2 = Alternance(u"Q2", DomaineComplet, {FA::QZ2});
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineA, TypeEtatCours::Pose)), q1);
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineB, TypeEtatCours::Impose)), q2);
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineAB, TypeEtatCours::Pose)), h);
  // Fortnight Q placed in week A: the frequency of its period is H.
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineQ, TypeEtatCours::Pose)), h);
}

TEST_F(Requetes_AlternanceTest, PlusProcheQuandAucuneExacteNEstLiee) {
  const uint32_t c1 = FEssai.CreerCalendrier(u"C1", 1);
  Alternance(u"H", DomaineComplet, {FA::H});
  Alternance(u"Q1", DomaineComplet, {FA::QZ1}, c1);
  const uint32_t q = Alternance(u"Q", DomaineComplet, {FA::QZ1, FA::QZ2});
  Alternance(u"HQ1Q2", DomaineComplet, {FA::H, FA::QZ1, FA::QZ2});
  // Both Q and HQ1Q2 share QZ1: the one with fewer frequencies wins.
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineA, TypeEtatCours::Pose)), q);
}

TEST_F(Requetes_AlternanceTest, AucuneFrequenceCommuneDonneLAlternanceVide) {
  Alternance(u"H", DomaineComplet, {FA::H});
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineA, TypeEtatCours::Pose)), FVide);
}

TEST_F(Requetes_AlternanceTest, CalendrierDuCours) {
  const uint32_t c1 = FEssai.CreerCalendrier(u"C1", 1);
  Alternance(u"Q1", DomaineComplet, {FA::QZ1});
  const uint32_t q1c = Alternance(u"Q1C", DomaineComplet, {FA::QZ1}, c1);
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineA, TypeEtatCours::Pose, DomaineComplet, c1)), q1c);
}

TEST_F(Requetes_AlternanceTest, SousDomaine) {
  const TypeDomaine trimestre = SemainesEssai(1, 13);
  Alternance(u"Q1T", trimestre, {FA::QZ1});
  const uint32_t ht = Alternance(u"HT", trimestre, {FA::H});
  // A fortnight course of a sub-domain keeps the empty alternation.
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineA, TypeEtatCours::Pose, trimestre)), FVide);
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineAB, TypeEtatCours::APoser, trimestre)), ht);
  EXPECT_EQ(FRequetes->AlternanceDeCoursSurDomaine(Cours(SemaineAB, TypeEtatCours::Pose), trimestre), ht);
  EXPECT_EQ(FRequetes->AlternanceDeCoursSurDomaine(Cours(SemaineAB, TypeEtatCours::Pose), SemainesEssai(1, 2)),
            FVide);
}

TEST_F(Requetes_AlternanceTest, CoursAPoserSelonFamilles) {
  const uint32_t q1 = Alternance(u"Q1", DomaineComplet, {FA::QZ1});
  const uint32_t q2 = Alternance(u"Q2", DomaineComplet, {FA::QZ2});
  const uint32_t q = Alternance(u"Q", DomaineComplet, {FA::QZ1, FA::QZ2});
  TypeCours cours = Cours(SemaineQ, TypeEtatCours::APoser);
  cours.Familles.Inclure(1);
  EXPECT_EQ(FRequetes->AlternanceDeCours(cours), q2);
  cours.Familles.Inclure(0);
  EXPECT_EQ(FRequetes->AlternanceDeCours(cours), q);
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineA, TypeEtatCours::APoser)), q1);
  // Without families, a fortnight course still to place asks for nothing.
  EXPECT_EQ(FRequetes->AlternanceDeCours(Cours(SemaineQ, TypeEtatCours::EnEchec)), FVide);
}

TEST_F(Requetes_AlternanceTest, NumerateurHebdomadaire) {
  const uint32_t c1 = FEssai.CreerCalendrier(u"C1", 1);
  const TypeDomaine trimestre = SemainesEssai(1, 13);
  Alternance(u"A1", trimestre, {FA::H, FA::QZ1}, 0, 3);
  Alternance(u"A2", trimestre, {FA::QZ1}, 0, 4);
  Alternance(u"A3", trimestre, {FA::H}, c1, 5);
  EXPECT_EQ(FRequetes->NumerateurHebdomadaire(trimestre, 0), 0u);
  EXPECT_EQ(FRequetes->NumerateurHebdomadaire(trimestre, c1), 5u);
  Alternance(u"A4", trimestre, {FA::H}, 0, 2);
  EXPECT_EQ(FRequetes->NumerateurHebdomadaire(trimestre, 0), 2u);
  EXPECT_EQ(FRequetes->NumerateurHebdomadaire(SemainesEssai(1, 12), 0), 0u);
  EXPECT_EQ(FRequetes->NumerateurHebdomadaire(trimestre, 77), 0u);
}

}  // namespace

}  // namespace Requetes_AlternanceTest
