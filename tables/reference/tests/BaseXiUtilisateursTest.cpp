#include <gtest/gtest.h>

#include <memory>

#include "platform/Texte.h"

#include "tables/reference/tests/BaseUtilisateursEssai.h"

namespace BaseXiUtilisateursTest {

namespace {

TypeUtilisateur LireUtilisateur(TBaseXiUtilisateurs* ABase, uint32_t ANumero) {
  TypeUtilisateur utilisateur;
  ABase->Utilisateurs()->LireArticle(ANumero, utilisateur);
  return utilisateur;
}

// The refresh made by the users-base manager with a newly received copy.
void Rafraichir(TBaseXiUtilisateurs* ALive, TBaseXiUtilisateurs* ACopie) {
  ALive->Desynchroniser();
  ALive->Fusionner(ACopie);
  ALive->InitialiserArticlesInitiaux(nullptr, true);
  ALive->SupprimerNonSynchronises();
}

}  // namespace

TEST(BaseXiUtilisateurs, CinqTablesDansLOrdre) {
  std::unique_ptr<TBaseXiUtilisateurs> base(TBaseXi::Creer<TBaseXiUtilisateurs>(4));
  ASSERT_EQ(base->NbTables(), 5);
  EXPECT_EQ(base->GetTableParRang(0), static_cast<TXiClientServeur_*>(base->LiveEdu()));
  EXPECT_EQ(base->GetTableParRang(1), static_cast<TXiClientServeur_*>(base->Utilisateurs()));
  EXPECT_EQ(base->GetTableParRang(2), static_cast<TXiClientServeur_*>(base->GroupesUtilisateurs()));
  EXPECT_EQ(base->GetTableParRang(3), static_cast<TXiClientServeur_*>(base->ProfilsServeur()));
  EXPECT_EQ(base->GetTableParRang(4), static_cast<TXiClientServeur_*>(base->AffectationsUtilisateurs()));
  EXPECT_EQ(base->Utilisateurs()->FLiveEdu, base->LiveEdu());
  EXPECT_EQ(base->GroupesUtilisateurs()->FLiveEdu, base->LiveEdu());
  EXPECT_EQ(base->AffectationsUtilisateurs()->FProfils, base->ProfilsServeur());
  EXPECT_EQ(base->NbParametres(), 0);
  EXPECT_EQ(base->NbRequetes(), 0);
  EXPECT_EQ(base->NumeroBase(), 4);
}

TEST(BaseXiUtilisateurs, DesynchroniserPuisSupprimer) {
  TContexteUTI c;
  const uint32_t le = c.CreerLiveEdu(u"a@b");
  const uint32_t u = c.CreerUtilisateur(u"Jean", u"JD", le);
  const uint32_t g = c.CreerGroupe(u"G", GA_Modif);
  const uint32_t p = c.CreerProfil(u"P", u"49500");
  c.CreerAffectation(u, p, g);
  c.BaseXi->Desynchroniser();
  EXPECT_FALSE(LireUtilisateur(c.BaseXi, u).Synchronise);
  TypeAffectationUtilisateur affectation;
  c.BaseXi->AffectationsUtilisateurs()->LireArticle(1, affectation);
  EXPECT_FALSE(affectation.Synchronise);
  // One user marked again survives; everything else goes.
  TypeUtilisateur jean = LireUtilisateur(c.BaseXi, u);
  jean.Synchronise = true;
  c.BaseXi->Utilisateurs()->ModifierArticle(u, jean);
  c.BaseXi->SupprimerNonSynchronises();
  EXPECT_EQ(c.BaseXi->Utilisateurs()->NbArticles(), 1u);
  EXPECT_EQ(c.BaseXi->LiveEdu()->NbArticles(), 0u);
  EXPECT_EQ(c.BaseXi->GroupesUtilisateurs()->NbArticles(), 0u);
  EXPECT_EQ(c.BaseXi->ProfilsServeur()->NbArticles(), 0u);
  EXPECT_EQ(c.BaseXi->AffectationsUtilisateurs()->NbArticles(), 0u);
}

TEST(BaseXiUtilisateurs, RafraichissementDepuisUneNouvelleCopie) {
  TContexteUTI live;
  const uint32_t a = live.CreerUtilisateur(u"A", u"LA");
  const uint32_t b = live.CreerUtilisateur(u"B", u"LB");
  TContexteUTI copie;
  // The copy holds B under the same ident and C; B comes later in it.
  copie.BaseXi->Utilisateurs()->SetDernierIdent(2);
  copie.CreerUtilisateur(u"C", u"LC");
  TypeUtilisateur bCopie = LireUtilisateur(live.BaseXi, b);
  bCopie.NomUtilisateur = u"B modifié";
  copie.BaseXi->Utilisateurs()->CreerArticle(bCopie);
  ASSERT_EQ(live.Utilisateurs(), "1:A 2:B");
  ASSERT_EQ(copie.Utilisateurs(), "3:C 2:B modifié");

  Rafraichir(live.BaseXi, copie.BaseXi);
  EXPECT_FALSE(live.BaseXi->Utilisateurs()->ArticleExiste(a));
  // B keeps its article number in the live base.
  EXPECT_EQ(VersUtf8(LireUtilisateur(live.BaseXi, b).NomUtilisateur), "B modifié");
  EXPECT_TRUE(LireUtilisateur(live.BaseXi, b).Synchronise);
  EXPECT_EQ(live.Utilisateurs(), "2:B modifié 3:C");
}

TEST(BaseXiUtilisateurs, FusionTraduitLeCompteLiveEduDUnGroupe) {
  TContexteUTI live;
  live.CreerLiveEdu(u"autre@x");
  const uint32_t leLive = live.CreerLiveEdu(u"commun@x");  // number 2, ident 2
  TContexteUTI copie;
  // The same account (ident 2) is article 1 of the copy.
  TypeLiveEdu commun;
  live.BaseXi->LiveEdu()->LireArticle(leLive, commun);
  const uint32_t leCopie = copie.BaseXi->LiveEdu()->CreerArticle(commun);
  ASSERT_EQ(leCopie, 1u);
  copie.CreerGroupe(u"G", GA_Consult, leCopie);

  live.BaseXi->Fusionner(copie.BaseXi);
  const uint32_t groupe = live.BaseXi->GroupesUtilisateurs()->GetNumeroDIdent(1);
  ASSERT_NE(groupe, 0u);
  TypeGroupeUtilisateurs g;
  live.BaseXi->GroupesUtilisateurs()->LireArticle(groupe, g);
  EXPECT_EQ(g.NumeroLiveEdu, leLive);
}

TEST(BaseXiUtilisateurs, FusionDUneAffectationEtRefusSilencieux) {
  TContexteUTI live;
  TContexteUTI copie;
  const uint32_t u = copie.CreerUtilisateur(u"U", u"LU");
  const uint32_t g = copie.CreerGroupe(u"G", GA_Modif);
  const uint32_t p = copie.CreerProfil(u"P", u"49500");
  copie.CreerAffectation(u, p, g);
  // A user of the live base holds the login of the copy's user under
  // another ident: the unique login index refuses the copy's user, and its
  // assignment then refers to nothing here.
  live.BaseXi->Utilisateurs()->SetDernierIdent(40);
  live.CreerUtilisateur(u"Autre", u"LU");
  live.BaseXi->Fusionner(copie.BaseXi);
  EXPECT_EQ(live.Utilisateurs(), "41:Autre");
  EXPECT_EQ(live.BaseXi->GroupesUtilisateurs()->NbArticles(), 1u);
  EXPECT_EQ(live.BaseXi->ProfilsServeur()->NbArticles(), 1u);
}

}  // namespace BaseXiUtilisateursTest
