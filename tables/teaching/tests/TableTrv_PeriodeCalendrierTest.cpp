// The calendar periods: defaults, the unique weeks-and-label pair, the
// conditional index of the built-in periods, the full-year period (refusals,
// emptying, rollbacks) and the union of the weeks of periods.
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

namespace TableTrv_PeriodeCalendrierTest {

namespace {

class TableTrv_PeriodeCalendrierTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ALibelle, const TypeDomaine& ADomaine,
                 TypeOrigineCreationPeriodeCalendrier AOrigine = OCPC_Utilisateur) {
    TypePeriodeCalendrier periode;
    FTable->InitialiserArticle(periode);
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ADomaine;
    periode.OrigineCreation = AOrigine;
    return FTable->Creer(periode);
  }

  std::unique_ptr<TXiPeriodeCalendrier> FTable{new TXiPeriodeCalendrier()};
};

TEST_F(TableTrv_PeriodeCalendrierTest, NouvellePeriode) {
  TypePeriodeCalendrier periode;
  periode.OrigineCreation = OCPC_Expl_Hebdo;
  periode.EstCloturee = true;
  periode.Couleur = 1;
  FTable->InitialiserArticle(periode);
  EXPECT_EQ(periode.OrigineCreation, OCPC_Utilisateur);
  EXPECT_EQ(periode.Couleur, 0x0066CC);
  EXPECT_FALSE(periode.EstCloturee);
  EXPECT_TRUE(periode.DomainePeriode == DomaineVide);
}

TEST_F(TableTrv_PeriodeCalendrierTest, UnicitesEtRecherche) {
  const uint32_t t1 = Creer(u"Trimestre 1", DomaineCoursEssai(1, 13), OCPC_Expl_Trimestriel);
  // Same label on other weeks, same weeks with another label: accepted.
  const uint32_t t1Bis = Creer(u"Trimestre 1", DomaineCoursEssai(1, 14));
  const uint32_t autre = Creer(u"Autre", DomaineCoursEssai(1, 13), OCPC_Expl_Trimestriel);
  EXPECT_THROW(Creer(u"trimestre 1", DomaineCoursEssai(1, 13)), EExceptionCreationImpossible);
  Creer(u"Année", DomaineCoursEssai(1, 52), OCPC_Pre_AnneeComplete);
  EXPECT_THROW(Creer(u"Année bis", DomaineCoursEssai(1, 52), OCPC_Pre_AnneeComplete), EExceptionCreationImpossible);
  Creer(u"Hebdo A", DomaineCoursEssai(1, 1), OCPC_Expl_Hebdo);
  Creer(u"Hebdo B", DomaineCoursEssai(2, 2), OCPC_Expl_Hebdo);
  EXPECT_EQ(FTable->FIndexOrigineCreation->NbArticles(), 5);

  EXPECT_EQ(FTable->NumeroPeriodeDeDomaineEtLibelle(DomaineCoursEssai(1, 13), u"Trimestre 1"), t1);
  EXPECT_EQ(FTable->NumeroPeriodeDeDomaineEtLibelle(DomaineCoursEssai(1, 14), u"Trimestre 1"), t1Bis);
  EXPECT_EQ(FTable->NumeroPeriodeDeDomaineEtLibelle(DomaineCoursEssai(1, 13), u"Autre"), autre);
  EXPECT_EQ(FTable->NumeroPeriodeDeDomaineEtLibelle(DomaineCoursEssai(1, 12), u"Autre"), 0u);
  EXPECT_EQ(FTable->NumeroPeriodeDeDomaineEtLibelle(DomaineCoursEssai(1, 13), u"Trimestre"), 0u);
}

TEST_F(TableTrv_PeriodeCalendrierTest, PeriodeAnneeCompleteProtegee) {
  const uint32_t annee = Creer(u"Année", DomaineCoursEssai(1, 52), OCPC_Pre_AnneeComplete);
  const uint32_t t1 = Creer(u"T1", DomaineCoursEssai(1, 13), OCPC_Expl_Trimestriel);
  EXPECT_TRUE(FTable->EstSupprimable(annee));
  FTable->SetNumeroPeriodeAnneeComplete(annee);
  EXPECT_EQ(FTable->NumeroPeriodeAnneeComplete(), annee);
  EXPECT_FALSE(FTable->EstModifiable(annee));
  EXPECT_FALSE(FTable->EstSupprimable(annee));
  EXPECT_TRUE(FTable->EstModifiable(t1));
  EXPECT_TRUE(FTable->EstSupprimable(t1));

  FTable->DebuterTransaction();
  FTable->SetNumeroPeriodeAnneeComplete(t1);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroPeriodeAnneeComplete(), annee);
  FTable->Vider();
  EXPECT_EQ(FTable->NumeroPeriodeAnneeComplete(), 0u);
}

TEST_F(TableTrv_PeriodeCalendrierTest, DomaineDePeriodes) {
  const uint32_t t1 = Creer(u"T1", DomaineCoursEssai(1, 13));
  const uint32_t t3 = Creer(u"T3", DomaineCoursEssai(27, 40));
  TypeDomaine horsAnnee = DomaineCoursEssai(50, 52);
  horsAnnee.Inclure(53);
  const uint32_t fin = Creer(u"Fin", horsAnnee);
  TypeDomaine domaine = DomaineCoursEssai(5, 5);
  FTable->DomaineDePeriodes({}, domaine);
  EXPECT_TRUE(domaine == DomaineVide);
  FTable->DomaineDePeriodes({t1, t3}, domaine);
  EXPECT_TRUE(domaine == DomaineCoursEssai(1, 13) + DomaineCoursEssai(27, 40));
  // The union keeps the valid weeks only.
  FTable->DomaineDePeriodes({fin}, domaine);
  EXPECT_FALSE(domaine.Contient(53));
  EXPECT_EQ(domaine.NombreSemaines(), 3);
  EXPECT_THROW(FTable->DomaineDePeriodes({t1, 99}, domaine), EExceptionArticleInexistant);
}

}  // namespace

}  // namespace TableTrv_PeriodeCalendrierTest
