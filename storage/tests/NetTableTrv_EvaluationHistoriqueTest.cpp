#include "storage/marks/NetTableTrv_EvaluationHistorique.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

namespace NetTableTrv_EvaluationHistoriqueTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_EvaluationHistoriqueDeclarer(TNetBase* ANetBase) {
  TInstanciateurEvaluationHistorique::Instancier(ANetBase);
}

}  // namespace

TEST(NetTableTrv_EvaluationHistorique, EcritEtReluAvecSesReferences) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_EvaluationHistoriqueDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  TypeProfesseurHistorique ancien{};
  const uint32_t numeroAncien = CreerLigne(*base.XiProfesseurHistorique(), ancien);
  TypeMatiere matiere{}, langue{};
  langue.Libelle = u"Anglais";
  const uint32_t numeroMatiere = CreerLigne(*base.XiMatiere(), matiere);
  const uint32_t numeroLangue = CreerLigne(*base.XiMatiere(), langue);
  TypeNiveau niveau{};
  const uint32_t numeroNiveau = CreerLigne(*base.XiNiveau(), niveau);
  TypeEvaluationHistorique evaluation{};
  evaluation.Ident = 3;
  evaluation.IdentifiantGUID = "{01020304-0506-0708-090A-0B0C0D0E0F10}"_guid;
  evaluation.GenreIndividu = tGI_ProfesseurHistorique;
  evaluation.NumeroIndividu = numeroAncien;
  evaluation.Libelle = u"H";
  evaluation.NumeroMatiere = numeroMatiere;
  evaluation.NumeroNiveau = numeroNiveau;
  evaluation.NumeroMatiereLVE = numeroLangue;
  evaluation.DateValidation = 2.0;
  const std::string hex = contexte.Ecrire(u"EVALUATIONHISTORIQUE", &evaluation);
  EXPECT_EQ(hex, "03000000" "0403020106050807090A0B0C0D0E0F10" "04" + HexCardinal(ancien.Ident) + "01000000" "48" +
                     "00000000" + HexCardinal(matiere.Ident) + HexCardinal(niveau.Ident) + HexCardinal(langue.Ident) +
                     "0000000000000040");
  TypeEvaluationHistorique lu{};
  contexte.Lire(u"EVALUATIONHISTORIQUE", hex, &lu);
  EXPECT_TRUE(lu.IdentifiantGUID == evaluation.IdentifiantGUID);
  EXPECT_EQ(lu.GenreIndividu, tGI_ProfesseurHistorique);
  EXPECT_EQ(lu.NumeroIndividu, numeroAncien);
  EXPECT_EQ(lu.NumeroMatiere, numeroMatiere);
  EXPECT_EQ(lu.NumeroNiveau, numeroNiveau);
  EXPECT_EQ(lu.NumeroMatiereLVE, numeroLangue);
  EXPECT_EQ(lu.DateValidation, 2.0);
  EXPECT_TRUE(lu.EstExtrait);

  auto* net = dynamic_cast<TNetEvaluationHistorique*>(contexte.NetXi(u"EVALUATIONHISTORIQUE"));
  ASSERT_NE(net, nullptr);
  // An inspector is refused although the base knows inspectors; subject and
  // level are required, the language is not.
  TypeNetEvaluationHistorique stocke{};
  stocke.Ident = 4;
  stocke.GenreIndividu = tGI_Inspecteur;
  stocke.IdentIndividu = 1;
  lu.EstExtrait = false;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_EQ(lu.NumeroIndividu, 0u);
  EXPECT_EQ(lu.NumeroMatiere, 0u);
  EXPECT_EQ(lu.NumeroNiveau, 0u);
  EXPECT_EQ(lu.NumeroMatiereLVE, 0u);
  EXPECT_FALSE(lu.EstExtrait);
  const std::string messages = MessagesErreur(erreur);
  EXPECT_NE(messages.find("Individu inexistant"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiMatiere - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiNiveau - IDENT = 0"), std::string::npos) << messages;
  // Writing: the same refusal.
  evaluation.GenreIndividu = tGI_Administratif;
  net->ConvertirVersNet(evaluation, stocke, erreur, 1, 0);
  EXPECT_EQ(stocke.IdentIndividu, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("Individu inexistant"), std::string::npos);
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({19}), NetTableTrv_EvaluationHistoriqueDeclarer)
                .ClasseNetXi(u"EVALUATIONHISTORIQUE"),
            "nil");
}

}  // namespace NetTableTrv_EvaluationHistoriqueTest
