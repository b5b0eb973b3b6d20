#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/forecast/NetTableTrv_CommentaireOrientationVlmAvantTarvik.h"
#include "storage/forecast/NetTableTrv_OrientationEleve.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_Orientation.h"

namespace NetTableTrv_OrientationEleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_OrientationEleveDeclarer(TNetBase* ANetBase) {
  TInstanciateurCommentaireOrientationVlmAvantTarvik::Instancier(ANetBase);
  TInstanciateurOrientationEleve::Instancier(ANetBase);
}

struct TOrientationsElevesEssai {
  TOrientationsElevesEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion,
                           bool ATessarin = false)
      : Contexte(AProduit, CreerVersion(AVersion), NetTableTrv_OrientationEleveDeclarer, ATessarin) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroEleve = CreerLigne(*base->XiEleve(), Eleve);
    NumeroOrientation = CreerLigne(*base->XiOrientation(), Orientation);
    NumeroEtablissement = CreerLigne(*base->XiEtablissement(), Etablissement);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"ORIENTATIONELEVE"); }

  TContexteMatieresEssai Contexte;
  TypeEleve Eleve{};
  TypeOrientation Orientation{};
  TypeEtablissement Etablissement{};
  uint32_t NumeroEleve = 0, NumeroOrientation = 0, NumeroEtablissement = 0;
};

}  // namespace

TEST(NetTableTrv_OrientationEleve, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, "TNetOrientationEleveVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {11}, "TNetOrientationEleveVLMAvant12_0_0"},
                     {PMK_VIRAMEL, {12}, "TNetOrientationEleveVlmAvantTarvik"},
                     {PMK_VIRAMEL, {20}, "TNetOrientationEleve"},
                     {PMK_QEL, {19}, "nil"},
                     {PMK_TARVIK, {20, 0, 0, 0}, "TNetOrientationEleve"}};
  for (const Cas& c : cas)
    EXPECT_EQ(TContexteMatieresEssai(c.Produit, CreerVersion(c.Version), NetTableTrv_OrientationEleveDeclarer)
                  .ClasseNetXi(u"ORIENTATIONELEVE"),
              c.Classe);
}

TEST(NetTableTrv_OrientationEleve, EnregistrementCourantEcritRelu) {
  TOrientationsElevesEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeOrientationEleve orientation{};
  orientation.Ident = 1;
  orientation.NumeroEleve = essai.NumeroEleve;
  orientation.GenreOrientation = CO_DecisionConseil;
  orientation.Ordre = 1;
  orientation.NumeroOrientation = essai.NumeroOrientation;
  orientation.Commentaire = u"ok";
  orientation.AvisConseil = AVO_Favorable;
  orientation.OrigineSaisie = OSO_Internet;
  const std::string hex = essai.Contexte.Ecrire(u"ORIENTATIONELEVE", &orientation);
  EXPECT_EQ(hex, "01000000" + HexCardinal(essai.Eleve.Ident) +
                     "04"
                     "01000000" +
                     HexCardinal(essai.Orientation.Ident) +
                     "00000000"
                     "00000000"
                     "00000000"
                     "02000000"
                     "6F6B"
                     "00000000"
                     "01"
                     "00");
  TypeOrientationEleve lu{};
  lu.OrigineSaisie = OSO_Tessarin;
  lu.AvisDetaille = u"détail";
  // A stored origin of entry is not read.
  essai.Contexte.Lire(u"ORIENTATIONELEVE", hex.substr(0, hex.size() - 2) + "02", &lu);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.GenreOrientation, CO_DecisionConseil);
  EXPECT_EQ(lu.NumeroOrientation, essai.NumeroOrientation);
  EXPECT_EQ(lu.Commentaire, u"ok");
  EXPECT_EQ(lu.AvisConseil, AVO_Favorable);
  EXPECT_EQ(lu.OrigineSaisie, OSO_Tessarin);
  EXPECT_EQ(lu.AvisDetaille, u"détail");
  // A deletion converts nothing, either way.
  auto* net = dynamic_cast<TNetOrientationEleve*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetOrientationEleve stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(orientation, stocke, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(stocke.Ident, 0u);
  EXPECT_EQ(stocke.IdentEleve, 0u);
  // Without pupil: reported, 0 there.
  stocke.Ident = 2;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::C));
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiEleve - IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_OrientationEleve, NotesAvantDouzeEtablissementRemplaceEtCommentaire) {
  TOrientationsElevesEssai essai(PMK_VIRAMEL, {11, 1});
  TNetXi* net = essai.Net();
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(net, u"SuppressionEtablissementAccueilAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"SuppressionEtablissementAccueilAvantTarvik", 500,
                                             essai.Etablissement.Ident);
  auto* commentaires = static_cast<TXiCommentaireOrientationVlmAvantTarvik*>(
      essai.Contexte.BaseXi->GetTable(TXiCommentaireOrientationVlmAvantTarvik::StaticClass()));
  ASSERT_NE(commentaires, nullptr);
  TypeCommentaireOrientationVlmAvantTarvik commentaire{};
  commentaire.Ident = 70;
  commentaire.Libelle = u"Bon élève";
  commentaires->CreerArticle(commentaire);
  auto hex = [&](uint32_t AEtablissement, uint32_t ACommentaire) {
    return "01000000" + HexCardinal(essai.Eleve.Ident) +
           "01"
           "02000000"
           "00000000"
           "00000000" +
           HexCardinal(AEtablissement) + "00000000" + HexCardinal(ACommentaire) +
           "00000000"
           "04"
           "03";
  };
  TypeOrientationEleve lu{};
  essai.Contexte.Lire(u"ORIENTATIONELEVE", hex(500, 70), &lu);
  EXPECT_EQ(lu.NumeroEtablissement, essai.NumeroEtablissement);
  EXPECT_EQ(lu.Commentaire, u"Bon élève");
  EXPECT_EQ(lu.GenreOrientation, CO_DemandeFamilleT2);
  EXPECT_EQ(lu.Ordre, 2u);
  EXPECT_EQ(lu.AvisConseil, AVO_TresFavorable);
  // An unknown host establishment, an unknown comment: none, no error.
  essai.Contexte.Lire(u"ORIENTATIONELEVE", hex(501, 71), &lu);
  EXPECT_EQ(lu.NumeroEtablissement, 0u);
  EXPECT_EQ(lu.Commentaire, u"");

  // From 12 the establishment is today's.
  TOrientationsElevesEssai recent(PMK_VIRAMEL, {12});
  recent.Contexte.Lire(u"ORIENTATIONELEVE", hex(recent.Etablissement.Ident, 0), &lu);
  EXPECT_EQ(lu.NumeroEtablissement, recent.NumeroEtablissement);
  EXPECT_EQ(lu.Commentaire, u"");
}

