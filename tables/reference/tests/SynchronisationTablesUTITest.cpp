// The refresh of a live users base from a new copy, table by table:
// Desynchroniser, Fusionner (by ident, references translated through the
// idents, refused articles left out) and SupprimerNonSynchronises.
#include "tables/users/SynchronisationTablesUTI.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/BaseTrvEssai.h"
#include "tables/reference/tests/BaseUTIEssai.h"

namespace SynchronisationTablesUTITest {

namespace {

void Desynchroniser(TBaseUTIEssai& ABase) {
  ABase.LiveEdu->Desynchroniser();
  ABase.Utilisateurs->Desynchroniser();
  ABase.Groupes->Desynchroniser();
  ABase.Profils->Desynchroniser();
  ABase.Affectations->Desynchroniser();
}

void Fusionner(TBaseUTIEssai& ABase, TBaseUTIEssai& ASource) {
  ABase.LiveEdu->Fusionner(ASource.LiveEdu);
  ABase.Utilisateurs->Fusionner(ASource.Utilisateurs);
  ABase.Groupes->Fusionner(ASource.Groupes);
  ABase.Profils->Fusionner(ASource.Profils);
  ABase.Affectations->Fusionner(ASource.Affectations);
}

void SupprimerNonSynchronises(TBaseUTIEssai& ABase) {
  ABase.LiveEdu->SupprimerNonSynchronises();
  ABase.Utilisateurs->SupprimerNonSynchronises();
  ABase.Groupes->SupprimerNonSynchronises();
  ABase.Profils->SupprimerNonSynchronises();
  ABase.Affectations->SupprimerNonSynchronises();
}

TEST(SynchronisationTablesUTI, DesynchroniserMarqueToutSansChangerLeReste) {
  TBaseUTIEssai base;
  const uint32_t compte = base.CreerLiveEdu(u"un@x.fr");
  const uint32_t durand = base.CreerUtilisateur(u"Durand", u"durand", GU_Standard, compte);
  const uint32_t groupe = base.CreerGroupe(u"Direction", GA_Admin, compte);
  const uint32_t profil = base.CreerProfil(u"Principal", u"49300");
  const uint32_t affectation = base.CreerAffectation(durand, profil, groupe);
  Desynchroniser(base);

  TypeLiveEdu c;
  base.LiveEdu->LireArticle(compte, c);
  EXPECT_FALSE(c.Synchronise);
  EXPECT_EQ(Utf8Trv(c.Email), "un@x.fr");
  TypeUtilisateur u;
  base.Utilisateurs->LireArticle(durand, u);
  EXPECT_FALSE(u.Synchronise);
  EXPECT_EQ(u.NumeroLiveEdu, compte);
  TypeGroupeUtilisateurs g;
  base.Groupes->LireArticle(groupe, g);
  EXPECT_FALSE(g.Synchronise);
  TypeProfilServeur p;
  base.Profils->LireArticle(profil, p);
  EXPECT_FALSE(p.Synchronise);
  TypeAffectationUtilisateur a;
  base.Affectations->LireArticle(affectation, a);
  EXPECT_FALSE(a.Synchronise);
  EXPECT_EQ(a.NumeroGroupeUtilisateurs, groupe);
}

TEST(SynchronisationTablesUTI, LaCopieRemplaceParIdentAjouteEtLesAbsentsDisparaissent) {
  TBaseUTIEssai vivante;
  vivante.CreerLiveEdu(u"ancien@x.fr");                               // ident 1
  vivante.CreerUtilisateur(u"Durand", u"durand", GU_Standard, 1);     // ident 1
  vivante.CreerUtilisateur(u"Ancien", u"ancien");                     // ident 2

  TBaseUTIEssai copie;
  copie.CreerLiveEdu(u"nouveau@x.fr");                                // ident 1
  const uint32_t compte2 = copie.CreerLiveEdu(u"second@x.fr");        // ident 2
  copie.CreerUtilisateur(u"Durand", u"pdurand", GU_Standard, compte2);  // ident 1
  copie.Utilisateurs->SetDernierIdent(2);
  copie.CreerUtilisateur(u"Nouveau", u"nouveau");                     // ident 3

  Desynchroniser(vivante);
  Fusionner(vivante, copie);
  SupprimerNonSynchronises(vivante);

  EXPECT_EQ(vivante.LiveEdu->NbArticles(), 2u);
  EXPECT_EQ(Utf8Trv(vivante.LiveEdu->GetEmail(1)), "nouveau@x.fr");
  EXPECT_EQ(vivante.LiveEdu->GetIdentDeNumero(2), 2u);

  EXPECT_EQ(vivante.Utilisateurs->NbArticles(), 2u);
  TypeUtilisateur durand;
  vivante.Utilisateurs->LireArticle(1, durand);
  EXPECT_EQ(durand.Ident, 1u);
  EXPECT_TRUE(durand.Synchronise);
  EXPECT_EQ(Utf8Trv(durand.LoginUtilisateur.GetLogin()), "PDURAND");
  EXPECT_EQ(durand.NumeroLiveEdu, vivante.LiveEdu->GetNumeroDIdent(2));
  // "Ancien" (ident 2) was not in the copy: its number went, and the copy's
  // ident 3 took the next free number, keeping its ident.
  const uint32_t nouveau = vivante.Utilisateurs->GetNumeroDIdent(3);
  ASSERT_NE(nouveau, 0u);
  TypeUtilisateur lu;
  vivante.Utilisateurs->LireArticle(nouveau, lu);
  EXPECT_EQ(Utf8Trv(lu.NomUtilisateur), "Nouveau");
  EXPECT_EQ(vivante.Utilisateurs->GetNumeroDIdent(2), 0u);
}

TEST(SynchronisationTablesUTI, LesReferencesSontTraduitesParLesIdents) {
  TBaseUTIEssai vivante;
  vivante.Profils->SetDernierIdent(9);
  vivante.CreerProfil(u"Local", u"1000");  // ident 10, number 1
  vivante.Groupes->SetDernierIdent(19);
  vivante.CreerGroupe(u"Local", GA_Consult);  // ident 20, number 1

  TBaseUTIEssai copie;
  const uint32_t utilisateur = copie.CreerUtilisateur(u"Durand", u"durand");
  const uint32_t groupe = copie.CreerGroupe(u"Direction", GA_Admin);
  const uint32_t profil = copie.CreerProfil(u"Principal", u"49300");
  copie.CreerAffectation(utilisateur, profil, groupe);

  Fusionner(vivante, copie);
  ASSERT_EQ(vivante.Affectations->NbArticles(), 1u);
  TypeAffectationUtilisateur affectation;
  vivante.Affectations->LireArticle(1, affectation);
  EXPECT_EQ(affectation.NumeroProfilServeur, 2u);
  EXPECT_EQ(affectation.NumeroGroupeUtilisateurs, 2u);
  EXPECT_EQ(affectation.NumeroUtilisateur, 1u);
  EXPECT_EQ(vivante.Affectations->GetNumeroGroupeUtilisateurs(1, 2), 2u);
}

TEST(SynchronisationTablesUTI, UneReferenceSansArticleDeMemeIdentDevientZero) {
  TBaseUTIEssai vivante;
  TBaseUTIEssai copie;
  const uint32_t compte = copie.CreerLiveEdu(u"un@x.fr");
  copie.CreerUtilisateur(u"Durand", u"durand", GU_Standard, compte);
  // The LiveEdu accounts are not merged: the live base holds no ident 1.
  vivante.Utilisateurs->Fusionner(copie.Utilisateurs);
  TypeUtilisateur durand;
  vivante.Utilisateurs->LireArticle(1, durand);
  EXPECT_EQ(durand.NumeroLiveEdu, 0u);
}

TEST(SynchronisationTablesUTI, UnArticleRefuseParUnIndexEstLaisseDeCote) {
  TBaseUTIEssai vivante;
  vivante.CreerUtilisateur(u"Martin", u"martin");  // ident 1

  TBaseUTIEssai copie;
  copie.Utilisateurs->SetDernierIdent(4);
  copie.CreerUtilisateur(u"Martin", u"autre");    // ident 5: same name
  copie.CreerUtilisateur(u"Durand", u"durand");   // ident 6
  vivante.Utilisateurs->Fusionner(copie.Utilisateurs);
  EXPECT_EQ(vivante.Utilisateurs->NbArticles(), 2u);
  EXPECT_EQ(vivante.Utilisateurs->GetNumeroDIdent(5), 0u);
  EXPECT_EQ(vivante.Utilisateurs->GetNumeroDIdent(6), 2u);
  // A nil source merges nothing.
  vivante.Utilisateurs->Fusionner(nullptr);
  EXPECT_EQ(vivante.Utilisateurs->NbArticles(), 2u);
}

TEST(SynchronisationTablesUTI, TraductionDUnNumero) {
  TBaseUTIEssai source;
  TBaseUTIEssai cible;
  source.CreerLiveEdu(u"un@x.fr");  // ident 1
  cible.LiveEdu->SetDernierIdent(4);
  cible.CreerLiveEdu(u"cinq@x.fr");  // ident 5
  source.LiveEdu->SetDernierIdent(4);
  const uint32_t cinq = source.CreerLiveEdu(u"cinq@x.fr");  // ident 5, number 2
  EXPECT_EQ(TraduireNumeroParIdent(cinq, source.LiveEdu, cible.LiveEdu), 1u);
  EXPECT_EQ(TraduireNumeroParIdent(1, source.LiveEdu, cible.LiveEdu), 0u);
  EXPECT_EQ(TraduireNumeroParIdent(0, source.LiveEdu, cible.LiveEdu), 0u);
  EXPECT_EQ(TraduireNumeroParIdent(7, source.LiveEdu, cible.LiveEdu), 0u);
}

}  // namespace

}  // namespace SynchronisationTablesUTITest
