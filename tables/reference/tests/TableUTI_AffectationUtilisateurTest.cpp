// The assignments: one per user and profile, the three mandatory
// references, and the lookups of a user's group, authorisation and access
// in a profile (the supervisor taking the administration group, the guest
// allowed everywhere).
#include "tables/users/TableUTI_AffectationUtilisateur.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseTrvEssai.h"
#include "tables/reference/tests/BaseUTIEssai.h"

namespace TableUTI_AffectationUtilisateurTest {

namespace {

// A supervisor (1), a guest (2), two standard users (3, 4) and an SSO
// super-user candidate (5); an administration group (1) and two others;
// two profiles; user 3 in group 2 for profile 1 only.
struct TBaseAffectations : TBaseUTIEssai {
  TBaseAffectations() {
    Superviseur = CreerUtilisateur(u"Superviseur", u"sup", GU_SuperUtilisateur);
    Invite = CreerUtilisateur(u"Invité", u"invite", GU_Invite);
    Durand = CreerUtilisateur(u"Durand", u"durand");
    Martin = CreerUtilisateur(u"Martin", u"martin");
    Administration = CreerGroupe(u"Administrateurs", GA_Admin);
    Secretariat = CreerGroupe(u"Secrétariat", GA_ModifRestreinte);
    Consultation = CreerGroupe(u"Consultation", GA_Consult);
    Principal = CreerProfil(u"Principal", u"49300");
    Secours = CreerProfil(u"Secours", u"49301");
    Utilisateurs->SetNumeroSuperviseur(Superviseur);
    Utilisateurs->SetNumeroInvite(Invite);
    Groupes->SetNumeroGroupeAdministration(Administration);
    AffectationDurand = CreerAffectation(Durand, Principal, Secretariat);
  }

