#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/marks/NetTableTrv_Service.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace NetTableTrv_ServiceTest {

using namespace NetTableEssai;
using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

struct TServiceEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  uint32_t Matiere = 0, Professeur = 0, Classe = 0, Groupe = 0;
  uint32_t IdentMatiere = 0, IdentProfesseur = 0, IdentClasse = 0, IdentGroupe = 0;

  TServiceEssai() {
    TypeMatiere matiere{};
    Matiere = CreerLigne(*Base->XiMatiere(), matiere);
    IdentMatiere = matiere.Ident;
    TypeProfesseur professeur{};
    Professeur = CreerLigne(*Base->XiProfesseur(), professeur);
    IdentProfesseur = professeur.Ident;
    TypeClasse classe{};
    Classe = CreerLigne(*Base->XiClasse(), classe);
    IdentClasse = classe.Ident;
    TypeGroupe groupe{};
    Groupe = CreerLigne(*Base->XiGroupe(), groupe);
    IdentGroupe = groupe.Ident;
  }
  template <class TNet>
  std::unique_ptr<TNet> Net() {
    return Mapping<TNet>(Base.get(), Base->XiService(), u"SERVICE");
  }
};

TypeNetServiceIdents ServiceEssaiIdents(uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse, uint32_t AGroupe) {
  TypeNetServiceIdents idents{};
  idents.IdentMatiere = AMatiere;
  idents.IdentProfesseur = AProfesseur;
  idents.IdentClasse = AClasse;
  idents.IdentGroupe = AGroupe;
  return idents;
}

}  // namespace

TEST(NetTableTrv_Service, EnregistrementOctets) {
  TServiceEssai essai;
  auto net = essai.Net<TNetService>();
  TypeService service{};
  service.Ident = 0x21;
  service.GenreService = GS_Matiere;
  service.Facultatif = true;
  service.Visible = false;
  service.IdentServicePere = 0x21;
  service.IdentServiceRattachement = 5;
  service.NumeroMatiere = essai.Matiere;
  service.NumeroProfesseur = essai.Professeur;
  service.NumeroClasse = essai.Classe;
  service.VolumeHoraire = 7;
  service.EstIssuDeCoEnseignement = true;
  service.VisibleDansReleve = true;
  const std::string hexa = "21000000" "01" "000000000000000000000001" "00" "21000000" "05000000" "00000000" +
                           Hexa32(essai.IdentMatiere) + Hexa32(essai.IdentProfesseur) + Hexa32(essai.IdentClasse) +
                           "00000000" "00000000" "00000000" "00000000" "00000000" "07000000" "00" "01" "01";
  EXPECT_EQ(Ecrire(*net, service), hexa);
  EXPECT_EQ(hexa.size(), 69u * 2);
  const auto lu = Lire<TypeService>(*net, hexa);
  EXPECT_EQ(lu.GenreService, GS_Matiere);
  EXPECT_TRUE(lu.Facultatif);
  EXPECT_TRUE(lu.Visible);  // not stored: every row read is visible
  EXPECT_EQ(lu.IdentServicePere, 0x21u);
  EXPECT_EQ(lu.NumeroMatiere, essai.Matiere);
  EXPECT_EQ(lu.NumeroClasse, essai.Classe);
  EXPECT_EQ(lu.NumeroGroupe, 0u);
  EXPECT_TRUE(lu.EstIssuDeCoEnseignement);
}

