#include "storage/administrative-import/NetTableTrv_GroupeGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

namespace NetTableTrv_GroupeGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerGroupesGEP(TNetBase* ANetBase) { TInstanciateurGroupeGEP::Instancier(ANetBase); }

uint32_t CreerEtablissementGroupeGEP(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeEtablissementBase etablissement;
  ABase->XiEtablissementBase()->InitialiserArticle(etablissement);
  etablissement.Ident = AIdent;
  return ABase->XiEtablissementBase()->CreerArticle(etablissement);
}

uint32_t CreerContratGroupeGEP(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeContrat contrat;
  ABase->XiContrat()->InitialiserArticle(contrat);
  contrat.Ident = AIdent;
  return ABase->XiContrat()->CreerArticle(contrat);
}

std::string StockeGroupeGEPAvant20(uint32_t AIdentEtablissement, uint32_t AIdentContrat) {
  return HexCardinal(3) + HexCourte("3EME A", 16) + HexCardinal(28) + "01" + HexCourte("0012", 4) +
         HexCardinal(AIdentEtablissement) + HexCardinal(AIdentContrat);
}

struct CasClasseGroupeGEP {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_GroupeGEP, ClasseSelonProduitEtVersion) {
  const CasClasseGroupeGEP cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetGroupeGEP"},
      {PMK_QEL, {15}, "TNetGroupeGEPQELAvant1600"},
      {PMK_QEL, {16}, "TNetGroupeGEPTrvAvant2000"},
      {PMK_QEL, {20}, "TNetGroupeGEP"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetGroupeGEPTrvAvant2000"},
      {PMK_VIRAMEL, {20}, "TNetGroupeGEP"},
  };
  for (const CasClasseGroupeGEP& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerGroupesGEP);
    EXPECT_EQ(contexte.ClasseNetXi(u"GROUPEGEP"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_GroupeGEP, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerGroupesGEP);
  const uint32_t etablissement = CreerEtablissementGroupeGEP(contexte.BaseXi.get(), 9);
  const uint32_t contrat = CreerContratGroupeGEP(contexte.BaseXi.get(), 11);
  ASSERT_NE(etablissement, 0u);
  ASSERT_NE(contrat, 0u);
  TypeGroupeGEP groupe{};
  groupe.Ident = 2;
  groupe.Nom = u"G";
  groupe.Effectif = 17;
  groupe.Traite = true;
  groupe.ANFF = u"01";
  groupe.NumeroEtablissementBase = etablissement;
  groupe.NumeroContrat = contrat;
  const std::string hex = contexte.Ecrire(u"GROUPEGEP", &groupe);
  EXPECT_EQ(hex, "02000000" "0100000047" "11000000" "01" "020000003031" "09000000" "0B000000");
  TypeGroupeGEP lu{};
  contexte.Lire(u"GROUPEGEP", hex, &lu);
  EXPECT_EQ(lu.Nom, u"G");
  EXPECT_EQ(lu.Effectif, 17u);
  EXPECT_TRUE(lu.Traite);
  EXPECT_EQ(lu.ANFF, u"01");
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(lu.NumeroContrat, contrat);
  // Both references are required, both ways.
  groupe.NumeroContrat = 0;
  EXPECT_THROW(contexte.Ecrire(u"GROUPEGEP", &groupe), Exception);
  EXPECT_THROW(contexte.Lire(u"GROUPEGEP", "02000000" "0100000047" "11000000" "01" "00000000" "09000000" "00000000", &lu),
               Exception);
}

TEST(NetTableTrv_GroupeGEP, AvantVingtChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({15}), DeclarerGroupesGEP);
  const uint32_t etablissement = CreerEtablissementGroupeGEP(contexte.BaseXi.get(), 9);
  const uint32_t contrat = CreerContratGroupeGEP(contexte.BaseXi.get(), 11);
  TypeGroupeGEP lu{};
  contexte.Lire(u"GROUPEGEP", StockeGroupeGEPAvant20(9, 11), &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Nom, u"3EME A");
  EXPECT_EQ(lu.Effectif, 28u);
  EXPECT_TRUE(lu.Traite);
  EXPECT_EQ(lu.ANFF, u"0012");
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(lu.NumeroContrat, contrat);
  // A contract ident 0 is a conversion error.
  EXPECT_THROW(contexte.Lire(u"GROUPEGEP", StockeGroupeGEPAvant20(9, 0), &lu), Exception);
}

TEST(NetTableTrv_GroupeGEP, EmploiDuTempsAvantSeizeTraduitLEtablissement) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerGroupesGEP);
  const uint32_t etablissement = CreerEtablissementGroupeGEP(contexte.BaseXi.get(), 9);
  CreerContratGroupeGEP(contexte.BaseXi.get(), 11);
  TNetXi* netXi = contexte.NetXi(u"GROUPEGEP");
  TypeGroupeGEP lu{};
  // No translator yet: the establishment is not found.
  EXPECT_THROW(contexte.Lire(u"GROUPEGEP", StockeGroupeGEPAvant20(5, 11), &lu), Exception);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"SuppressionEtablissementQELAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"SuppressionEtablissementQELAvantTarvik", 5, 9);
  contexte.Lire(u"GROUPEGEP", StockeGroupeGEPAvant20(5, 11), &lu);
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  // The stored ident itself is not an establishment of the base.
  EXPECT_THROW(contexte.Lire(u"GROUPEGEP", StockeGroupeGEPAvant20(9, 11), &lu), Exception);
}

}  // namespace NetTableTrv_GroupeGEPTest
