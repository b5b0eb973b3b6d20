#include "storage/marks/NetTableTrv_RelationEvaluationEleve.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"

namespace NetTableTrv_RelationEvaluationEleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_RelationEvaluationEleveDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationEvaluationEleve::Instancier(ANetBase);
}

const char16_t* const cNetTableTrv_RelationEvaluationEleveNom = u"RELATIONEVALUATIONELEVE";

}  // namespace

TEST(NetTableTrv_RelationEvaluationEleve, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 3}, "TNetRelationEvaluationEleve"},
      {PMK_VIRAMEL, {11, 9}, "nil"},
      {PMK_VIRAMEL, {12, 4}, "TNetRelationEvaluationEleveAvantTarvik"},
      {PMK_VIRAMEL, {21}, "TNetRelationEvaluationEleve"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_RelationEvaluationEleveDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(cNetTableTrv_RelationEvaluationEleveNom), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_RelationEvaluationEleve, EcritEtReluPuisAncienFormat) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), NetTableTrv_RelationEvaluationEleveDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base.XiEleve(), eleve);
  TypeRelationEvaluationSousItem lien{};
  const uint32_t numeroLien = CreerLigne(*base.XiRelationEvaluationSousItem(), lien);
  TypeNiveauDAcquisition niveau{};
  const uint32_t numeroNiveau = CreerLigne(*base.XiNiveauDAcquisition(), niveau);
  TypeRelationEvaluationEleve resultat{};
  resultat.Ident = 9;
  resultat.NumeroRelationEvaluationSousItem = numeroLien;
  resultat.NumeroEleve = numeroEleve;
  resultat.NumeroNiveauDAcquisition = numeroNiveau;
  resultat.DateEvaluation = 2.0;
  resultat.Observation = u"B";
  const std::string hex = contexte.Ecrire(cNetTableTrv_RelationEvaluationEleveNom, &resultat);
  EXPECT_EQ(hex, "09000000" + HexCardinal(lien.Ident) + HexCardinal(eleve.Ident) + HexCardinal(niveau.Ident) +
                     "0000000000000040" "01000000" "42");
  TypeRelationEvaluationEleve lu{};
  contexte.Lire(cNetTableTrv_RelationEvaluationEleveNom, hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(lu.NumeroRelationEvaluationSousItem, numeroLien);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, numeroNiveau);
  EXPECT_EQ(lu.DateEvaluation, 2.0);
  EXPECT_EQ(lu.Observation, u"B");

  // The same bytes in the old format: the fourth number is an old kind.
  TContexteMatieresEssai ancien(PMK_VIRAMEL, CreerVersion({12, 4}), NetTableTrv_RelationEvaluationEleveDeclarer);
  TBaseXiTrv& baseAncienne = *ancien.BaseXi;
  auto* net =
      dynamic_cast<TNetRelationEvaluationEleveAvantTarvik*>(ancien.NetXi(cNetTableTrv_RelationEvaluationEleveNom));
  ASSERT_NE(net, nullptr);
  IPtr<IResultat> erreur;
  net->AvantLecture(erreur);
  TypeEleve eleveAncien{};
  const uint32_t numeroEleveAncien = CreerLigne(*baseAncienne.XiEleve(), eleveAncien);
  TypeRelationEvaluationSousItem lienAncien{};
  const uint32_t numeroLienAncien = CreerLigne(*baseAncienne.XiRelationEvaluationSousItem(), lienAncien);
  const uint32_t acquis =
      CreerLigneAvec(*baseAncienne.XiNiveauDAcquisition(), &TypeNiveauDAcquisition::OrigineCreation, OCNDA_Acquis);
  ancien.Lire(cNetTableTrv_RelationEvaluationEleveNom,
              "09000000" + HexCardinal(lienAncien.Ident) + HexCardinal(eleveAncien.Ident) + "01FFFF00"
              "0000000000000040" "01000000" "42",
              &lu);
  EXPECT_EQ(lu.NumeroRelationEvaluationSousItem, numeroLienAncien);
  EXPECT_EQ(lu.NumeroEleve, numeroEleveAncien);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, acquis);
  EXPECT_EQ(lu.Observation, u"B");
  EXPECT_ANY_THROW(ancien.Ecrire(cNetTableTrv_RelationEvaluationEleveNom, &lu));
}

}  // namespace NetTableTrv_RelationEvaluationEleveTest
