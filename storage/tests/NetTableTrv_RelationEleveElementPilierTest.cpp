#include "storage/marks/NetTableTrv_RelationEleveElementPilier.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

namespace NetTableTrv_RelationEleveElementPilierTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_RelationEleveElementPilierDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationEleveElementPilier::Instancier(ANetBase);
}

const char16_t* const cNetTableTrv_RelationEleveElementPilierNom = u"RELATIONELEVEELEMENTPILIER";

}  // namespace

TEST(NetTableTrv_RelationEleveElementPilier, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  };
  const Cas cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 3}, "TNetRelationEleveElementPilier"},
      {PMK_QEL, {19}, "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetRelationEleveElementPilier"},
      {PMK_VIRAMEL, {11, 9}, "nil"},
      {PMK_VIRAMEL, {12, 4}, "TNetRelationEleveElementPilierAvantTarvik"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationEleveElementPilier"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), NetTableTrv_RelationEleveElementPilierDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(cNetTableTrv_RelationEleveElementPilierNom), c.Classe)
        << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_RelationEleveElementPilier, EcritEtReluParIdents) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}),
                                  NetTableTrv_RelationEleveElementPilierDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base.XiEleve(), eleve);
  TypeElementPilierDeCompetence element{};
  const uint32_t numeroElement = CreerLigne(*base.XiElementPilierDeCompetence(), element);
  TypeRelationElevePilierDeCompetence validation{};
  const uint32_t numeroValidation = CreerLigne(*base.XiRelationElevePilierDeCompetence(), validation);
  TypeNiveauDAcquisition niveau{};
  const uint32_t numeroNiveau = CreerLigne(*base.XiNiveauDAcquisition(), niveau);
  TypeRelationEleveElementPilier relation{};
  relation.Ident = 7;
  relation.NumeroEleve = numeroEleve;
  relation.NumeroElementPilier = numeroElement;
  relation.NumeroRelationElevePilier = numeroValidation;
  relation.NumeroNiveauDAcquisition = numeroNiveau;
  relation.Date = 2.0;
  relation.Observation = u"Ok";
  const std::string hex = contexte.Ecrire(cNetTableTrv_RelationEleveElementPilierNom, &relation);
  EXPECT_EQ(hex, "07000000" + HexCardinal(eleve.Ident) + HexCardinal(element.Ident) + HexCardinal(validation.Ident) +
                     HexCardinal(niveau.Ident) + "0000000000000040" "02000000" "4F6B");
  TypeRelationEleveElementPilier lu{};
  contexte.Lire(cNetTableTrv_RelationEleveElementPilierNom, hex, &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroElementPilier, numeroElement);
  EXPECT_EQ(lu.NumeroRelationElevePilier, numeroValidation);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, numeroNiveau);
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.Observation, u"Ok");
  // The level is optional; a missing pupil is reported and the row kept.
  auto* net = dynamic_cast<TNetRelationEleveElementPilier*>(contexte.NetXi(cNetTableTrv_RelationEleveElementPilierNom));
  ASSERT_NE(net, nullptr);
  TypeNetRelationEleveElementPilier stocke{};
  stocke.Ident = 7;
  stocke.IdentEleve = 9999;
  stocke.IdentElementPilier = element.Ident;
  stocke.IdentRelationElevePilier = validation.Ident;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroEleve, 0u);
  EXPECT_EQ(lu.NumeroElementPilier, numeroElement);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 9999"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_RelationEleveElementPilier, AncienGenreDEvaluationDevientNiveauPredefini) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({12, 4}), NetTableTrv_RelationEleveElementPilierDeclarer);
  TBaseXiTrv& base = *contexte.BaseXi;
  auto* net = dynamic_cast<TNetRelationEleveElementPilierAvantTarvik*>(
      contexte.NetXi(cNetTableTrv_RelationEleveElementPilierNom));
  ASSERT_NE(net, nullptr);
  // The built-in levels are put in place before the first row.
  IPtr<IResultat> erreur;
  net->AvantLecture(erreur);
  const uint32_t acquis = CreerLigneAvec(*base.XiNiveauDAcquisition(), &TypeNiveauDAcquisition::OrigineCreation,
                                         OCNDA_Acquis);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base.XiEleve(), eleve);
  TypeNetRelationEleveElementPilierAvantTarvik stocke{};
  stocke.Ident = 3;
  stocke.IdentEleve = eleve.Ident;
  stocke.Evaluation = 0xFFFFFF00u | TEC_Acquis;  // only the low byte counts
  stocke.Date = 5.0;
  stocke.Observation = u"x";
  TypeRelationEleveElementPilier lu{};
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, acquis);
  EXPECT_EQ(lu.Date, 5.0);
  EXPECT_EQ(lu.Observation, u"x");
  // The old format is read only.
  EXPECT_ANY_THROW(contexte.Ecrire(cNetTableTrv_RelationEleveElementPilierNom, &lu));
}

}  // namespace NetTableTrv_RelationEleveElementPilierTest
