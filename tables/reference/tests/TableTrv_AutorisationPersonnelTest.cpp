// The staff authorisation profiles: the rights of a new profile, unique
// names, the predefined profile (found, renamed or created; protected; the
// default profile) and what clearing the table forgets.
#include "tables/people/TableTrv_AutorisationPersonnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"

#include "tables/reference/tests/BasePersonnelsEssai.h"

namespace TableTrv_AutorisationPersonnelTest {

TEST(TableTrv_AutorisationPersonnel, DroitsDUnNouveauProfil) {
  TBasePersonnelsEssai base;
  TypeAutorisationPersonnel profil;
  profil.OrigineCreation = OCAPe_Pre_Profil1;
  profil.Libelle = u"x";
  profil.Autorisations[MCP_Net].AutInfos.ModifierFichePersonnel = true;
  profil.Autorisations[MCP_Net].AutPunition.ConsulterRetenuesEtTIG = true;
  base.B.Autorisations->InitialiserArticle(profil);
  EXPECT_EQ(profil.OrigineCreation, OCAPe_Utilisateur);
  EXPECT_TRUE(profil.Libelle.empty());
  const auto& client = profil.Autorisations[MCP_Viramel];
  const auto& web = profil.Autorisations[MCP_Net];
  EXPECT_TRUE(client.SaisieAutorisee);
  EXPECT_TRUE(web.SaisieAutorisee);
  EXPECT_TRUE(client.AutAbsence.AutoriserSaisie_Absence);
  EXPECT_TRUE(client.AutAbsence.AutoriserSaisie_AbsenceRepas);
  EXPECT_TRUE(client.AutAbsence.AutoriserSaisie_FeuilleAppel);
  EXPECT_TRUE(client.AutVieEtablissement.ConsulterActualites);
  EXPECT_FALSE(client.AutAbsence.AutoriserSaisie_AbsenceInternat);
  EXPECT_FALSE(client.AutVieEtablissement.ConsulterAgenda);
  EXPECT_FALSE(web.AutAbsence.AutoriserSaisie_Absence);
  EXPECT_FALSE(web.AutAbsence.AutoriserSaisie_AbsenceRepas);
  EXPECT_TRUE(web.AutAbsence.AutoriserSaisie_FeuilleAppel);
  EXPECT_TRUE(web.AutVieEtablissement.ConsulterActualites);
  // The record is cleared first: nothing else survives.
  EXPECT_FALSE(web.AutInfos.ModifierFichePersonnel);
  EXPECT_FALSE(web.AutPunition.ConsulterRetenuesEtTIG);
  EXPECT_FALSE(web.AutCompetence.AccesCompetences);
}

TEST(TableTrv_AutorisationPersonnel, ProfilPredefini) {
  const struct {
    const char* nom;
    bool profilNomme;
  } cas[] = {{"créé", false}, {"repris par son nom", true}};
  for (const auto& c : cas) {
    TBasePersonnelsEssai base;
    auto& profils = *base.B.Autorisations;
    const uint32_t autre = base.CreerAutorisation(u"Surveillants");
    const uint32_t nomme = c.profilNomme ? base.CreerAutorisation(u"Profil 1") : 0;
    EXPECT_EQ(profils.NumeroAutorisationParDefaut(), 0u);
    base.CreerArticlesInitiaux();
    const uint32_t predefini = profils.GetNumeroAutorisationPredefinie();
    EXPECT_NE(predefini, 0u) << c.nom;
    if (c.profilNomme) {
      EXPECT_EQ(predefini, nomme) << c.nom;
    }
    EXPECT_EQ(profils.NbArticles(), 2u) << c.nom;
    EXPECT_EQ(profils.GetNumeroAutorisation(u"Profil 1"), predefini) << c.nom;
    EXPECT_EQ(profils.NumeroAutorisationParDefaut(), predefini) << c.nom;
    EXPECT_FALSE(profils.EstModifiable(predefini)) << c.nom;
    EXPECT_FALSE(profils.EstSupprimable(predefini)) << c.nom;
    EXPECT_TRUE(profils.EstModifiable(autre)) << c.nom;
    EXPECT_TRUE(profils.EstSupprimable(autre)) << c.nom;

    // Names are unique; a second predefined profile is refused.
    EXPECT_THROW(base.CreerAutorisation(u"Surveillants"), EExceptionCreationImpossible) << c.nom;
    TypeAutorisationPersonnel second;
    profils.InitialiserArticle(second);
    second.Libelle = u"Profil 2";
    second.OrigineCreation = OCAPe_Pre_Profil1;
    EXPECT_THROW(profils.Creer(second), EExceptionCreationImpossible) << c.nom;

    // Clearing forgets the protection, not the default profile's number.
    profils.Vider();
    EXPECT_FALSE(profils.EstAutorisationProtegee(predefini)) << c.nom;
    EXPECT_EQ(profils.NumeroAutorisationParDefaut(), predefini) << c.nom;
  }
}

}  // namespace TableTrv_AutorisationPersonnelTest
