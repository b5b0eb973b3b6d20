#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/forecast/NetTableTrv_CommentaireOrientationVlmAvantTarvik.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CommentaireOrientationVlmAvantTarvikTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_CommentaireOrientationDeclarer(TNetBase* ANetBase) {
  TInstanciateurCommentaireOrientationVlmAvantTarvik::Instancier(ANetBase);
}

}  // namespace

TEST(NetTableTrv_CommentaireOrientationVlmAvantTarvik, TableTemporaireSeulementDansLesAnciennesNotes) {
  TContexteMatieresEssai recent(PMK_VIRAMEL, CreerVersion({20}), NetTableTrv_CommentaireOrientationDeclarer);
  EXPECT_EQ(recent.ClasseNetXi(u"COMMENTAIREORIENTATIONVLMAVANTTARVIK"), "nil");
  EXPECT_EQ(recent.BaseXi->GetTable(TXiCommentaireOrientationVlmAvantTarvik::StaticClass()), nullptr);
  TContexteMatieresEssai qel(PMK_QEL, CreerVersion({12}), NetTableTrv_CommentaireOrientationDeclarer);
  EXPECT_EQ(qel.ClasseNetXi(u"COMMENTAIREORIENTATIONVLMAVANTTARVIK"), "nil");

  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({19}), NetTableTrv_CommentaireOrientationDeclarer);
  EXPECT_EQ(contexte.ClasseNetXi(u"COMMENTAIREORIENTATIONVLMAVANTTARVIK"), "TNetCommentaireOrientationVlmAvantTarvik");
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
  TypeCommentaireOrientationVlmAvantTarvik lu{};
  contexte.Lire(u"COMMENTAIREORIENTATIONVLMAVANTTARVIK",
                "05000000" + HexCourte("Motive", 255) + HexCardinal(eleve.Ident), &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"Motive");
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  auto* table = static_cast<TXiCommentaireOrientationVlmAvantTarvik*>(
      contexte.BaseXi->GetTable(TXiCommentaireOrientationVlmAvantTarvik::StaticClass()));
  ASSERT_NE(table, nullptr);
  table->CreerArticle(lu);
  EXPECT_EQ(TXiCommentaireOrientationVlmAvantTarvik::LibelleDIdent(contexte.BaseXi.get(), 5), u"Motive");
  EXPECT_EQ(TXiCommentaireOrientationVlmAvantTarvik::LibelleDIdent(contexte.BaseXi.get(), 6), u"");
  EXPECT_EQ(TXiCommentaireOrientationVlmAvantTarvik::LibelleDIdent(contexte.BaseXi.get(), 0), u"");
  // A missing pupil is reported.
  EXPECT_ANY_THROW(
      contexte.Lire(u"COMMENTAIREORIENTATIONVLMAVANTTARVIK", "05000000" + HexCourte("Motive", 255) + "00000000", &lu));
}

TEST(NetTableTrv_CommentaireOrientationVlmAvantTarvik, AvantOnzeCommentaireSupprimeDuCarnet) {
  for (bool tessarin : {false, true}) {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), NetTableTrv_CommentaireOrientationDeclarer,
                                    tessarin);
    TypeEleve eleve{};
    CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
    const std::string hex =
        "06000000"
        "01" +
        HexCourteAnsi("Absent", 255) + "000000" + HexCardinal(eleve.Ident);
    ASSERT_EQ(hex.size(), 2u * 268);
    TypeCommentaireOrientationVlmAvantTarvik lu{};
    contexte.Lire(u"COMMENTAIREORIENTATIONVLMAVANTTARVIK", hex, &lu);
    EXPECT_EQ(lu.Libelle, tessarin ? u"" : u"Absent") << tessarin;
  }
}

}  // namespace NetTableTrv_CommentaireOrientationVlmAvantTarvikTest
