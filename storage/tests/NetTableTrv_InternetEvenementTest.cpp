#include "storage/communication/NetTableTrv_InternetEvenement.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetEvenementTest {

using namespace NetTableEssai;

namespace {

std::string IevTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

TClass IevClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetEvenement::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETEVENEMENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InternetEvenement, EnregistrementCourantOctetsAuteurInspecteur) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInspecteurPedagogique inspecteur{};
  const uint32_t numeroInspecteur = CreerLigne(*base->XiInspecteurPedagogique(), inspecteur);
  auto net = Mapping<TNetInternetEvenement>(base.get(), base->XiInternetEvenement(), u"INTERNETEVENEMENT");
  TypeInternetEvenement evenement{};
  evenement.Ident = 1;
  evenement.Titre = u"Bal";
  evenement.DateDeDebut = 1.0;
  evenement.DateDeFin = 2.0;
  evenement.SansHoraire = true;
  evenement.Couleur = 0x0000FF;
  evenement.Commentaire = u"c";
  evenement.Publie = true;
  evenement.Genre = GIE_ConseilDeClasse;
  evenement.IdentQELSession = 77;
  evenement.ListePublics = TypeListeInternetPublics{InternetPublic_Inspecteur};
  evenement.GenreIndividu = tGI_Inspecteur;
  evenement.NumeroIndividu = numeroInspecteur;
  evenement.Verrouille = true;
  const std::string hexa = "01000000" + IevTexte("Bal") + "000000000000F03F" "0000000000000040" +
                           std::string(32, '0') + "01" "FF000000" + IevTexte("c") + "01" "01" "4D000000" "40" "01" +
                           Hexa32(inspecteur.Ident) + "01";
  EXPECT_EQ(Ecrire(*net, evenement), hexa);
  const auto lu = Lire<TypeInternetEvenement>(*net, hexa);
  EXPECT_EQ(lu.Titre, u"Bal");
  EXPECT_EQ(lu.Couleur, 0xFF);
  EXPECT_EQ(lu.IdentQELSession, 77u);
  EXPECT_EQ(lu.GenreIndividu, tGI_Inspecteur);
  EXPECT_EQ(lu.NumeroIndividu, numeroInspecteur);
  EXPECT_TRUE(lu.Verrouille);
  EXPECT_TRUE(lu.ListePublics == evenement.ListePublics);
  // A former teacher has no table here.
  TypeNetInternetEvenement stocke{};
  stocke.GenreIndividu = tGI_ProfesseurHistorique;
  stocke.IdentIndividu = 3;
  TypeInternetEvenement article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Individu inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.NumeroIndividu, 0u);
}

TEST(NetTableTrv_InternetEvenement, FormatsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  // 20.x: no author, unlocked.
  auto avant21 = Mapping<TNetInternetEvenementAvant21_0_0>(base.get(), base->XiInternetEvenement(), u"INTERNETEVENEMENT");
  const std::string hexa21 = "02000000" + IevTexte("T") + std::string(64, '0') + "00" "00000000" + IevTexte("") +
                             "01" "00" "00000000" "10";
  const auto lu = Lire<TypeInternetEvenement>(*avant21, hexa21);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.Titre, u"T");
  EXPECT_TRUE(lu.Publie);
  EXPECT_TRUE(lu.ListePublics.Contient(InternetPublic_Eleve));
  EXPECT_EQ(lu.GenreIndividu, tGI_Administratif);
  EXPECT_FALSE(lu.Verrouille);

  // Grades product below 11: 336 raw bytes.
  auto vlm = Mapping<TNetInternetEvenementVLMAvant11_0_0>(base.get(), base->XiInternetEvenement(), u"INTERNETEVENEMENT");
  std::vector<uint8_t> octets(336, 0xEE);
  for (int i = 0; i < 4; ++i) octets[static_cast<size_t>(i)] = i == 0 ? 5 : 0;
  octets[4] = 4;
  const std::string titre = "Kerm";
  std::copy(titre.begin(), titre.end(), octets.begin() + 5);
  for (size_t i = 32; i < 64; ++i) octets[i] = 0;
  octets[64] = 1;
  for (size_t i = 68; i < 72; ++i) octets[i] = 0;
  octets[72] = 2;
  octets[73] = 'o';
  octets[74] = 'k';
  octets[328] = 1;
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetInternetEvenementVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetEvenementVLMAvant11_0_0, Hexa(octets), false);
  TypeInternetEvenement article{};
  article.Genre = GIE_ConseilDeClasse;
  article.IdentQELSession = 9;
  IPtr<IResultat> erreur;
  vlm->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(article.Ident, 5u);
  EXPECT_EQ(article.Titre, u"Kerm");
  EXPECT_EQ(article.Commentaire, u"ok");
  EXPECT_TRUE(article.SansHoraire);
  EXPECT_TRUE(article.Publie);
  EXPECT_EQ(article.Genre, GIE_Autres);
  EXPECT_EQ(article.IdentQELSession, 0u);
  EXPECT_TRUE(article.ListePublics == TypeListeInternetPublics{InternetPublic_Parent});
  // A title whose length runs past its place stops the reading.
  auto abime = stocke;
  abime.Titre[0] = 28;
  EXPECT_THROW(vlm->ConvertirDepuisNet(abime, article, erreur, 0), Exception);
  // A deletion command copies nothing.
  TypeInternetEvenement intact{};
  intact.Ident = 99;
  vlm->ConvertirDepuisNet(stocke, intact, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(intact.Ident, 99u);
}

TEST(NetTableTrv_InternetEvenement, ChoixDuFormat) {
  EXPECT_EQ(IevClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetEvenementVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(IevClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetInternetEvenementTrvAvant2000::StaticClass());
  EXPECT_EQ(IevClasse(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(IevClasse(PMK_QEL, {16, 0, 0, 0}), TNetInternetEvenementTrvAvant2000::StaticClass());
  EXPECT_EQ(IevClasse(PMK_QEL, {19, 0, 0, 0}), TNetInternetEvenementTrvAvant2000::StaticClass());
  EXPECT_EQ(IevClasse(PMK_QEL, {20, 1, 0, 0}), TNetInternetEvenementAvant21_0_0::StaticClass());
  EXPECT_EQ(IevClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetInternetEvenement::StaticClass());
}

}  // namespace NetTableTrv_InternetEvenementTest
