#include "storage/communication/NetTableTrv_StatsUtilisateurInternet.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_StatsUtilisateurInternetTest {

using namespace NetTableEssai;

namespace {

// The old parents row 40 made the guardians 11, 12 and 13.
class TNetStatsUtilisateurInternetVLMAvant11Essai : public TNetStatsUtilisateurInternetVLMAvant11_0_0 {
 public:
  using TNetStatsUtilisateurInternetVLMAvant11_0_0::TNetStatsUtilisateurInternetVLMAvant11_0_0;

 protected:
  std::vector<uint32_t> NumerosResponsablesDIdent(uint32_t AIdent) override {
    return AIdent == 40 ? std::vector<uint32_t>{11, 12, 13} : std::vector<uint32_t>{};
  }
};

TypeNetStatsUtilisateurInternetVLMAvant11_0_0 StatsUtilisateurInternetEssaiAncien(uint8_t AEspace, uint32_t AIdent,
                                                                                   uint32_t ARang) {
  TypeNetStatsUtilisateurInternetVLMAvant11_0_0 stocke{};
  stocke.Ident = 1;
  stocke.Espace = AEspace;
  stocke.IdentUtilisateur = AIdent;
  stocke.RangUtilisateur = ARang;
  return stocke;
}

}  // namespace

TEST(NetTableTrv_StatsUtilisateurInternet, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetStatsUtilisateurInternet>(base.get(), base->XiStatsUtilisateurInternet(),
                                                   u"STATSUTILISATEURINTERNET");
  TypeStatsUtilisateurInternet stats{};
  stats.Ident = 6;
  stats.Espace = Espace_Professeur;
  stats.NumeroUtilisateur = numeroProfesseur;
  stats.RangUtilisateur = 2;
  stats.Connexion.FValeurs[0].Inclure(1);
  stats.Connexion.FValeurs[0].Inclure(9);
  stats.Connexion.FValeurs[11].Inclure(31);
  std::string hexa = "06000000" "01" + Hexa32(professeur.Ident) + "02000000" "02020000";
  for (int mois = 1; mois < 11; ++mois) hexa += "00000000";
  hexa += "00000080";
  EXPECT_EQ(Ecrire(*net, stats), hexa);
  const auto lu = Lire<TypeStatsUtilisateurInternet>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.Espace, Espace_Professeur);
  EXPECT_EQ(lu.NumeroUtilisateur, numeroProfesseur);
  EXPECT_EQ(lu.RangUtilisateur, 2u);
  EXPECT_TRUE(lu.Connexion.FValeurs[0] == stats.Connexion.FValeurs[0]);
  EXPECT_TRUE(lu.Connexion.FValeurs[11].Contient(31));
}

