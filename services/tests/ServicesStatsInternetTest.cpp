// The services of the web statistics on a small school base: the usage
// counts of the spaces' tabs (created as given or from their values with no
// check, the access count changed alone, a row deleted) and the connection
// days of the spaces' users (created for a row of the table the space
// designates, with rank 0 and the days as given; the twelve months
// replaced at once, checked to the byte; a row deleted).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "link/tests/AidesReseau.h"
#include "services/communication/ImplServiceTrv_StatsPageInternet.h"
#include "services/communication/ImplServiceTrv_StatsUtilisateurInternet.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_StatsPageInternet.h"
#include "services/interfaces/ServiceTrv_StatsUtilisateurInternet.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"

namespace ServicesStatsInternetTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;

// The 48 bytes of a year of connection days, as the row holds them.
std::string Octets(const TypeTableauFixeDeDomaineJour& AConnexion) {
  static_assert(sizeof(AConnexion) == 48);
  return AidesReseau::Hexa(reinterpret_cast<const uint8_t*>(&AConnexion), sizeof(AConnexion));
}

class StatsInternet : public ::testing::Test {
 public:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceStatsPageInternet>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceStatsUtilisateurInternet>(B.Liste(), &B.Base(), B.NetBase());
    Pages = ServicesInvocables::Service<IServiceStatsPageInternet>(B.Liste());
    Utilisateurs = ServicesInvocables::Service<IServiceStatsUtilisateurInternet>(B.Liste());
  }
  void TearDown() override {
    Pages.reset();
    Utilisateurs.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiStatsPageInternet& XiPages() const { return *Base().XiStatsPageInternet(); }
  TXiStatsUtilisateurInternet& XiUtilisateurs() const { return *Base().XiStatsUtilisateurInternet(); }
  std::string Etat() const { return B.EtatComplet(); }

  uint32_t Page(uint32_t ANombreDAcces) {
    TypeStatsPageInternet stats{};
    stats.Onglet = Onglet_General_Notes;
    stats.Espace = Espace_Parent;
    stats.Date = 46000.0 + FJours++;
    stats.NombreDAcces = ANombreDAcces;
    stats.NombreDeVisualisation = 7;
    stats.TempsSurPage = 0.25;
    return LigneBrute(XiPages(), stats);
  }

  TBaseServicesEssai B;
  IPtr<IServiceStatsPageInternet> Pages;
  IPtr<IServiceStatsUtilisateurInternet> Utilisateurs;

 private:
  int FJours = 0;
};

TEST_F(StatsInternet, EnregistrementsDesDeuxServices) {
  EnregistrementServicesEssai::VerifierEnregistrement<TServiceStatsPageInternet, IServiceStatsPageInternet>(*B.Liste());
  EnregistrementServicesEssai::VerifierEnregistrement<TServiceStatsUtilisateurInternet,
                                                      IServiceStatsUtilisateurInternet>(*B.Liste());
}

// ---- the tabs' usage counts

TEST_F(StatsInternet, CreationDepuisLesValeursSansControle) {
  uint32_t cree = 0;
  // A space that has no tab of that kind: nothing is checked.
  Pages->Creer(Onglet_General_Notes, Administration_ServeurHttp, 46010.0, 3, 9, 0.125, cree);
  ASSERT_NE(cree, 0u);
  const TypeStatsPageInternet stats = Lire(XiPages(), cree);
  EXPECT_NE(stats.Ident, 0u);
  EXPECT_EQ(stats.Onglet, Onglet_General_Notes);
  EXPECT_EQ(stats.Espace, Administration_ServeurHttp);
  EXPECT_EQ(stats.Date, 46010.0);
  EXPECT_EQ(stats.NombreDAcces, 3u);
  EXPECT_EQ(stats.NombreDeVisualisation, 9u);
  EXPECT_EQ(stats.TempsSurPage, 0.125);

  TypeStatsPageInternet modele = stats;
  modele.Date = 46011.0;
  uint32_t seconde = 0;
  Pages->CreerSurModele(modele, seconde);
  EXPECT_NE(seconde, cree);
  EXPECT_EQ(Lire(XiPages(), seconde).NombreDeVisualisation, 9u);
  EXPECT_EQ(XiPages().NbArticles(), 2);
}

