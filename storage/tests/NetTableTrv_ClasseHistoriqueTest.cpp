#include "storage/structure/NetTableTrv_ClasseHistorique.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/ExceptionNet.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ClasseHistoriqueTest {

namespace {

void DeclarerClassesHistoriques(TNetBase* ANetBase) { TInstanciateurClasseHistorique::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_ClasseHistorique, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}),
                                  DeclarerClassesHistoriques);
  TypeNiveau niveau{};
  niveau.Libelle = u"3EME";
  const uint32_t numeroNiveau = CreerLigne(*contexte.BaseXi->XiNiveau(), niveau);
  TypeClasseHistorique classe{};
  classe.Ident = 3;
  classe.Nom = u"3A";
  classe.NumeroNiveau = numeroNiveau;
  const std::string hex = "03000000" "020000003341" + HexCardinal(niveau.Ident);
  EXPECT_EQ(contexte.Ecrire(u"CLASSEHISTORIQUE", &classe), hex);
  TypeClasseHistorique lue{};
  contexte.Lire(u"CLASSEHISTORIQUE", hex, &lue);
  EXPECT_EQ(lue.Ident, 3u);
  EXPECT_EQ(lue.Nom, u"3A");
  EXPECT_EQ(lue.NumeroNiveau, numeroNiveau);
  // The level is required both ways.
  EXPECT_THROW(contexte.Lire(u"CLASSEHISTORIQUE", "03000000" "020000003341" "00000000", &lue), Exception);
  classe.NumeroNiveau = 0;
  EXPECT_THROW(contexte.Ecrire(u"CLASSEHISTORIQUE", &classe), Exception);
}

TEST(NetTableTrv_ClasseHistorique, EmploiDuTempsAvantVingtIllisible) {
  TContexteMatieresEssai contexte(PMK_QEL, Type_ProduitMorvaneKelsa::CreerVersion({19}), DeclarerClassesHistoriques);
  auto* net = dynamic_cast<TNetClasseHistoriqueQELAvant20_0_0*>(contexte.NetXi(u"CLASSEHISTORIQUE"));
  ASSERT_NE(net, nullptr);
  TypeNetClasseHistoriqueQELAvant20_0_0 stocke{};
  stocke.Ident = 1;
  stocke.Nom = u"A";
  TypeClasseHistorique classe{};
  IPtr<IResultat> erreur;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, classe, erreur, 0), EExceptionLectureFichier);
  EXPECT_EQ(contexte.BaseXi->XiClasseHistorique()->NbArticles(), 0u);
}

}  // namespace NetTableTrv_ClasseHistoriqueTest