TEST(NetTableTrv_StatsUtilisateurInternet, EspaceSansUtilisateur) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsUtilisateurInternet>(base.get(), base->XiStatsUtilisateurInternet(),
                                                   u"STATSUTILISATEURINTERNET");
  for (TypeGenreEspace espace : {Espace_Commun, Mobile_Eleve, Mobile_Parent, Mobile_Commun}) {
    TypeNetStatsUtilisateurInternet stocke{};
    stocke.Ident = 2;
    stocke.Espace = static_cast<uint8_t>(espace);
    stocke.IdentUtilisateur = 77;
    TypeStatsUtilisateurInternet stats{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, stats, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(stats.NumeroUtilisateur, 0u);
    stats.NumeroUtilisateur = 5;
    TypeNetStatsUtilisateurInternet sortie{};
    sortie.IdentUtilisateur = 9;
    net->ConvertirVersNet(stats, sortie, erreur, 1, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(static_cast<uint32_t>(sortie.IdentUtilisateur), 0u);
  }
}

TEST(NetTableTrv_StatsUtilisateurInternet, UtilisateurIntrouvableSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsUtilisateurInternet>(base.get(), base->XiStatsUtilisateurInternet(),
                                                   u"STATSUTILISATEURINTERNET");
  TypeNetStatsUtilisateurInternet stocke{};
  stocke.Espace = Espace_Etablissement;
  stocke.IdentUtilisateur = 1234;
  TypeStatsUtilisateurInternet stats{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, stats, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiPersonnel"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(stats.NumeroUtilisateur, 0u);
}

TEST(NetTableTrv_StatsUtilisateurInternet, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsUtilisateurInternet>(base.get(), base->XiStatsUtilisateurInternet(),
                                                   u"STATSUTILISATEURINTERNET");
  TypeNetStatsUtilisateurInternet stocke{};
  stocke.Ident = 4;
  stocke.Espace = Espace_Professeur;
  stocke.IdentUtilisateur = 99;
  TypeStatsUtilisateurInternet stats{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, stats, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(stats.Ident, 0u);
}

TEST(NetTableTrv_StatsUtilisateurInternet, ParentsAvant11ParRang) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsUtilisateurInternetVLMAvant11Essai>(base.get(), base->XiStatsUtilisateurInternet(),
                                                                  u"STATSUTILISATEURINTERNET");
  for (const auto& [ident, rang, attendu] : {std::tuple{40u, 2u, 12u}, std::tuple{40u, 1u, 11u},
                                             std::tuple{40u, 3u, 13u}, std::tuple{40u, 0u, 11u},
                                             std::tuple{40u, 4u, 11u}, std::tuple{41u, 1u, 0u},
                                             std::tuple{0u, 1u, 0u}}) {
    TypeStatsUtilisateurInternet stats{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(StatsUtilisateurInternetEssaiAncien(Espace_Parent, ident, rang), stats, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(stats.NumeroUtilisateur, attendu) << ident << " " << rang;
    EXPECT_EQ(stats.RangUtilisateur, rang);
  }
}

TEST(NetTableTrv_StatsUtilisateurInternet, AncienFormatAligneOctets) {
  std::string brut = "03000000" "01" "AAAAAA" "05000000" "01000000" "FFFFFFFF";
  for (int mois = 1; mois < 12; ++mois) brut += "00000000";
  const auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetStatsUtilisateurInternetVLMAvant11_0_0>(brut);
  EXPECT_EQ(static_cast<uint32_t>(stocke.Ident), 3u);
  EXPECT_EQ(static_cast<uint32_t>(stocke.Espace), 1u);
  EXPECT_EQ(static_cast<uint32_t>(stocke.IdentUtilisateur), 5u);
  EXPECT_EQ(static_cast<uint32_t>(stocke.RangUtilisateur), 1u);
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetStatsUtilisateurInternetVLMAvant11_0_0>(base.get(), base->XiStatsUtilisateurInternet(),
                                                                 u"STATSUTILISATEURINTERNET");
  TypeStatsUtilisateurInternet stats{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, stats, erreur, 0);
  // Teacher 5 is missing: reported, user 0; the connections are read.
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiProfesseur"), std::string::npos) << Messages(erreur);
  EXPECT_TRUE(stats.Connexion.FValeurs[0].Contient(31));
  EXPECT_TRUE(stats.Connexion.FValeurs[0].Contient(1));
  // The establishment's space had no user before 11: nothing reported.
  net->ConvertirDepuisNet(StatsUtilisateurInternetEssaiAncien(Espace_Etablissement, 8, 1), stats, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(stats.NumeroUtilisateur, 0u);
}

TEST(NetTableTrv_StatsUtilisateurInternet, InspecteurAvant12ParAgent) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurStatsUtilisateurInternet::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  auto* net = dynamic_cast<TNetStatsUtilisateurInternetVLMAvant12_0_0*>(
      contexte.Base->GetNetXiParNom(u"STATSUTILISATEURINTERNET"));
  ASSERT_NE(net, nullptr);
  TypeInspecteurPedagogique inspecteur{};
  const uint32_t numero = CreerLigne(*contexte.BaseXi->XiInspecteurPedagogique(), inspecteur);
  ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"AgentVlmEnInspecteurPedagogique");
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"AgentVlmEnInspecteurPedagogique", 500, inspecteur.Ident);
  TypeNetStatsUtilisateurInternetVLMAvant12_0_0 stocke{};
  stocke.Espace = Espace_Academie;
  stocke.IdentUtilisateur = 500;
  TypeStatsUtilisateurInternet stats{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, stats, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(stats.NumeroUtilisateur, numero);
  // An agent the translator never recorded: required reference missing.
  stocke.IdentUtilisateur = 501;
  net->ConvertirDepuisNet(stocke, stats, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiInspecteurPedagogique"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(stats.NumeroUtilisateur, 0u);
  // Staff below 12: not translated, not reported.
  stocke.Espace = Espace_Etablissement;
  stocke.IdentUtilisateur = 7;
  net->ConvertirDepuisNet(stocke, stats, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(stats.NumeroUtilisateur, 0u);
}

TEST(NetTableTrv_StatsUtilisateurInternet, ChoixDuFormatEtExistence) {
  for (const auto& [produit, version, attendu] :
       {std::tuple{PMK_VIRAMEL, 10, TNetStatsUtilisateurInternetVLMAvant11_0_0::StaticClass()},
        std::tuple{PMK_VIRAMEL, 11, TNetStatsUtilisateurInternetVLMAvant12_0_0::StaticClass()},
        std::tuple{PMK_VIRAMEL, 12, TNetStatsUtilisateurInternet::StaticClass()},
        std::tuple{PMK_QEL, 16, TClass(nullptr)}, std::tuple{PMK_QEL, 20, TNetStatsUtilisateurInternet::StaticClass()},
        std::tuple{PMK_TARVIK, 19, TClass(nullptr)},
        std::tuple{PMK_TARVIK, 20, TNetStatsUtilisateurInternet::StaticClass()}}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurStatsUtilisateurInternet::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(produit, {static_cast<uint8_t>(version), 0, 0, 0});
    TNetXi* netXi = contexte.Base->GetNetXiParNom(u"STATSUTILISATEURINTERNET");
    EXPECT_EQ(netXi != nullptr ? netXi->ClassType() : nullptr, attendu) << produit << " " << version;
  }
}

}  // namespace NetTableTrv_StatsUtilisateurInternetTest