TEST(NetTableTrv_Service, SousServiceChercheParmiLesSousMatieres) {
  TServiceEssai essai;
  auto net = essai.Net<TNetService>();
  TypeNetService stocke{};
  stocke.Ident = 3;
  stocke.EstService = false;
  stocke.Idents = ServiceEssaiIdents(essai.IdentMatiere, essai.IdentProfesseur, essai.IdentClasse, 0);
  TypeService service{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_EQ(service.GenreService, GS_SousMatiere);
  EXPECT_EQ(service.NumeroMatiere, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiSousMatiere - IDENT = " + std::to_string(essai.IdentMatiere)),
            std::string::npos)
      << messages;
  // A class without a group: the group is not missed.
  EXPECT_EQ(messages.find("TXiGroupe"), std::string::npos) << messages;
}

TEST(NetTableTrv_Service, ClasseEtGroupeObligatoiresLUnSansLAutre) {
  TServiceEssai essai;
  auto net = essai.Net<TNetService>();
  TypeNetService stocke{};
  stocke.EstService = true;
  stocke.Idents = ServiceEssaiIdents(essai.IdentMatiere, essai.IdentProfesseur, 0, essai.IdentGroupe);
  TypeService service{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_EQ(Messages(erreur), "");
  EXPECT_EQ(service.NumeroGroupe, essai.Groupe);
  stocke.Idents = ServiceEssaiIdents(essai.IdentMatiere, essai.IdentProfesseur, 0, 0);
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiClasse - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiGroupe - IDENT = 0"), std::string::npos) << messages;
}

TEST(NetTableTrv_Service, SuppressionNeConvertitRien) {
  TServiceEssai essai;
  auto net = essai.Net<TNetService>();
  TypeNetService stocke{};
  stocke.Ident = 9;
  TypeService service{};
  service.Ident = 77;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, service, erreur, 2);
  EXPECT_EQ(service.Ident, 77u);
  EXPECT_FALSE(erreur);
  TypeNetService ecrit{};
  net->ConvertirVersNet(service, ecrit, erreur, 1, 2);
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_FALSE(erreur);
}

TEST(NetTableTrv_Service, IssuDeCoEnseignementDeduitDesLibelles) {
  TServiceEssai essai;
  TypeMatiere matiere;
  essai.Base->XiMatiere()->LireArticle(essai.Matiere, matiere);
  matiere.Libelle = u"Anglais";
  ASSERT_TRUE(essai.Base->XiMatiere()->Modifier(essai.Matiere, matiere));
  TypeSousMatiere exact{};
  exact.Libelle = u"Anglais";
  const uint32_t sousExact = CreerLigne(*essai.Base->XiSousMatiere(), exact);
  TypeSousMatiere casse{};
  casse.Libelle = u"anglais";
  const uint32_t sousCasse = CreerLigne(*essai.Base->XiSousMatiere(), casse);
  TypeService pere{};
  essai.Base->XiService()->InitialiserArticle(pere);
  pere.GenreService = GS_Matiere;
  pere.NumeroMatiere = essai.Matiere;
  pere.NumeroProfesseur = essai.Professeur;
  pere.NumeroClasse = essai.Classe;
  pere.EstEnCoEnseignement = true;
  const uint32_t numeroPere = CreerLigne(*essai.Base->XiService(), pere);
  ASSERT_NE(numeroPere, 0u);
  auto net = essai.Net<TNetServiceVLMAvantTarvik>();
  TypeNetServiceVLMAvantTarvik stocke{};
  stocke.EstService = false;
  stocke.Idents = ServiceEssaiIdents(exact.Ident, essai.IdentProfesseur, essai.IdentClasse, 0);
  TypeNetServiceIdents idents = stocke.Idents;
  idents.IdentServicePere = pere.Ident;
  stocke.Idents = idents;
  TypeService service{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_EQ(Messages(erreur), "");
  EXPECT_EQ(service.NumeroMatiere, sousExact);
  EXPECT_TRUE(service.Visible);
  EXPECT_TRUE(service.EstIssuDeCoEnseignement);
  idents.IdentMatiere = casse.Ident;
  stocke.Idents = idents;
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_EQ(service.NumeroMatiere, sousCasse);
  EXPECT_FALSE(service.EstIssuDeCoEnseignement);
  // A subject service never comes from co-teaching.
  stocke.EstService = true;
  idents.IdentMatiere = essai.IdentMatiere;
  stocke.Idents = idents;
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_FALSE(service.EstIssuDeCoEnseignement);
  // An absent parent: loaded, not from co-teaching.
  stocke.EstService = false;
  idents.IdentMatiere = exact.Ident;
  idents.IdentServicePere = 999999;
  stocke.Idents = idents;
  net->ConvertirDepuisNet(stocke, service, erreur, 0);
  EXPECT_FALSE(service.EstIssuDeCoEnseignement);
}

TEST(NetTableTrv_Service, FormatAligneSansVisibiliteEtCarnetAvecVisibilite) {
  TServiceEssai essai;
  TypeNetServiceVLMAvant11_0_0 ancien{};
  ancien.EstService = true;
  ancien.SuppressionClient = true;
  ancien.Idents = ServiceEssaiIdents(essai.IdentMatiere, essai.IdentProfesseur, essai.IdentClasse, 0);
  TypeService service{};
  IPtr<IResultat> erreur;
  essai.Net<TNetServiceVLMAvant11_0_0>()->ConvertirDepuisNet(ancien, service, erreur, 0);
  EXPECT_TRUE(service.Visible);
  EXPECT_EQ(service.NumeroMatiere, essai.Matiere);
  TypeNetServiceTessarinVLMAvant11_0_0 carnet{};
  carnet.EstService = true;
  carnet.Visible = false;
  carnet.IdentCoEnseignant = 1234;
  carnet.Idents = ServiceEssaiIdents(essai.IdentMatiere, essai.IdentProfesseur, essai.IdentClasse, 0);
  service = TypeService{};
  essai.Net<TNetServiceTessarinVLMAvant11_0_0>()->ConvertirDepuisNet(carnet, service, erreur, 0);
  EXPECT_FALSE(service.Visible);
  EXPECT_EQ(Messages(erreur), "");
}

TEST(NetTableTrv_Service, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    bool Tessarin;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, false, "TNetServiceVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {10}, true, "TNetServiceTessarinVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11}, true, "TNetServiceVLMAvantTarvik"},
                     {PMK_VIRAMEL, {19}, false, "TNetServiceVLMAvantTarvik"},
                     {PMK_VIRAMEL, {20}, false, "TNetService"},
                     {PMK_QEL, {15}, false, "TNetService"},
                     {PMK_TARVIK, {21}, false, "TNetService"}};
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), TInstanciateurService::Instancier,
                                    c.Tessarin);
    EXPECT_EQ(contexte.ClasseNetXi(u"SERVICE"), c.Classe) << c.Classe;
  }
}