  uint32_t Superviseur, Invite, Durand, Martin;
  uint32_t Administration, Secretariat, Consultation;
  uint32_t Principal, Secours;
  uint32_t AffectationDurand;
};

TEST(TableUTI_AffectationUtilisateur, NouvelleAffectationSynchronisee) {
  TBaseUTIEssai base;
  TypeAffectationUtilisateur affectation;
  affectation.Ident = 1;
  affectation.NumeroUtilisateur = 3;
  affectation.Synchronise = false;
  base.Affectations->InitialiserArticle(affectation);
  EXPECT_EQ(affectation.Ident, 0u);
  EXPECT_EQ(affectation.NumeroUtilisateur, 0u);
  EXPECT_TRUE(affectation.Synchronise);
}

TEST(TableUTI_AffectationUtilisateur, UneSeuleAffectationParProfilEtUtilisateur) {
  TBaseAffectations base;
  EXPECT_THROW(base.CreerAffectation(base.Durand, base.Principal, base.Consultation), EExceptionCreationImpossible);
  EXPECT_NE(base.CreerAffectation(base.Durand, base.Secours, base.Consultation), 0u);
  EXPECT_NE(base.CreerAffectation(base.Martin, base.Principal, base.Secretariat), 0u);
  EXPECT_EQ(NumerosIndexTrv(base.Affectations->FIndexProfilUtilisateur), "[1, 3, 2]");
  EXPECT_EQ(NumerosIndexTrv(base.Affectations->FIndexGroupeUtilisateurs), "[1, 3, 2]");
  EXPECT_EQ(NumerosIndexTrv(base.Affectations->FIndexUtilisateur), "[1, 2, 3]");
}

TEST(TableUTI_AffectationUtilisateur, LesTroisReferencesSontObligatoires) {
  TBaseAffectations base;
  const struct {
    const char* Nom;
    uint32_t Utilisateur, Profil, Groupe;
  } kCas[] = {
      {"sans groupe", base.Martin, base.Principal, 0},
      {"sans utilisateur", 0, base.Principal, base.Secretariat},
      {"sans profil", base.Martin, 0, base.Secretariat},
      {"groupe inexistant", base.Martin, base.Principal, 9},
      {"utilisateur inexistant", 9, base.Principal, base.Secretariat},
      {"profil inexistant", base.Martin, 9, base.Secretariat},
  };
  for (const auto& cas : kCas)
    EXPECT_THROW(base.CreerAffectation(cas.Utilisateur, cas.Profil, cas.Groupe), EExceptionReferencementInvalide)
        << cas.Nom;
  EXPECT_EQ(base.Affectations->NbArticles(), 1u);
  // A referred user, group or profile cannot be deleted.
  EXPECT_THROW(base.Utilisateurs->Supprimer(base.Durand), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Groupes->Supprimer(base.Secretariat), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Profils->Supprimer(base.Principal), EExceptionReferencementArticleSurSuppression);
}

TEST(TableUTI_AffectationUtilisateur, AffectationEtGroupeDUnUtilisateur) {
  TBaseAffectations base;
  TypeAffectationUtilisateur affectation;
  EXPECT_EQ(base.Affectations->GetAffectation(base.Durand, base.Principal, affectation), base.AffectationDurand);
  EXPECT_EQ(affectation.NumeroGroupeUtilisateurs, base.Secretariat);
  EXPECT_EQ(affectation.NumeroUtilisateur, base.Durand);
  EXPECT_EQ(base.Affectations->GetAffectation(base.Durand, base.Secours, affectation), 0u);
  EXPECT_EQ(affectation.NumeroGroupeUtilisateurs, 0u);

  EXPECT_EQ(base.Affectations->GetNumeroGroupeUtilisateurs(base.Durand, base.Principal), base.Secretariat);
  EXPECT_EQ(base.Affectations->GetNumeroGroupeUtilisateurs(base.Durand, base.Secours), 0u);
  EXPECT_EQ(base.Affectations->GetNumeroGroupeUtilisateurs(base.Martin, base.Principal), 0u);
  // The supervisor belongs to the administration group in every profile,
  // without assignment.
  EXPECT_EQ(base.Affectations->GetNumeroGroupeUtilisateurs(base.Superviseur, base.Secours), base.Administration);
  // Nobody (number 0) is never the supervisor, even before the built-in
  // accounts are set.
  base.Utilisateurs->SetNumeroSuperviseur(0);
  EXPECT_EQ(base.Affectations->GetNumeroGroupeUtilisateurs(0, base.Principal), 0u);

  TypeGroupeUtilisateurs groupe;
  EXPECT_EQ(base.Affectations->GetGroupeUtilisateurs(base.Durand, base.Principal, groupe), base.Secretariat);
  EXPECT_EQ(Utf8Trv(groupe.Nom), "Secrétariat");
  EXPECT_EQ(base.Affectations->GetGroupeUtilisateurs(base.Martin, base.Principal, groupe), 0u);
}

TEST(TableUTI_AffectationUtilisateur, Autorisations) {
  TBaseAffectations base;
  const struct {
    const char* Nom;
    uint32_t Utilisateur, Profil;
    TypeGenreAutorisation Attendue;
  } kCas[] = {
      {"affecté", base.Durand, base.Principal, GA_ModifRestreinte},
      {"non affecté dans ce profil", base.Durand, base.Secours, GA_Consult},
      {"jamais affecté", base.Martin, base.Principal, GA_Consult},
      {"superviseur sans affectation", base.Superviseur, base.Secours, GA_Admin},
      {"utilisateur inexistant", 42, base.Principal, GA_Consult},
      {"personne", 0, base.Principal, GA_Consult},
  };
  for (const auto& cas : kCas)
    EXPECT_EQ(base.Affectations->GetAutorisation(cas.Utilisateur, cas.Profil), cas.Attendue) << cas.Nom;

  // Without administration group, the supervisor only consults.
  base.Groupes->SetNumeroGroupeAdministration(0);
  EXPECT_EQ(base.Affectations->GetAutorisation(base.Superviseur, base.Principal), GA_Consult);
}

TEST(TableUTI_AffectationUtilisateur, AccesAuxProfils) {
  TBaseAffectations base;
  const uint32_t sso = base.CreerUtilisateur(u"SSO", u"sso", GU_SuperUtilisateur);
  const struct {
    const char* Nom;
    uint32_t Utilisateur, Profil;
    bool Attendu;
  } kCas[] = {
      {"affecté", base.Durand, base.Principal, true},
      {"non affecté dans ce profil", base.Durand, base.Secours, false},
      {"jamais affecté", base.Martin, base.Principal, false},
      {"invité sans affectation", base.Invite, base.Secours, true},
      {"superviseur", base.Superviseur, base.Secours, true},
      {"autre super-utilisateur", sso, base.Principal, true},
      {"profil inexistant", base.Invite, 9, false},
      {"utilisateur inexistant", 42, base.Principal, false},
  };
  for (const auto& cas : kCas)
    EXPECT_EQ(base.Affectations->EstAutorise(cas.Utilisateur, cas.Profil), cas.Attendu) << cas.Nom;
}

}  // namespace

}  // namespace TableUTI_AffectationUtilisateurTest