TEST_F(StatsInternet, ModifierNombreDAccesLaisseLeReste) {
  const uint32_t page = Page(4);
  Pages->ModifierNombreDAcces(page, 40);
  const TypeStatsPageInternet stats = Lire(XiPages(), page);
  EXPECT_EQ(stats.NombreDAcces, 40u);
  EXPECT_EQ(stats.NombreDeVisualisation, 7u);
  EXPECT_EQ(stats.TempsSurPage, 0.25);
  EXPECT_EQ(stats.Onglet, Onglet_General_Notes);

  const std::string avant = Etat();
  EXPECT_THROW(Pages->ModifierNombreDAcces(page + 10, 1), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(StatsInternet, SuppressionDUnePage) {
  const uint32_t premiere = Page(1);
  const uint32_t seconde = Page(2);
  const std::string avant = Etat();
  EXPECT_THROW(Pages->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Pages->Supprimer(seconde + 5), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  Pages->Supprimer(premiere);
  EXPECT_FALSE(XiPages().ArticleExiste(premiere));
  EXPECT_TRUE(XiPages().ArticleExiste(seconde));
}

// ---- the users' connection days

// Day 1 of the first month, day 15 of the sixth, the 31 days of the last.
TypeTableauFixeDeDomaineJour Annee() {
  TypeTableauFixeDeDomaineJour connexion{};
  connexion.FValeurs[0].Inclure(1).Inclure(31);
  connexion.FValeurs[5].Inclure(15);
  for (uint8_t jour = 1; jour <= 31; ++jour) connexion.FValeurs[11].Inclure(jour);
  return connexion;
}

TEST_F(StatsInternet, CreationPourUnProfesseurExistant) {
  const uint32_t professeur = B.CreerProfesseur(u"Durand");
  const TypeTableauFixeDeDomaineJour connexion = Annee();
  uint32_t cree = 0;
  Utilisateurs->Creer(Espace_Professeur, professeur, connexion, cree);
  ASSERT_NE(cree, 0u);
  const TypeStatsUtilisateurInternet stats = Lire(XiUtilisateurs(), cree);
  EXPECT_NE(stats.Ident, 0u);
  EXPECT_EQ(stats.Espace, Espace_Professeur);
  EXPECT_EQ(stats.NumeroUtilisateur, professeur);
  EXPECT_EQ(stats.RangUtilisateur, 0u);
  EXPECT_EQ(Octets(stats.Connexion), Octets(connexion));
}

struct TCasUtilisateurAbsent {
  const char* Nom;
  TypeGenreEspace Espace;
  // Whether the number is the teacher's (else the number is given as is).
  bool NumeroDuProfesseur;
  uint32_t Numero;
};

TEST_F(StatsInternet, CreationRefuseeSansUtilisateurDeLEspace) {
  const uint32_t professeur = B.CreerProfesseur(u"Martin");
  const TCasUtilisateurAbsent cas[] = {
      {"numero 0", Espace_Professeur, false, 0},
      {"aucun professeur de ce numero", Espace_Professeur, false, 77},
      // The teacher's number designates no pupil.
      {"le numero d'un professeur dans l'espace eleve", Espace_Eleve, true, 0},
      // The common, mobile and administration spaces have no users' table.
      {"espace commun", Espace_Commun, true, 0},
      {"espace mobile", Mobile_Professeur, true, 0},
      {"hors des genres d'espace", static_cast<TypeGenreEspace>(200), true, 0},
  };
  ASSERT_EQ(Base().XiEleve()->NbArticles(), 0);
  const std::string avant = Etat();
  for (const TCasUtilisateurAbsent& c : cas) {
    uint32_t cree = 0;
    EXPECT_THROW(Utilisateurs->Creer(c.Espace, c.NumeroDuProfesseur ? professeur : c.Numero, Annee(), cree),
                 EExceptionArticleInexistant)
        << c.Nom;
    EXPECT_EQ(cree, 0u) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

TEST_F(StatsInternet, ModifierConnexionRemplaceLesDouzeMois) {
  const uint32_t professeur = B.CreerProfesseur(u"Petit");
  // Every day of every month before.
  TypeTableauFixeDeDomaineJour tous{};
  for (auto& mois : tous.FValeurs)
    for (uint8_t jour = 1; jour <= 31; ++jour) mois.Inclure(jour);
  uint32_t stats = 0;
  Utilisateurs->Creer(Espace_Professeur, professeur, tous, stats);
  std::string pleins;
  for (int mois = 0; mois < 12; ++mois) pleins += "FEFFFFFF";
  EXPECT_EQ(Octets(Lire(XiUtilisateurs(), stats).Connexion), pleins);

  Utilisateurs->ModifierConnexion(stats, Annee());
  // Month by month, four bytes each, day n at bit n: days 1 and 31 of the
  // first month; nothing in the second to fifth; day 15 of the sixth;
  // nothing in the seventh to eleventh; every day of the last.
  EXPECT_EQ(Octets(Lire(XiUtilisateurs(), stats).Connexion),
            "02000080"
            "00000000"
            "00000000"
            "00000000"
            "00000000"
            "00800000"
            "00000000"
            "00000000"
            "00000000"
            "00000000"
            "00000000"
            "FEFFFFFF");
  const TypeStatsUtilisateurInternet apres = Lire(XiUtilisateurs(), stats);
  EXPECT_EQ(apres.NumeroUtilisateur, professeur);
  EXPECT_EQ(apres.RangUtilisateur, 0u);

  // An empty year empties them all.
  Utilisateurs->ModifierConnexion(stats, TypeTableauFixeDeDomaineJour{});
  EXPECT_EQ(Octets(Lire(XiUtilisateurs(), stats).Connexion), std::string(96, '0'));

  const std::string avant = Etat();
  EXPECT_THROW(Utilisateurs->ModifierConnexion(stats + 3, Annee()), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(StatsInternet, SuppressionDUneStatistiqueDUtilisateur) {
  const uint32_t professeur = B.CreerProfesseur(u"Leroy");
  uint32_t stats = 0;
  Utilisateurs->Creer(Espace_Professeur, professeur, Annee(), stats);
  const std::string avant = Etat();
  EXPECT_THROW(Utilisateurs->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Utilisateurs->Supprimer(stats + 1), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  Utilisateurs->Supprimer(stats);
  EXPECT_EQ(XiUtilisateurs().NbArticles(), 0);
  EXPECT_TRUE(Base().XiProfesseur()->ArticleExiste(professeur));
}

}  // namespace ServicesStatsInternetTest
