#include "storage/administrative-import/NetTableTrv_MatiereGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

namespace NetTableTrv_MatiereGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerMatieresGEP(TNetBase* ANetBase) { TInstanciateurMatiereGEP::Instancier(ANetBase); }

uint32_t MatiereGEPEssaiCreerEtablissement(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeEtablissementBase etablissement;
  ABase->XiEtablissementBase()->InitialiserArticle(etablissement);
  etablissement.Ident = AIdent;
  return ABase->XiEtablissementBase()->CreerArticle(etablissement);
}

std::string MatiereGEPEssaiStockeAvant20(uint32_t AIdentEtablissement) {
  return HexCardinal(8) + HexCourte("030100", 6) + HexCourte("MATHS", 6) + HexCourte("MATHEMATIQUES", 25) +
         HexCourte("MATHEMATIQUES GENERALES", 40) + "01" + "00" + HexCardinal(AIdentEtablissement);
}

struct CasClasseMatiereGEP {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_MatiereGEP, ClasseSelonProduitEtVersion) {
  const CasClasseMatiereGEP cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetMatiereGEP"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetMatiereGEPTrvAvant20_0_0"},
      {PMK_VIRAMEL, {19}, "TNetMatiereGEPTrvAvant20_0_0"},
      {PMK_QEL, {15}, "TNetMatiereGEPQELAvant1600"},
      {PMK_QEL, {16}, "TNetMatiereGEPTrvAvant20_0_0"},
      {PMK_QEL, {20}, "TNetMatiereGEP"},
  };
  for (const CasClasseMatiereGEP& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerMatieresGEP);
    EXPECT_EQ(contexte.ClasseNetXi(u"MATIEREGEP"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_MatiereGEP, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerMatieresGEP);
  const uint32_t etablissement = MatiereGEPEssaiCreerEtablissement(contexte.BaseXi.get(), 9);
  TypeMatiereGEP matiere{};
  matiere.Ident = 4;
  matiere.Code = u"AB";
  matiere.ETP = true;
  matiere.NumeroEtablissementBase = etablissement;
  const std::string hex = contexte.Ecrire(u"MATIEREGEP", &matiere);
  TypeMatiereGEP lu{};
  contexte.Lire(u"MATIEREGEP", hex, &lu);
  EXPECT_EQ(lu.Code, u"AB");
  EXPECT_TRUE(lu.ETP);
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  // The establishment is required.
  matiere.NumeroEtablissementBase = 0;
  EXPECT_THROW(contexte.Ecrire(u"MATIEREGEP", &matiere), Exception);
}

TEST(NetTableTrv_MatiereGEP, AvantVingtTextesEnChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({15}), DeclarerMatieresGEP);
  const uint32_t etablissement = MatiereGEPEssaiCreerEtablissement(contexte.BaseXi.get(), 9);
  TypeMatiereGEP lu{};
  contexte.Lire(u"MATIEREGEP", MatiereGEPEssaiStockeAvant20(9), &lu);
  EXPECT_EQ(lu.Matricule, u"030100");
  EXPECT_EQ(lu.Code, u"MATHS");
  EXPECT_EQ(lu.Libelle, u"MATHEMATIQUES");
  EXPECT_EQ(lu.LibelleLong, u"MATHEMATIQUES GENERALES");
  EXPECT_TRUE(lu.ETP);
  EXPECT_FALSE(lu.Traite);
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
}

TEST(NetTableTrv_MatiereGEP, EmploiDuTempsAvantSeizeTraduitLEtablissement) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerMatieresGEP);
  const uint32_t etablissement = MatiereGEPEssaiCreerEtablissement(contexte.BaseXi.get(), 9);
  TNetXi* netXi = contexte.NetXi(u"MATIEREGEP");
  TypeMatiereGEP lu{};
  // No translator yet: the establishment cannot be found.
  EXPECT_THROW(contexte.Lire(u"MATIEREGEP", MatiereGEPEssaiStockeAvant20(5), &lu), Exception);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"SuppressionEtablissementQELAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"SuppressionEtablissementQELAvantTarvik", 5, 9);
  contexte.Lire(u"MATIEREGEP", MatiereGEPEssaiStockeAvant20(5), &lu);
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  // An ident the translator does not know.
  EXPECT_THROW(contexte.Lire(u"MATIEREGEP", MatiereGEPEssaiStockeAvant20(9), &lu), Exception);
}

}  // namespace NetTableTrv_MatiereGEPTest
