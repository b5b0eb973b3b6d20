#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/school-life/NetTableTrv_Dossier.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

namespace NetTableTrv_DossierTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DossierEssaiDeclarer(TNetBase* ANetBase) { TInstanciateurDossier::Instancier(ANetBase); }

// The base of the product and version given, one row in each table a file
// refers to.
struct TDossierEssai {
  TDossierEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), DossierEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroEleve = CreerLigne(*base->XiEleve(), Eleve);
    NumeroObjet = CreerLigne(*base->XiObjetDossier(), Objet);
    NumeroPersonnel = CreerLigne(*base->XiPersonnel(), Personnel);
    NumeroProfesseur = CreerLigne(*base->XiProfesseur(), Professeur);
    NumeroLieu = CreerLigne(*base->XiLieuDossier(), Lieu);
    NumeroVictime = CreerLigne(*base->XiActeurDossier(), Victime);
    // File actors are unique by name.
    Temoin.Nom = u"Témoin";
    NumeroTemoin = CreerLigne(*base->XiActeurDossier(), Temoin);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"DOSSIER"); }

  TContexteMatieresEssai Contexte;
  TypeEleve Eleve{};
  TypeObjetDossier Objet{};
  TypePersonnel Personnel{};
  TypeProfesseur Professeur{};
  TypeLieuDossier Lieu{};
  TypeActeurDossier Victime{}, Temoin{};
  uint32_t NumeroEleve = 0, NumeroObjet = 0, NumeroPersonnel = 0, NumeroProfesseur = 0, NumeroLieu = 0,
           NumeroVictime = 0, NumeroTemoin = 0;
};

// Registers the pupils' separation of an old base: old pupil 500 went to
// the history.
TConvertisseurEleveHistorique* DossierEssaiSeparation(TNetXi* ANet) {
  auto* separation = new TConvertisseurEleveHistorique;
  separation->AjouterTranslationHistorique(500, 40, true);
  EXPECT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(ANet, u"SeparationEleveHistoriqueVLM", separation));
  return separation;
}

}  // namespace

TEST(NetTableTrv_Dossier, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetDossierVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11, 5}, "TNetDossierVLMAvant12_0_0"},
                     {PMK_VIRAMEL, {15}, "TNetDossierVLMAvantTarvik"},
                     {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetDossier"},
                     {PMK_TARVIK, {19}, "nil"},
                     {PMK_QEL, {20, 0, 0, 0}, "TNetDossier"}};
  for (const Cas& c : cas) {
    TDossierEssai essai(c.Produit, c.Version);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"DOSSIER"), c.Classe) << c.Produit;
  }
}

TEST(NetTableTrv_Dossier, EnregistrementOctetsEtRelecture) {
  TDossierEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  TypeDossier dossier{};
  dossier.Ident = 9;
  dossier.GenreCategorieDossier = CD_Social;
  dossier.NumeroEleve = essai.NumeroEleve;
  dossier.NumeroObjetDossier = essai.NumeroObjet;
  dossier.NumeroPersonnel = essai.NumeroPersonnel;
  dossier.NumeroProfesseur = essai.NumeroProfesseur;
  dossier.NumeroLieuDossier = essai.NumeroLieu;
  dossier.NumeroVictime = essai.NumeroVictime;
  dossier.NumeroTemoin = essai.NumeroTemoin;
  dossier.DateDossier = 45000.5;
  dossier.Commentaire = u"ok";
  dossier.Deploye = true;
  const std::string hex =
      "09000000"
      "02" +
      HexCardinal(essai.Eleve.Ident) + HexCardinal(essai.Objet.Ident) + HexCardinal(essai.Personnel.Ident) +
      HexCardinal(essai.Professeur.Ident) + HexCardinal(essai.Lieu.Ident) + HexCardinal(essai.Victime.Ident) +
      HexCardinal(essai.Temoin.Ident) +
      "0000000010F9E540"
      "02000000"
      "6F6B"
      "01"
      "00";
  EXPECT_EQ(essai.Contexte.Ecrire(u"DOSSIER", &dossier), hex);
  TypeDossier lu{};
  essai.Contexte.Lire(u"DOSSIER", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.GenreCategorieDossier, CD_Social);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.NumeroObjetDossier, essai.NumeroObjet);
  EXPECT_EQ(lu.NumeroPersonnel, essai.NumeroPersonnel);
  EXPECT_EQ(lu.NumeroProfesseur, essai.NumeroProfesseur);
  EXPECT_EQ(lu.NumeroLieuDossier, essai.NumeroLieu);
  EXPECT_EQ(lu.NumeroVictime, essai.NumeroVictime);
  EXPECT_EQ(lu.NumeroTemoin, essai.NumeroTemoin);
  EXPECT_EQ(lu.DateDossier, 45000.5);
  EXPECT_EQ(lu.Commentaire, u"ok");
  EXPECT_TRUE(lu.Deploye);
  EXPECT_FALSE(lu.PublicationWeb);
  // A file arriving as a new row is extracted.
  EXPECT_TRUE(lu.EstExtrait);
}

