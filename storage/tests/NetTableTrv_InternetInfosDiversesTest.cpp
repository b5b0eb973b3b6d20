#include "storage/communication/NetTableTrv_InternetInfosDiverses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_InternetCategorie.h"
#include "tables/communication/TableTrv_InternetEnumere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetInfosDiversesTest {

using namespace NetTableEssai;

namespace {

std::string IidTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

TClass IidClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurInternetInfosDiverses::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETINFOSDIVERSES");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_InternetInfosDiverses, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetCategorie categorie{};
  categorie.Nom = u"C";
  const uint32_t numeroCategorie = CreerLigne(*base->XiInternetCategorie(), categorie);
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetInternetInfosDiverses>(base.get(), base->XiInternetInfosDiverses(), u"INTERNETINFOSDIVERSES");
  TypeInternetInfosDiverses info{};
  info.Ident = 2;
  info.NumeroCategorie = numeroCategorie;
  info.NumeroEnumere = 0;
  info.Titre = u"T";
  info.TitreQuestion = u"Q";
  info.Signataire = u"S";
  info.GenreReponse = TypeGenreReponseInternetInfosDiverses::OuiNon;
  info.DateCreation = 1.0;
  info.DateDePublicationDebut = 2.0;
  info.DateDePublicationFin = 0.5;
  info.InfoPubliee = true;
  info.TexteQuestion = u"?";
  info.TailleReponse = 100;
  info.ListePublics = TypeListeInternetPublics{InternetPublic_Classe, InternetPublic_Eleve};
  info.GenreIndividu = tGI_Professeur;
  info.NumeroIndividu = numeroProfesseur;
  const std::string hexa = "02000000" + Hexa32(categorie.Ident) + "00000000" + IidTexte("T") + IidTexte("Q") +
                           IidTexte("S") + "02000000" "000000000000F03F" "0000000000000040" "000000000000E03F" "01" +
                           IidTexte("?") + "64000000" "11" "03" + Hexa32(professeur.Ident);
  EXPECT_EQ(Ecrire(*net, info), hexa);
  const auto lu = Lire<TypeInternetInfosDiverses>(*net, hexa);
  EXPECT_EQ(lu.NumeroCategorie, numeroCategorie);
  EXPECT_EQ(lu.GenreReponse, TypeGenreReponseInternetInfosDiverses::OuiNon);
  EXPECT_EQ(lu.DateDePublicationFin, 0.5);
  EXPECT_EQ(lu.TexteQuestion, u"?");
  EXPECT_TRUE(lu.ListePublics == info.ListePublics);
  EXPECT_EQ(lu.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(lu.NumeroIndividu, numeroProfesseur);
}

TEST(NetTableTrv_InternetInfosDiverses, AuteurInspecteurInexistant) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetCategorie categorie{};
  CreerLigne(*base->XiInternetCategorie(), categorie);
  auto net = Mapping<TNetInternetInfosDiverses>(base.get(), base->XiInternetInfosDiverses(), u"INTERNETINFOSDIVERSES");
  TypeNetInternetInfosDiverses stocke{};
  stocke.IdentCategorie = categorie.Ident;
  stocke.GenreIndividu = tGI_Inspecteur;
  stocke.IdentIndividu = 12;
  TypeInternetInfosDiverses info{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, info, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Individu inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(info.NumeroIndividu, 0u);
  EXPECT_EQ(info.GenreIndividu, tGI_Inspecteur);
  // Writing reports it too; an administrative author is nobody, silently.
  TypeNetInternetInfosDiverses ecrit{};
  info.NumeroCategorie = 1;
  net->ConvertirVersNet(info, ecrit, erreur, 1, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Individu inexistant"), std::string::npos) << Messages(erreur);
  info.GenreIndividu = tGI_Administratif;
  net->ConvertirVersNet(info, ecrit, erreur, 1, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(ecrit.IdentIndividu, 0u);
  // Missing category: required.
  stocke.IdentCategorie = 0;
  stocke.GenreIndividu = tGI_Administratif;
  net->ConvertirDepuisNet(stocke, info, erreur, 0);
  EXPECT_TRUE(erreur);
}

TEST(NetTableTrv_InternetInfosDiverses, FormatsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeInternetCategorie categorie{};
  const uint32_t numeroCategorie = CreerLigne(*base->XiInternetCategorie(), categorie);
  // Below 21: no author.
  auto avant21 = Mapping<TNetInternetInfosDiversesTarvikAvant21_0_0>(base.get(), base->XiInternetInfosDiverses(),
                                                                     u"INTERNETINFOSDIVERSES");
  const std::string hexa21 = "05000000" + Hexa32(categorie.Ident) + "00000000" + IidTexte("Titre") + IidTexte("") +
                             IidTexte("") + "00000000" + std::string(48, '0') + "01" + IidTexte("") + "00000000" "08";
  TypeInternetInfosDiverses info{};
  info.GenreIndividu = tGI_Personnel;
  info.NumeroIndividu = 4;
  const auto lu21 = Lire<TypeInternetInfosDiverses>(*avant21, hexa21);
  EXPECT_EQ(lu21.Titre, u"Titre");
  EXPECT_EQ(lu21.NumeroCategorie, numeroCategorie);
  EXPECT_EQ(lu21.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(lu21.NumeroIndividu, 0u);
  EXPECT_TRUE(lu21.ListePublics.Contient(InternetPublic_Parent));

  // Below 11 (grades product): raw bytes, the parents only.
  auto vlm11 = Mapping<TNetInternetInfosDiversesVLMAvant11_0_0>(base.get(), base->XiInternetInfosDiverses(),
                                                                u"INTERNETINFOSDIVERSES");
  std::vector<uint8_t> octets(720, 0);
  octets[0] = 7;
  std::memcpy(&octets[4], &categorie.Ident, 4);
  const auto ansi = [&](size_t AOffset, const std::string& ATexte) {
    octets[AOffset] = static_cast<uint8_t>(ATexte.size());
    std::copy(ATexte.begin(), ATexte.end(), octets.begin() + static_cast<std::ptrdiff_t>(AOffset) + 1);
  };
  ansi(12, "F\xEAte");
  ansi(267, "Venez-vous ?");
  ansi(522, "Le principal");
  octets[673] = 2;
  octets[704] = 1;
  octets[712] = 50;
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetInternetInfosDiversesVLMAvant11_0_0>(
      &TypeInfo_TypeNetInternetInfosDiversesVLMAvant11_0_0, Hexa(octets), false);
  IPtr<IResultat> erreur;
  vlm11->ConvertirDepuisNet(stocke, info, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(info.Ident, 7u);
  EXPECT_EQ(info.Titre, u"Fête");
  EXPECT_EQ(info.TitreQuestion, u"Venez-vous ?");
  EXPECT_EQ(info.Signataire, u"Le principal");
  EXPECT_EQ(info.GenreReponse, TypeGenreReponseInternetInfosDiverses::OuiNon);
  EXPECT_TRUE(info.InfoPubliee);
  EXPECT_EQ(info.TailleReponse, 50u);
  EXPECT_EQ(info.TexteQuestion, u"");
  EXPECT_TRUE(info.ListePublics == TypeListeInternetPublics{InternetPublic_Parent});
  EXPECT_EQ(info.GenreIndividu, tGI_Administratif);
  // A byte string longer than its capacity stops the reading.
  auto abime = stocke;
  abime.Signataire[0] = 151;
  EXPECT_THROW(vlm11->ConvertirDepuisNet(abime, info, erreur, 0), Exception);
}

TEST(NetTableTrv_InternetInfosDiverses, ChoixDuFormat) {
  EXPECT_EQ(IidClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetInternetInfosDiversesVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(IidClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetInternetInfosDiversesVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(IidClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetInternetInfosDiversesTarvikAvant21_0_0::StaticClass());
  EXPECT_EQ(IidClasse(PMK_QEL, {20, 0, 0, 0}), TNetInternetInfosDiversesTarvikAvant21_0_0::StaticClass());
  EXPECT_EQ(IidClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(IidClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetInternetInfosDiverses::StaticClass());
}

}  // namespace NetTableTrv_InternetInfosDiversesTest
