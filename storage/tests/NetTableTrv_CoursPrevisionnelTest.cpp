#include "storage/forecast/NetTableTrv_CoursPrevisionnel.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/BinaryFormatter.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CoursPrevisionnelTest {

namespace {

void DeclarerCoursPrevisionnels(TNetBase* ANetBase) { TInstanciateurCoursPrevisionnel::Instancier(ANetBase); }

TypeVersion VersionCoursPrevisionnel(std::initializer_list<uint8_t> AVersion) {
  return Type_ProduitMorvaneKelsa::CreerVersion(AVersion);
}

uint32_t NiveauCoursPrevisionnel(TBaseXiTrv* ABase, uint32_t& AIdent) {
  TypeNiveau niveau{};
  niveau.Libelle = u"5EME";
  const uint32_t numero = CreerLigne(*ABase->XiNiveau(), niveau);
  AIdent = niveau.Ident;
  return numero;
}

TypeCompositionCoursPrev CompositionCoursPrevisionnel(uint32_t ANombre, double ADuree, bool AQuinzaine,
                                                      bool ADedoublement) {
  TypeCompositionCoursPrev composition{};
  composition.NombreCours = ANombre;
  composition.DureeCours = TypeDuree{ADuree};
  composition.Quinzaine = AQuinzaine;
  composition.Dedoublement = ADedoublement;
  return composition;
}

}  // namespace

TEST(NetTableTrv_CoursPrevisionnel, ClasseSelonLaVersion) {
  const struct {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  } cas[] = {{PMK_QEL, {15}, "TNetCoursPrevisionnelQELAvant1600"},
             {PMK_QEL, {17}, "TNetCoursPrevisionnelQELAvant2000"},
             {PMK_QEL, {20}, "TNetCoursPrevisionnel"},
             {PMK_TARVIK, {19}, "nil"},
             {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetCoursPrevisionnel"}};
  for (const auto& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, VersionCoursPrevisionnel(c.Version), DeclarerCoursPrevisionnels);
    EXPECT_EQ(contexte.ClasseNetXi(u"COURSPREVISIONNEL"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_CoursPrevisionnel, CompositionsEcritesEtRelues) {
  TContexteMatieresEssai contexte(PMK_TARVIK, VersionCoursPrevisionnel({21, 0, 0, 0}), DeclarerCoursPrevisionnels);
  uint32_t identNiveau = 0;
  const uint32_t niveau = NiveauCoursPrevisionnel(contexte.BaseXi.get(), identNiveau);
  TypeCoursPrevisionnel cours{};
  cours.Ident = 2;
  cours.NumeroNiveau = niveau;
  cours.ListeCompositions.Ajouter(CompositionCoursPrevisionnel(3, 1.0 / 24, true, false));
  cours.ListeCompositions.Ajouter(CompositionCoursPrevisionnel(1, 2.0 / 24, false, true));
  const std::string hex = contexte.Ecrire(u"COURSPREVISIONNEL", &cours);
  EXPECT_EQ(hex.substr(0, 32), "02000000" + HexCardinal(identNiveau) + "00000000" "00000000");
  TypeCoursPrevisionnel lu{};
  lu.ListeCompositions.Ajouter(CompositionCoursPrevisionnel(9, 9, true, true));
  contexte.Lire(u"COURSPREVISIONNEL", hex, &lu);
  EXPECT_EQ(lu.NumeroNiveau, niveau);
  ASSERT_EQ(lu.ListeCompositions.Count(), 2);
  EXPECT_EQ(lu.ListeCompositions.Element(0).NombreCours, 3u);
  EXPECT_TRUE(lu.ListeCompositions.Element(0).Quinzaine);
  EXPECT_EQ(lu.ListeCompositions.Element(1).DureeCours.FValeur, 2.0 / 24);
  EXPECT_TRUE(lu.ListeCompositions.Element(1).Dedoublement);
  EXPECT_EQ(contexte.Ecrire(u"COURSPREVISIONNEL", &lu), hex);
}

TEST(NetTableTrv_CoursPrevisionnel, FormesAnciennes) {
  // Below 16: one composition per slot with lessons.
  {
    TContexteMatieresEssai contexte(PMK_QEL, VersionCoursPrevisionnel({15, 2}), DeclarerCoursPrevisionnels);
    auto* net = dynamic_cast<TNetCoursPrevisionnelQELAvant1600*>(contexte.NetXi(u"COURSPREVISIONNEL"));
    ASSERT_NE(net, nullptr);
    TypeNetCoursPrevisionnelQELAvant1600 stocke{};
    stocke.Ident = 7;
    stocke.TableNombreCours[1] = 2;
    stocke.TableDureeCours[1] = 0.5;
    stocke.TablePeriodeCours[1] = 3;
    stocke.TableGenreDureeCours[1] = 1;
    stocke.TablePeriodeCours[2] = 3;
    TypeCoursPrevisionnel cours{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, cours, erreur, 0);
    EXPECT_FALSE(erreur);
    ASSERT_EQ(cours.ListeCompositions.Count(), 1);
    const TypeCompositionCoursPrev composition = cours.ListeCompositions.Element(0);
    EXPECT_EQ(composition.NombreCours, 2u);
    EXPECT_EQ(composition.DureeCours.FValeur, 0.5);
    EXPECT_TRUE(composition.Quinzaine);
    EXPECT_TRUE(composition.Dedoublement);
  }
  // 16 to 19: read field by field by the table.
  TContexteMatieresEssai contexte(PMK_QEL, VersionCoursPrevisionnel({17}), DeclarerCoursPrevisionnels);
  uint32_t identNiveau = 0;
  const uint32_t niveau = NiveauCoursPrevisionnel(contexte.BaseXi.get(), identNiveau);
  auto* net = dynamic_cast<TNetCoursPrevisionnelQELAvant2000*>(contexte.NetXi(u"COURSPREVISIONNEL"));
  ASSERT_NE(net, nullptr);
  TypeOptionsStockage options{};
  net->GetOptionsStockage(options);
  EXPECT_TRUE(options.ParElement);
  auto lire = [net](const std::string& AHex, TypeNetCoursPrevisionnel& AStocke) {
    TBytesStream flux(ChaineCourteEssai::Octets(AHex));
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
    net->LireStockeParElement(&f, &AStocke);
  };
  TypeNetCoursPrevisionnel stocke{};
  lire("01000000" "05000000" + HexCardinal(identNiveau) + "00000000" "00000000" "04000000" "000000000000E03F" "01" "00",
       stocke);
  TypeCoursPrevisionnel cours{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, cours, erreur, 0);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  EXPECT_EQ(cours.Ident, 5u);
  EXPECT_EQ(cours.NumeroNiveau, niveau);
  ASSERT_EQ(cours.ListeCompositions.Count(), 1);
  EXPECT_EQ(cours.ListeCompositions.Element(0).NombreCours, 4u);
  EXPECT_EQ(cours.ListeCompositions.Element(0).DureeCours.FValeur, 0.5);
  EXPECT_TRUE(cours.ListeCompositions.Element(0).Quinzaine);
  // A negative count, or a count beyond the data, stops the reading.
  EXPECT_THROW(lire("FFFFFFFF" + std::string(32, '0'), stocke), Exception);
  EXPECT_THROW(lire("02000000" + std::string(32, '0') + "01000000", stocke), Exception);
}

}  // namespace NetTableTrv_CoursPrevisionnelTest