TEST(NetTableTrv_Dossier, CategorieInconnueEtReferencesManquantes) {
  TDossierEssai essai(PMK_TARVIK, {20, 0, 0, 0});
  auto* net = dynamic_cast<TNetDossier*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetDossier stocke{};
  stocke.Ident = 4;
  stocke.GenreCategorieDossier = 9;
  stocke.IdentEleve = 777;
  stocke.IdentObjetDossier = essai.Objet.Ident;
  TypeDossier lu{};
  lu.GenreCategorieDossier = CD_Stage;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::M));
  const std::string messages = MessagesErreur(erreur);
  EXPECT_EQ(lu.GenreCategorieDossier, CD_Comportement);
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ GenreCategorieDossier"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_NE(messages.find("TXiEleve - IDENT = 777"), std::string::npos) << messages;
  // The optional references of ident 0 are none, silently.
  EXPECT_EQ(messages.find("IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroObjetDossier, essai.NumeroObjet);
  // A modification does not touch the extraction.
  EXPECT_FALSE(lu.EstExtrait);
}

TEST(NetTableTrv_Dossier, NotesAvantVingtEleveEnHistorique) {
  TDossierEssai essai(PMK_VIRAMEL, {15});
  TNetXi* netXi = essai.Net();
  auto* net = dynamic_cast<TNetDossierVLMAvantTarvik*>(netXi);
  ASSERT_NE(net, nullptr);
  TConvertisseurEleveHistorique* separation = DossierEssaiSeparation(netXi);
  const std::string hex =
      "05000000"
      "01" +
      HexCardinal(essai.Eleve.Ident) + HexCardinal(essai.Objet.Ident) + HexCardinal(essai.Personnel.Ident) +
      HexCardinal(essai.Lieu.Ident) + HexCardinal(0) + HexCardinal(essai.Temoin.Ident) + "0000000010F9E540" +
      HexCourte("Bagarre", 255) +
      "00"
      "01";
  ASSERT_EQ(hex.size(), 2u * 551);
  TypeDossier lu{};
  lu.NumeroProfesseur = 3;
  essai.Contexte.Lire(u"DOSSIER", hex, &lu);
  EXPECT_EQ(lu.GenreCategorieDossier, CD_Sante);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.NumeroPersonnel, essai.NumeroPersonnel);
  EXPECT_EQ(lu.NumeroProfesseur, 0u);
  EXPECT_EQ(lu.NumeroLieuDossier, essai.NumeroLieu);
  EXPECT_EQ(lu.NumeroVictime, 0u);
  EXPECT_EQ(lu.NumeroTemoin, essai.NumeroTemoin);
  EXPECT_EQ(lu.Commentaire, u"Bagarre");
  EXPECT_TRUE(lu.PublicationWeb);
  // A pupil missing from the base: kept without pupil, without error.
  TypeNetDossierVLMAvantTarvik stocke{};
  stocke.Ident = 6;
  stocke.IdentEleve = 600;
  stocke.IdentObjetDossier = 888;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_FALSE(separation->DossierSupprime(6));
  // A pupil moved to the history: the file is dropped, and noted.
  stocke.Ident = 7;
  stocke.IdentEleve = 500;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur.get()));
  EXPECT_TRUE(separation->DossierSupprime(7));
}

TEST(NetTableTrv_Dossier, NotesAvantDouzeAgentsEnPersonnels) {
  struct Cas {
    std::initializer_list<uint8_t> Version;
    bool Aligne;
  };
  const Cas cas[] = {{{11, 5}, false}, {{10}, true}};
  for (const Cas& c : cas) {
    TDossierEssai essai(PMK_VIRAMEL, c.Version);
    TNetXi* net = essai.Net();
    ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"AgentVlmEnPersonnel"));
    ConvertisseursNetXiTrv::AjouterTranslation(net, u"AgentVlmEnPersonnel", 25, essai.Personnel.Ident);
    // Ident, category (then padding when aligned), pupil, object, agent,
    // place, victim, witness, date, comment, shown, published (then
    // padding).
    const std::string references = HexCardinal(essai.Eleve.Ident) + HexCardinal(essai.Objet.Ident) + HexCardinal(25) +
                                   HexCardinal(essai.Lieu.Ident) + HexCardinal(essai.Victime.Ident) + HexCardinal(0) +
                                   "0000000010F9E540";
    const std::string hex = c.Aligne ? "08000000"
                                       "03"
                                       "000000" +
                                           references + HexCourteAnsi("Vol", 255) +
                                           "01"
                                           "00" +
                                           "000000000000"
                                     : "08000000"
                                       "03" +
                                           references + HexCourte("Vol", 255) +
                                           "01"
                                           "00";
    ASSERT_EQ(hex.size(), 2u * (c.Aligne ? 304 : 551));
    TypeDossier lu{};
    essai.Contexte.Lire(u"DOSSIER", hex, &lu);
    EXPECT_EQ(lu.Ident, 8u);
    EXPECT_EQ(lu.GenreCategorieDossier, CD_Divers);
    EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
    EXPECT_EQ(lu.NumeroObjetDossier, essai.NumeroObjet);
    EXPECT_EQ(lu.NumeroPersonnel, essai.NumeroPersonnel);
    EXPECT_EQ(lu.NumeroLieuDossier, essai.NumeroLieu);
    EXPECT_EQ(lu.NumeroVictime, essai.NumeroVictime);
    EXPECT_EQ(lu.NumeroTemoin, 0u);
    EXPECT_EQ(lu.DateDossier, 45000.5);
    EXPECT_EQ(lu.Commentaire, u"Vol");
    EXPECT_TRUE(lu.Deploye);
  }
}

}  // namespace NetTableTrv_DossierTest
