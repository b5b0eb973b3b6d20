// The users' connections: the user by the space's table, one row per
// space, user and rank, and every row of a user.
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_StatsUtilisateurInternetTest {

TEST(TableTrv_StatsUtilisateurInternet, UtilisateursDesEspaces) {
  TInternetEssai essai;
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  const uint32_t parent = TInternetEssai::CreerMembre(*essai.Responsables, u"DURAND");
  const uint32_t eleve = essai.CreerEleve(u"Martin");
  const uint32_t s1 = essai.CreerStatsUtilisateur(Espace_Professeur, prof, 0);
  const uint32_t s2 = essai.CreerStatsUtilisateur(Espace_Parent, parent, 0);
  const uint32_t s3 = essai.CreerStatsUtilisateur(Espace_Professeur, prof, 2);
  const uint32_t s4 = essai.CreerStatsUtilisateur(Espace_Eleve, eleve, 0);
  const uint32_t s5 = essai.CreerStatsUtilisateur(Espace_Professeur, prof, 1);
  EXPECT_NE(s4, 0u);
  EXPECT_THROW(essai.CreerStatsUtilisateur(Espace_Professeur, prof, 2), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerStatsUtilisateur(Espace_Professeur, 0, 5), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerStatsUtilisateur(Espace_Parent, parent + 1, 0), EExceptionReferencementInvalide);

  TXiStatsUtilisateurInternet& stats = *essai.StatsUtilisateurs;
  EXPECT_EQ(TexteNumerosEssai(stats.GetStatsDUtilisateur(Espace_Professeur, prof)),
            TexteNumerosEssai({s1, s3, s5}));
  EXPECT_EQ(TexteNumerosEssai(stats.GetStatsDUtilisateur(Espace_Parent, parent)), TexteNumerosEssai({s2}));
  EXPECT_EQ(stats.GetStatsDUtilisateur(Espace_Parent, prof + 5).Count(), 0);
  EXPECT_THROW(essai.Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_StatsUtilisateurInternet, JoursDeConnexion) {
  TInternetEssai essai;
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  TypeStatsUtilisateurInternet stats;
  essai.StatsUtilisateurs->InitialiserArticle(stats);
  stats.Espace = Espace_Professeur;
  stats.NumeroUtilisateur = prof;
  stats.Connexion.FValeurs[0].Inclure(1);
  stats.Connexion.FValeurs[11].Inclure(31);
  const uint32_t numero = essai.StatsUtilisateurs->Creer(stats);
  TypeStatsUtilisateurInternet lue;
  essai.StatsUtilisateurs->LireArticle(numero, lue);
  EXPECT_TRUE(lue.Connexion.FValeurs[0].Contient(1));
  EXPECT_FALSE(lue.Connexion.FValeurs[0].Contient(2));
  EXPECT_TRUE(lue.Connexion.FValeurs[11].Contient(31));
  EXPECT_TRUE(lue.Connexion.FValeurs[5].EstVide());
}

}  // namespace TableTrv_StatsUtilisateurInternetTest
