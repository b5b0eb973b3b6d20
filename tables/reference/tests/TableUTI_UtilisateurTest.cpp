// The users of the users base: unique names and logins (logins equal when
// their texts differ only in case), defaults of a new user, the LiveEdu
// reference, the protected users and built-in accounts (following rollbacks,
// emptied by Vider), and the finder by login.
#include "tables/users/TableUTI_Utilisateur.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseTrvEssai.h"
#include "tables/reference/tests/BaseUTIEssai.h"

namespace TableUTI_UtilisateurTest {

namespace {

TypeLoginCrypte Login(const char16_t* ATexte) {
  TypeLoginCrypte login;
  login.SetLogin(ATexte);
  return login;
}

TEST(TableUTI_Utilisateur, NouvelUtilisateurStandardAdministrateurPotentielSansLogin) {
  TBaseUTIEssai base;
  TypeUtilisateur utilisateur;
  utilisateur.Ident = 4;
  utilisateur.NomUtilisateur = u"reste";
  utilisateur.NumeroLiveEdu = 3;
  utilisateur.MDPModifiable = true;
  base.Utilisateurs->InitialiserArticle(utilisateur);
  EXPECT_EQ(utilisateur.Ident, 0u);
  EXPECT_TRUE(utilisateur.NomUtilisateur.empty());
  EXPECT_EQ(utilisateur.NumeroLiveEdu, 0u);
  EXPECT_FALSE(utilisateur.MDPModifiable);
  EXPECT_TRUE(utilisateur.AdminPotentiel);
  EXPECT_TRUE(utilisateur.Synchronise);
  EXPECT_EQ(utilisateur.GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(utilisateur.LoginUtilisateur.GetLogin().empty());
  EXPECT_TRUE(utilisateur.MotDePasse.GetMotDePasse().empty());
  // The empty login of a new user is a real scrambled value, equal to any
  // other empty login.
  const TypeLoginCrypte vide = Login(u"");
  EXPECT_EQ(TComparerLoginCrypte::ComparerLoginsCryptes(&utilisateur.LoginUtilisateur, &vide), 0);
}

TEST(TableUTI_Utilisateur, NomsEtLoginsUniquesGenresRepetes) {
  TBaseUTIEssai base;
  EXPECT_EQ(base.CreerUtilisateur(u"Durand", u"pdurand"), 1u);
  EXPECT_EQ(base.CreerUtilisateur(u"Martin", u"amartin"), 2u);
  // Same genre: allowed.
  EXPECT_EQ(NumerosIndexTrv(base.Utilisateurs->FIndexGenreUtilisateur), "[1, 2]");
  // Same name, another login.
  EXPECT_THROW(base.CreerUtilisateur(u"Durand", u"autre"), EExceptionCreationImpossible);
  // Another name, a login whose text differs only in case (and blanks, which
  // the login drops).
  EXPECT_THROW(base.CreerUtilisateur(u"Dupont", u" PDurand "), EExceptionCreationImpossible);
  EXPECT_EQ(base.Utilisateurs->NbArticles(), 2u);
  EXPECT_EQ(NumerosIndexTrv(base.Utilisateurs->FIndexNomUtilisateur), "[1, 2]");
}

TEST(TableUTI_Utilisateur, NumeroDeLoginIgnoreLaCasseEtLesOctetsBrouilles) {
  TBaseUTIEssai base;
  base.CreerUtilisateur(u"Durand", u"pdurand");
  base.CreerUtilisateur(u"Martin", u"amartin");
  // Each SetLogin scrambles anew: the bytes differ, the texts are equal.
  EXPECT_EQ(base.Utilisateurs->GetNumeroDeLogin(Login(u"AMARTIN")), 2u);
  EXPECT_EQ(base.Utilisateurs->GetNumeroDeLogin(Login(u"pDurand")), 1u);
  EXPECT_EQ(base.Utilisateurs->GetNumeroDeLogin(Login(u"inconnu")), 0u);
  TypeUtilisateur martin;
  base.Utilisateurs->LireArticle(2, martin);
  EXPECT_EQ(base.Utilisateurs->GetNumeroDeLogin(martin.LoginUtilisateur), 2u);
}

TEST(TableUTI_Utilisateur, ReferenceLiveEduFacultativeEtVerifiee) {
  TBaseUTIEssai base;
  const uint32_t compte = base.CreerLiveEdu(u"un@x.fr");
  EXPECT_NE(base.CreerUtilisateur(u"Sans", u"sans", GU_Standard, 0), 0u);
  const uint32_t avec = base.CreerUtilisateur(u"Avec", u"avec", GU_Standard, compte);
  EXPECT_NE(avec, 0u);
  EXPECT_THROW(base.CreerUtilisateur(u"Perdu", u"perdu", GU_Standard, 9), EExceptionReferencementInvalide);
  EXPECT_EQ(NumerosIndexTrv(base.Utilisateurs->FIndexNumeroLiveEdu), "[1, 2]");
  TypeListeCardinal referencants;
  base.LiveEdu->NumerosReferencantDepuis(compte, base.Utilisateurs, referencants);
  ASSERT_EQ(referencants.Count(), 1);
  EXPECT_EQ(referencants.Element(0), avec);
}

TEST(TableUTI_Utilisateur, SuperUtilisateurSelonLeGenre) {
  TypeUtilisateur utilisateur{};
  const struct {
    TypeGenreUtilisateur Genre;
    bool Super;
  } kCas[] = {{GU_SuperUtilisateur, true}, {GU_Invite, false}, {GU_ENT, false}, {GU_SSO, false}, {GU_Standard, false}};
  for (const auto& cas : kCas) {
    utilisateur.GenreUtilisateur = cas.Genre;
    EXPECT_EQ(TXiUtilisateur::EstSuperUtilisateur(utilisateur), cas.Super) << cas.Genre;
  }
}

TEST(TableUTI_Utilisateur, UnUtilisateurProtegeNiModifiableNiSupprimableJusquAuVidage) {
  TBaseUTIEssai base;
  const uint32_t superviseur = base.CreerUtilisateur(u"Superviseur", u"sup", GU_SuperUtilisateur);
  const uint32_t autre = base.CreerUtilisateur(u"Autre", u"autre");
  EXPECT_TRUE(base.Utilisateurs->ProtegerUtilisateur(superviseur));
  EXPECT_FALSE(base.Utilisateurs->ProtegerUtilisateur(superviseur));
  base.Utilisateurs->SetNumeroSuperviseur(superviseur);
  base.Utilisateurs->SetNumeroInvite(autre);
  EXPECT_FALSE(base.Utilisateurs->EstModifiable(superviseur));
  EXPECT_FALSE(base.Utilisateurs->EstSupprimable(superviseur));
  EXPECT_TRUE(base.Utilisateurs->EstModifiable(autre));
  EXPECT_TRUE(base.Utilisateurs->EstSupprimable(autre));

  base.Utilisateurs->Vider();
  EXPECT_EQ(base.Utilisateurs->NbArticles(), 0u);
  EXPECT_FALSE(base.Utilisateurs->EstProtege(superviseur));
  EXPECT_TRUE(base.Utilisateurs->EstModifiable(superviseur));
  EXPECT_TRUE(base.Utilisateurs->EstSupprimable(superviseur));
  EXPECT_EQ(base.Utilisateurs->GetNumeroSuperviseur(), 0u);
  EXPECT_EQ(base.Utilisateurs->GetNumeroInvite(), 0u);
}

TEST(TableUTI_Utilisateur, ComptesIntegresEtProtectionsSuiventLesRetoursArriere) {
  TBaseUTIEssai base;
  const uint32_t superviseur = base.CreerUtilisateur(u"Superviseur", u"sup", GU_SuperUtilisateur);
  base.Utilisateurs->SetNumeroSuperviseur(superviseur);
  base.Utilisateurs->ProtegerUtilisateur(superviseur);

  base.Utilisateurs->DebuterTransaction();
  const uint32_t invite = base.CreerUtilisateur(u"Invité", u"invite", GU_Invite);
  base.Utilisateurs->SetNumeroInvite(invite);
  base.Utilisateurs->ProtegerUtilisateur(invite);
  base.Utilisateurs->SetNumeroSuperviseur(0);
  base.Utilisateurs->Rollback();

  EXPECT_FALSE(base.Utilisateurs->ArticleExiste(invite));
  EXPECT_EQ(base.Utilisateurs->GetNumeroInvite(), 0u);
  EXPECT_EQ(base.Utilisateurs->GetNumeroSuperviseur(), superviseur);
  EXPECT_TRUE(base.Utilisateurs->EstProtege(superviseur));
  EXPECT_FALSE(base.Utilisateurs->EstProtege(invite));

  base.Utilisateurs->DebuterTransaction();
  const uint32_t invite2 = base.CreerUtilisateur(u"Invité", u"invite", GU_Invite);
  base.Utilisateurs->SetNumeroInvite(invite2);
  base.Utilisateurs->Commit();
  EXPECT_EQ(base.Utilisateurs->GetNumeroInvite(), invite2);
}

}  // namespace

}  // namespace TableUTI_UtilisateurTest
