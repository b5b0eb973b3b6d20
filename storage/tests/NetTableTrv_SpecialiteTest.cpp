#include "storage/forecast/NetTableTrv_Specialite.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"

namespace NetTableTrv_SpecialiteTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerSpecialites(TNetBase* ANetBase) { TInstanciateurSpecialite::Instancier(ANetBase); }

uint32_t SpecialiteEssaiCreerOrientation(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeOrientation orientation;
  ABase->XiOrientation()->InitialiserArticle(orientation);
  orientation.Ident = AIdent;
  orientation.Libelle = u"O" + DepuisUtf8(std::to_string(AIdent));
  return ABase->XiOrientation()->CreerArticle(orientation);
}

uint32_t SpecialiteEssaiCreerSecteur(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeSecteurDActivite secteur;
  ABase->XiSecteurDActivite()->InitialiserArticle(secteur);
  secteur.Ident = AIdent;
  secteur.Libelle = u"S" + DepuisUtf8(std::to_string(AIdent));
  return ABase->XiSecteurDActivite()->CreerArticle(secteur);
}

struct CasClasseSpecialite {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Specialite, ClasseSelonProduitEtVersion) {
  const CasClasseSpecialite cas[] = {
      {PMK_QEL, {19}, "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetSpecialite"},
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetSpecialite"},
      {PMK_VIRAMEL, {10}, "TNetSpecialiteVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetSpecialiteVLMAvantTarvik"},
      {PMK_VIRAMEL, {19}, "TNetSpecialiteVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, "TNetSpecialite"},
  };
  for (const CasClasseSpecialite& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerSpecialites);
    EXPECT_EQ(contexte.ClasseNetXi(u"SPECIALITE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Specialite, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerSpecialites);
  const uint32_t orientation = SpecialiteEssaiCreerOrientation(contexte.BaseXi.get(), 7);
  const uint32_t secteur = SpecialiteEssaiCreerSecteur(contexte.BaseXi.get(), 2);
  const TypeSpecialite specialite{3, u"BAC", orientation, secteur, u"B1"};
  const std::string hex = contexte.Ecrire(u"SPECIALITE", &specialite);
  EXPECT_EQ(hex, "03000000" "03000000424143" "07000000" "02000000" "020000004231");
  TypeSpecialite lu{};
  contexte.Lire(u"SPECIALITE", hex, &lu);
  EXPECT_EQ(lu.NumeroOrientation, orientation);
  EXPECT_EQ(lu.NumeroSecteurDActivite, secteur);
  EXPECT_EQ(lu.CodeSpecialite, u"B1");
}

TEST(NetTableTrv_Specialite, OrientationObligatoireSecteurFacultatif) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerSpecialites);
  const uint32_t orientation = SpecialiteEssaiCreerOrientation(contexte.BaseXi.get(), 7);
  TypeSpecialite lu{};
  contexte.Lire(u"SPECIALITE", "03000000" "00000000" "07000000" "00000000" "00000000", &lu);
  EXPECT_EQ(lu.NumeroOrientation, orientation);
  EXPECT_EQ(lu.NumeroSecteurDActivite, 0u);
  EXPECT_THROW(contexte.Lire(u"SPECIALITE", "03000000" "00000000" "00000000" "00000000" "00000000", &lu), Exception);
  const TypeSpecialite sansOrientation{3, u"", 0, 0, u""};
  EXPECT_THROW(contexte.Ecrire(u"SPECIALITE", &sansOrientation), Exception);

  // The row is still loaded, its orientation left at 0, the error reported.
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"SPECIALITE", "41725469" "04000000" "00000000" "00000000" "00000000" "00000000", erreur);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
  EXPECT_NE(contexte.BaseXi->XiSpecialite()->GetNumeroDIdent(4), 0u);
}

TEST(NetTableTrv_Specialite, SuppressionNeConvertitRien) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerSpecialites);
  auto* net = dynamic_cast<TNetSpecialite*>(contexte.NetXi(u"SPECIALITE"));
  ASSERT_NE(net, nullptr);
  const TypeNetSpecialite stocke{8, u"A", 0, 0, u"C"};
  TypeSpecialite specialite{1, u"X", 0, 0, u"Z"};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, specialite, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(specialite.Libelle, u"X");
  TypeNetSpecialite ecrit{};
  net->ConvertirVersNet(specialite, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ecrit.Ident, 0u);
}

TEST(NetTableTrv_Specialite, FormatsAnciensDuProduitDeNotes) {
  TContexteMatieresEssai avantTarvik(PMK_VIRAMEL, CreerVersion({15}), DeclarerSpecialites);
  const uint32_t orientation = SpecialiteEssaiCreerOrientation(avantTarvik.BaseXi.get(), 7);
  TypeSpecialite lu{};
  avantTarvik.Lire(u"SPECIALITE",
                   HexCardinal(3) + HexCourte("COMMERCE", 40) + HexCardinal(7) + HexCardinal(0) + HexCourte("C2", 5),
                   &lu);
  EXPECT_EQ(lu.Libelle, u"COMMERCE");
  EXPECT_EQ(lu.NumeroOrientation, orientation);
  EXPECT_EQ(lu.CodeSpecialite, u"C2");

  // 64 raw bytes: label in 44 bytes, code in 8.
  TContexteMatieresEssai brut(PMK_VIRAMEL, CreerVersion({10}), DeclarerSpecialites);
  const uint32_t orientationBrut = SpecialiteEssaiCreerOrientation(brut.BaseXi.get(), 7);
  const std::string hex = HexCardinal(3) + HexCourteAnsi("VENTE", 40) + "000000" + HexCardinal(7) + HexCardinal(0) +
                          HexCourteAnsi("V1", 5) + "0000";
  ASSERT_EQ(hex.size(), 128u);
  brut.Lire(u"SPECIALITE", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"VENTE");
  EXPECT_EQ(lu.NumeroOrientation, orientationBrut);
  EXPECT_EQ(lu.CodeSpecialite, u"V1");
}

}  // namespace NetTableTrv_SpecialiteTest
