#include "storage/marks/NetTableTrv_SousItem.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"

namespace NetTableTrv_SousItemTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_SousItemDeclarer(TNetBase* ANetBase) { TInstanciateurSousItem::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_SousItem, ExistenceSelonProduit) {
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({11, 9}), NetTableTrv_SousItemDeclarer)
                .ClasseNetXi(u"SOUSITEM"),
            "nil");
  EXPECT_EQ(TContexteMatieresEssai(PMK_VIRAMEL, CreerVersion({12, 0, 0, 0}), NetTableTrv_SousItemDeclarer)
                .ClasseNetXi(u"SOUSITEM"),
            "TNetSousItem");
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({15}), NetTableTrv_SousItemDeclarer).ClasseNetXi(u"SOUSITEM"),
            "nil");
  EXPECT_EQ(TContexteMatieresEssai(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), NetTableTrv_SousItemDeclarer)
                .ClasseNetXi(u"SOUSITEM"),
            "TNetSousItem");
}

TEST(NetTableTrv_SousItem, CompetenceParIdentProprietairesParNumero) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_SousItemDeclarer);
  TypeCompetence competence{};
  const uint32_t numeroCompetence = CreerLigne(*contexte.BaseXi->XiCompetence(), competence);
  TypeSousItem item{};
  item.Ident = 4;
  item.NumeroCompetence = numeroCompetence;
  item.Libelle = u"I";
  item.Code = u"C";
  item.NumeroProfesseur = 0x11;
  item.NumeroPersonnel = 0x22;
  item.EstReferenceParBO = true;
  item.Ordre = 3;
  item.Optionnel = true;
  item.IdSousItem = u"Z";
  item.DepuisXML = false;
  const std::string hex = contexte.Ecrire(u"SOUSITEM", &item);
  EXPECT_EQ(hex, "04000000" + HexCardinal(competence.Ident) + "01000000" "49" "01000000" "43" "11000000" "22000000"
                 "01" "03000000" "01" "01000000" "5A" "00");
  TypeSousItem lu{};
  contexte.Lire(u"SOUSITEM", hex, &lu);
  EXPECT_EQ(lu.NumeroCompetence, numeroCompetence);
  EXPECT_EQ(lu.NumeroProfesseur, 0x11u);
  EXPECT_EQ(lu.NumeroPersonnel, 0x22u);
  EXPECT_TRUE(lu.EstReferenceParBO);
  EXPECT_EQ(lu.Ordre, 3);
  EXPECT_TRUE(lu.Optionnel);
  EXPECT_EQ(lu.IdSousItem, u"Z");
  // No competence is allowed; an unknown one is reported and left 0.
  contexte.Lire(u"SOUSITEM", "04000000" "00000000" + hex.substr(16), &lu);
  EXPECT_EQ(lu.NumeroCompetence, 0u);
  IPtr<IResultat> erreur;
  auto* net = dynamic_cast<TNetSousItem*>(contexte.NetXi(u"SOUSITEM"));
  ASSERT_NE(net, nullptr);
  TypeNetSousItem stocke{};
  stocke.Ident = 4;
  stocke.IdentCompetence = 9999;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroCompetence, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 9999"), std::string::npos) << MessagesErreur(erreur);
}

}  // namespace NetTableTrv_SousItemTest