TEST(NetTableTrv_Service, SuppressionClientEnregistreeDansLeCarnetDeNotes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), TInstanciateurService::Instancier, true);
  TypeMatiere matiere{};
  CreerLigne(*contexte.BaseXi->XiMatiere(), matiere);
  TParametresTessarin* carnet = contexte.BaseXi->ParametresTessarin();
  ASSERT_NE(carnet, nullptr);
  carnet->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiService", 100);
  auto ligne = [&](uint32_t AIdent, bool ASuppression) {
    std::string hex = HexCardinal(AIdent) + "01" + (ASuppression ? "01" : "00") + std::string(24, '0') + "01" +
                      "00" + std::string(12 * 8, '0') + "00000000" + "00" + "01" + "0000";
    hex.replace(2 * 32, 8, HexCardinal(matiere.Ident));
    return hex;
  };
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"SERVICE", ligne(6, true), erreur);
  contexte.LireArticle(u"SERVICE", ligne(7, false), erreur);
  TXiClientServeur_* supprimes = carnet->GetArticlesSupprimes()->GetArticles(contexte.BaseXi->XiService());
  ASSERT_NE(supprimes, nullptr);
  EXPECT_EQ(supprimes->NbArticles(), 1u);
  EXPECT_NE(supprimes->GetNumeroDIdent(6), 0u);
}

}  // namespace NetTableTrv_ServiceTest
