#include "storage/marks/NetTableTrv_RelationPalierPilierDeCompetence.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Palier.h"

namespace NetTableTrv_RelationPalierPilierDeCompetenceTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_RelationPalierPilierDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationPalierPilierDeCompetence::Instancier(ANetBase);
}

const char16_t* const cNetTableTrv_RelationPalierPilierNom = u"RELATIONPALIERPILIERDECOMPETENCE";

}  // namespace

TEST(NetTableTrv_RelationPalierPilierDeCompetence, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 3}, "TNetRelationPalierPilierDeCompetenceAvant21"},
      {PMK_TARVIK, {21, 0, 0, 0}, "TNetRelationPalierPilierDeCompetence"},
      {PMK_QEL, {15}, "nil"},
      {PMK_QEL, {16, 2}, "TNetRelationPalierPilierDeCompetenceQELAvant20_0_0"},
      {PMK_QEL, {20, 1}, "TNetRelationPalierPilierDeCompetenceAvant21"},
      {PMK_VIRAMEL, {11, 9}, "nil"},
      {PMK_VIRAMEL, {12, 4}, "TNetRelationPalierPilierDeCompetenceVLMAvantTarvik"},
      {PMK_VIRAMEL, {22}, "TNetRelationPalierPilierDeCompetence"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_RelationPalierPilierDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(cNetTableTrv_RelationPalierPilierNom), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_RelationPalierPilierDeCompetence, EcritEtReluPuisAvant21) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_RelationPalierPilierDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  TypePalier palier{};
  const uint32_t numeroPalier = CreerLigne(*base.XiPalier(), palier);
  TypePilierDeCompetence pilier{};
  const uint32_t numeroPilier = CreerLigne(*base.XiPilierDeCompetence(), pilier);
  TypeRelationPalierPilierDeCompetence lien{};
  lien.Ident = 2;
  lien.NumeroPalier = numeroPalier;
  lien.NumeroPilierDeCompetence = numeroPilier;
  lien.LectureSeule = true;
  lien.AvecSousItems = false;
  lien.ReferenceBO = u"R";
  lien.AvecValidationDomaine = true;
  lien.DepuisXML = false;
  lien.OrdreDansPalier = 4;
  lien.IdLPC = u"L";
  lien.CodeNOTANET = u"N";
  const std::string hex = contexte.Ecrire(cNetTableTrv_RelationPalierPilierNom, &lien);
  const std::string debut = "02000000" + HexCardinal(palier.Ident) + HexCardinal(pilier.Ident) +
                            "01" "00" "01000000" "52" "01" "00" "04000000";
  EXPECT_EQ(hex, debut + "01000000" "4C" "01000000" "4E");
  TypeRelationPalierPilierDeCompetence lu{};
  contexte.Lire(cNetTableTrv_RelationPalierPilierNom, hex, &lu);
  EXPECT_EQ(lu.NumeroPalier, numeroPalier);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, numeroPilier);
  EXPECT_TRUE(lu.LectureSeule);
  EXPECT_FALSE(lu.AvecSousItems);
  EXPECT_EQ(lu.ReferenceBO, u"R");
  EXPECT_TRUE(lu.AvecValidationDomaine);
  EXPECT_FALSE(lu.DepuisXML);
  EXPECT_EQ(lu.OrdreDansPalier, 4);
  EXPECT_EQ(lu.IdLPC, u"L");
  EXPECT_EQ(lu.CodeNOTANET, u"N");

  TContexteMatieresEssai avant21(PMK_TARVIK, CreerVersion({20, 3}), NetTableTrv_RelationPalierPilierDeclarer);
  TypePalier palier20{};
  const uint32_t numeroPalier20 = CreerLigne(*avant21.BaseXi->XiPalier(), palier20);
  TypePilierDeCompetence pilier20{};
  const uint32_t numeroPilier20 = CreerLigne(*avant21.BaseXi->XiPilierDeCompetence(), pilier20);
  avant21.Lire(cNetTableTrv_RelationPalierPilierNom,
               "02000000" + HexCardinal(palier20.Ident) + HexCardinal(pilier20.Ident) +
                   "01" "00" "01000000" "52" "01" "00" "04000000",
               &lu);
  EXPECT_EQ(lu.NumeroPalier, numeroPalier20);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, numeroPilier20);
  EXPECT_EQ(lu.ReferenceBO, u"R");
  EXPECT_EQ(lu.OrdreDansPalier, 4);
  EXPECT_TRUE(lu.IdLPC.empty());
  EXPECT_TRUE(lu.CodeNOTANET.empty());
  EXPECT_ANY_THROW(avant21.Ecrire(cNetTableTrv_RelationPalierPilierNom, &lu));
}