TEST(NetTableTrv_OrientationEleve, NotesAvantOnzeEtSuppressionsDuCarnet) {
  TOrientationsElevesEssai essai(PMK_VIRAMEL, {10});
  // Ident, SuppressionClient and padding, pupil, stage and padding, rank,
  // orientation, speciality, establishment, option, comment, zone, opinion,
  // origin, padding.
  const std::string hex =
      "02000000"
      "01000000" +
      HexCardinal(essai.Eleve.Ident) +
      "03000000"
      "01000000" +
      HexCardinal(essai.Orientation.Ident) +
      "00000000"
      "00000000"
      "00000000"
      "00000000"
      "00000000"
      "02"
      "00"
      "0000";
  ASSERT_EQ(hex.size(), 2u * 48);
  TypeOrientationEleve lu{};
  essai.Contexte.Lire(u"ORIENTATIONELEVE", hex, &lu);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.GenreOrientation, CO_AvisConseil);
  EXPECT_EQ(lu.NumeroOrientation, essai.NumeroOrientation);
  EXPECT_EQ(lu.AvisConseil, AVO_Reserve);
  auto* net = dynamic_cast<TNetOrientationEleveVLMAvant11_0_0*>(essai.Net());
  ASSERT_NE(net, nullptr);
  TypeNetOrientationEleveVLMAvant11_0_0 stocke{};
  stocke.SuppressionClient = true;
  IPtr<IResultat> erreur;
  // Outside a grade book the flag is ignored.
  EXPECT_NO_THROW(net->ApresLectureArticle(&stocke, 999, erreur, nullptr));
  // In a grade book the row goes to the deleted rows of the import (a number
  // that designates no row is refused there).
  TOrientationsElevesEssai carnet(PMK_VIRAMEL, {10}, true);
  auto* netCarnet = dynamic_cast<TNetOrientationEleveVLMAvant11_0_0*>(carnet.Net());
  ASSERT_NE(netCarnet, nullptr);
  EXPECT_THROW(netCarnet->ApresLectureArticle(&stocke, 999, erreur, nullptr), EExceptionArticleInexistant);
  stocke.SuppressionClient = false;
  EXPECT_NO_THROW(netCarnet->ApresLectureArticle(&stocke, 999, erreur, nullptr));
}

}  // namespace NetTableTrv_OrientationEleveTest
