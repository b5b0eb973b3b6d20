#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/NetXi.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/forecast/NetTableTrv_RelationMatiereEleve.h"
#include "storage/forecast/NetTableTrv_RelationMetaMatiereEleve.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationMatiereEleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void RelationMatiereEleveEssaiDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationMatiereEleve::Instancier(ANetBase);
  TInstanciateurRelationMetaMatiereEleve::Instancier(ANetBase);
}

// A base with one pupil and one subject.
struct TRelationMatiereEleveEssai {
  TRelationMatiereEleveEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), RelationMatiereEleveEssaiDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroEleve = CreerLigne(*base->XiEleve(), Eleve);
    Matiere.Libelle = u"Maths";
    NumeroMatiere = CreerLigne(*base->XiMatiere(), Matiere);
  }
  TContexteMatieresEssai Contexte;
  TypeEleve Eleve{};
  TypeMatiere Matiere{};
  uint32_t NumeroEleve = 0, NumeroMatiere = 0;
};

}  // namespace

TEST(NetTableTrv_RelationMatiereEleve, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Matiere;
    const char* MetaMatiere;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {10, 5}, "TNetRelationMatiereEleveVLMAvant11_0_0", "nil"},
      {PMK_VIRAMEL, {15}, "TNetRelationMatiereEleveVLMAvantTarvik", "TNetRelationMetaMatiereEleveVLMAvantTarvik"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationMatiereEleve", "TNetRelationMetaMatiereEleve"},
      {PMK_QEL, {17}, "TNetRelationMatiereEleve", "nil"},
      {PMK_TARVIK, {19}, "nil", "nil"},
      {PMK_TARVIK, {21}, "TNetRelationMatiereEleve", "TNetRelationMetaMatiereEleve"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), RelationMatiereEleveEssaiDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONMATIEREELEVE"), c.Matiere) << c.Matiere;
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONMETAMATIEREELEVE"), c.MetaMatiere) << c.MetaMatiere;
  }
}

TEST(NetTableTrv_RelationMatiereEleve, EnregistrementCourantEcritEtRelu) {
  TRelationMatiereEleveEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeRelationMatiereEleve relation{};
  relation.Ident = 4;
  relation.NumeroMatiere = essai.NumeroMatiere;
  relation.NumeroEleve = essai.NumeroEleve;
  relation.Ordre = 2;
  relation.GenreAnnee = IA_Precedente;
  relation.ModaliteDElection = TypeModaliteDElection::Facultative;
  const std::string hex = essai.Contexte.Ecrire(u"RELATIONMATIEREELEVE", &relation);
  EXPECT_EQ(hex, "04000000" + HexCardinal(essai.Matiere.Ident) + HexCardinal(essai.Eleve.Ident) + "02000000" + "0103");
  TypeRelationMatiereEleve lu{};
  essai.Contexte.Lire(u"RELATIONMATIEREELEVE", hex, &lu);
  EXPECT_EQ(lu.NumeroMatiere, essai.NumeroMatiere);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.Ordre, 2u);
  EXPECT_EQ(lu.GenreAnnee, IA_Precedente);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::Facultative);
  // An unknown election mode is read as the first one and reported.
  auto* net = dynamic_cast<TNetRelationMatiereEleve*>(essai.Contexte.NetXi(u"RELATIONMATIEREELEVE"));
  ASSERT_NE(net, nullptr);
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet({4, essai.Matiere.Ident, essai.Eleve.Ident, 2, 7, 9}, lu, erreur, 0);
  EXPECT_EQ(lu.GenreAnnee, IA_EnCours);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_NE(MessagesErreur(erreur).find("GenreAnnee"), std::string::npos) << MessagesErreur(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("ModaliteDElection"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_RelationMatiereEleve, FormesAnciennesGenreAnneeInverse) {
  TRelationMatiereEleveEssai essai(PMK_VIRAMEL, {15});
  auto* net = dynamic_cast<TNetRelationMatiereEleveVLMAvantTarvik*>(essai.Contexte.NetXi(u"RELATIONMATIEREELEVE"));
  ASSERT_NE(net, nullptr);
  TypeNetRelationMatiereEleveVLMAvantTarvik stocke{7, 0, essai.Matiere.Ident, essai.Eleve.Ident, 3};
  TypeRelationMatiereEleve lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(lu.GenreAnnee, IA_Precedente);
  EXPECT_EQ(lu.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_EQ(lu.NumeroMatiere, essai.NumeroMatiere);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.Ordre, 3u);
  stocke.GenreAnnee = 1;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.GenreAnnee, IA_EnCours);

  // The aligned record below 11: the year kind at 4, then padding.
  TRelationMatiereEleveEssai ancien(PMK_VIRAMEL, {10});
  auto* net11 = dynamic_cast<TNetRelationMatiereEleveVLMAvant11_0_0*>(ancien.Contexte.NetXi(u"RELATIONMATIEREELEVE"));
  ASSERT_NE(net11, nullptr);
  const auto stocke11 = ChaineCourteEssai::DepuisHexa<TypeNetRelationMatiereEleveVLMAvant11_0_0>(
      "08000000" "00CCCCCC" + HexCardinal(ancien.Matiere.Ident) + HexCardinal(ancien.Eleve.Ident) + "05000000");
  net11->ConvertirDepuisNet(stocke11, lu, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(lu.Ident, 8u);
  EXPECT_EQ(lu.GenreAnnee, IA_Precedente);
  EXPECT_EQ(lu.NumeroMatiere, ancien.NumeroMatiere);
  EXPECT_EQ(lu.Ordre, 5u);
}

TEST(NetTableTrv_RelationMatiereEleve, EleveHistoriqueAbandonneEleveInconnuGarde) {
  TRelationMatiereEleveEssai essai(PMK_VIRAMEL, {15});
  TNetXi* netMatiere = essai.Contexte.NetXi(u"RELATIONMATIEREELEVE");
  auto* separation = new TConvertisseurRessourceHistorique();
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(netMatiere, u"SeparationEleveHistoriqueVLM", separation));
  separation->AjouterTranslationHistorique(500, 77, true);
  auto* net = dynamic_cast<TNetRelationMatiereEleveVLMAvantTarvik*>(netMatiere);
  ASSERT_NE(net, nullptr);
  TypeRelationMatiereEleve lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet({1, 1, essai.Matiere.Ident, 500, 0}, lu, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  net->ConvertirDepuisNet({2, 1, essai.Matiere.Ident, 501, 0}, lu, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_EQ(lu.NumeroMatiere, essai.NumeroMatiere);

  // The meta-subject links of the same bases follow the same rule.
  auto* netMeta =
      dynamic_cast<TNetRelationMetaMatiereEleveVLMAvantTarvik*>(essai.Contexte.NetXi(u"RELATIONMETAMATIEREELEVE"));
  ASSERT_NE(netMeta, nullptr);
  TypeMetaMatiere meta{};
  meta.Libelle = u"Sciences";
  const uint32_t numeroMeta = CreerLigne(*essai.Contexte.BaseXi->XiMetaMatiere(), meta);
  TypeRelationMetaMatiereEleve luMeta{};
  netMeta->ConvertirDepuisNet({3, meta.Ident, 500, 0}, luMeta, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(erreur));
  netMeta->ConvertirDepuisNet({4, meta.Ident, 501, 0}, luMeta, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(luMeta.NumeroMetaMatiere, numeroMeta);
  EXPECT_EQ(luMeta.NumeroMatiere, 0u);
}

}  // namespace NetTableTrv_RelationMatiereEleveTest