TEST(NetTableTrv_RelationPalierPilierDeCompetence, AnciensFormatsPrennentLOrdreDuPilier) {
  {
    // Timetable product below 20: 12 bytes, from the reference file.
    TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({16, 2}), NetTableTrv_RelationPalierPilierDeclarer);
    TypePalier palier{};
    const uint32_t numeroPalier = CreerLigne(*contexte.BaseXi->XiPalier(), palier);
    TypePilierDeCompetence pilier{};
    pilier.Ordre = 7;
    const uint32_t numeroPilier = CreerLigne(*contexte.BaseXi->XiPilierDeCompetence(), pilier);
    TypeRelationPalierPilierDeCompetence lu{};
    lu.IdLPC = u"ancien";
    contexte.Lire(cNetTableTrv_RelationPalierPilierNom,
                  "05000000" + HexCardinal(palier.Ident) + HexCardinal(pilier.Ident), &lu);
    EXPECT_EQ(lu.Ident, 5u);
    EXPECT_EQ(lu.NumeroPalier, numeroPalier);
    EXPECT_EQ(lu.NumeroPilierDeCompetence, numeroPilier);
    EXPECT_TRUE(lu.DepuisXML);
    EXPECT_EQ(lu.OrdreDansPalier, 7);
    EXPECT_FALSE(lu.LectureSeule);
    EXPECT_TRUE(lu.IdLPC.empty());
    // A missing pillar is reported; the place is then 0.
    auto* net = dynamic_cast<TNetRelationPalierPilierDeCompetenceQELAvant20_0_0*>(
        contexte.NetXi(cNetTableTrv_RelationPalierPilierNom));
    ASSERT_NE(net, nullptr);
    TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0 stocke{5, palier.Ident, 9999};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_EQ(lu.NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(lu.OrdreDansPalier, 0);
    EXPECT_NE(MessagesErreur(erreur).find("IDENT = 9999"), std::string::npos) << MessagesErreur(erreur);
  }
  {
    // Grades product below 20: 20 bytes, the validation flag before the text.
    TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({12, 4}), NetTableTrv_RelationPalierPilierDeclarer);
    TypePalier palier{};
    CreerLigne(*contexte.BaseXi->XiPalier(), palier);
    TypePilierDeCompetence pilier{};
    pilier.Ordre = 3;
    CreerLigne(*contexte.BaseXi->XiPilierDeCompetence(), pilier);
    TypeRelationPalierPilierDeCompetence lu{};
    contexte.Lire(cNetTableTrv_RelationPalierPilierNom,
                  "06000000" + HexCardinal(palier.Ident) + HexCardinal(pilier.Ident) + "00" "01" "01" "02000000"
                  "4142" "00",
                  &lu);
    EXPECT_FALSE(lu.LectureSeule);
    EXPECT_TRUE(lu.AvecSousItems);
    EXPECT_TRUE(lu.AvecValidationDomaine);
    EXPECT_EQ(lu.ReferenceBO, u"AB");
    EXPECT_FALSE(lu.DepuisXML);
    EXPECT_EQ(lu.OrdreDansPalier, 3);
    EXPECT_TRUE(lu.CodeNOTANET.empty());
  }
}

}  // namespace NetTableTrv_RelationPalierPilierDeCompetenceTest
