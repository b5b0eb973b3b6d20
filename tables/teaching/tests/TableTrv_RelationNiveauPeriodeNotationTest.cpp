#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_RelationNiveauPeriodeNotationTest {

namespace {

uint32_t CreerLien(TServicesEtPeriodesEssai& AEssai, uint32_t ANiveau, uint32_t APeriode,
                   TypeOrigineCreationRelationNiveauperiodeNotation AOrigine = OCRNPN_Utilisateur) {
  TypeRelationNiveauPeriodeNotation lien;
  AEssai.RelationsNiveau->InitialiserArticle(lien);
  lien.NumeroNiveau = ANiveau;
  lien.NumeroPeriodeNotation = APeriode;
  lien.OrigineCreation = AOrigine;
  return AEssai.RelationsNiveau->Creer(lien);
}

}  // namespace

TEST(TableTrv_RelationNiveauPeriodeNotation, LiensEtRefus) {
  TServicesEtPeriodesEssai essai;
  const uint32_t troisieme = essai.CreerNiveau(u"3e", TypeOrigineCreationNiveau::OCN_Pre_3EME);
  const uint32_t terminale = essai.CreerNiveau(u"Tle", TypeOrigineCreationNiveau::OCN_Pre_TERMINALE);
  const uint32_t brevet = essai.CreerPeriode(u"Brevet blanc", OCPN_Expl_BrevetBlanc);
  const uint32_t bac = essai.CreerPeriode(u"Bac blanc", OCPN_Expl_BacBlanc);
  const uint32_t l1 = CreerLien(essai, troisieme, brevet, OCRNPN_Expl_3iemeBrevetBlanc);
  const uint32_t l2 = CreerLien(essai, terminale, bac, OCRNPN_Expl_TerminaleBacBlanc);
  const uint32_t l3 = CreerLien(essai, terminale, brevet);
  EXPECT_THROW(CreerLien(essai, troisieme, brevet), EExceptionCreationImpossible);
  EXPECT_THROW(CreerLien(essai, troisieme, bac, OCRNPN_Expl_3iemeBrevetBlanc), EExceptionCreationImpossible);
  EXPECT_THROW(CreerLien(essai, 0, bac), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerLien(essai, troisieme, 0), EExceptionReferencementInvalide);
  TXiRelationNiveauPeriodeNotation& r = *essai.RelationsNiveau;
  EXPECT_EQ(r.NumeroRelation(brevet, terminale), l3);
  EXPECT_EQ(r.NumeroRelation(bac, troisieme), 0u);
  // In period order: the mock brevet was created first.
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeNiveau(terminale)), TexteNumerosServices({l3, l2}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDePeriode(brevet)), TexteNumerosServices({l1, l3}));
  EXPECT_TRUE(r.EstModifiable(l1));
  EXPECT_TRUE(r.EstSupprimable(l3));
  EXPECT_FALSE(r.EstModifiable(99));
  EXPECT_FALSE(r.EstSupprimable(0));
}

TEST(TableTrv_RelationNiveauPeriodeNotation, OrigineCreationDeLien) {
  using N = TypeOrigineCreationNiveau;
  const struct {
    N Niveau;
    TypeOrigineCreationPeriodeNotation Periode;
    TypeOrigineCreationRelationNiveauperiodeNotation Attendu;
  } cas[] = {
      {N::OCN_Pre_3EME, OCPN_Expl_BrevetBlanc, OCRNPN_Expl_3iemeBrevetBlanc},
      {N::OCN_Pre_TERMINALE, OCPN_Expl_BacBlanc, OCRNPN_Expl_TerminaleBacBlanc},
      {N::OCN_Pre_3EME, OCPN_Expl_BacBlanc, OCRNPN_Utilisateur},
      {N::OCN_Pre_TERMINALE, OCPN_Expl_BrevetBlanc, OCRNPN_Utilisateur},
      {N::OCN_Utilisateur, OCPN_Expl_BrevetBlanc, OCRNPN_Utilisateur},
      {N::OCN_Pre_3EME, OCPN_Utilisateur, OCRNPN_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiRelationNiveauPeriodeNotation::OrigineCreationDeLien(c.Niveau, c.Periode), c.Attendu)
        << int(c.Niveau) << " " << int(c.Periode);
}

}  // namespace TableTrv_RelationNiveauPeriodeNotationTest
