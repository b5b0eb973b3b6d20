#include "storage/timetable/NetTableTrv_SaisiePrecision.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace NetTableTrv_SaisiePrecisionTest {

using namespace NetTableEssai;

namespace {

TClass SaisiePrecisionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSaisiePrecision::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SAISIEPRECISION");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A course resource of ident 5, a subject of ident 6, an alternation of
// ident 7 and a weighting of ident 8.
struct TSaisiePrecisionEssaiReferences {
  explicit TSaisiePrecisionEssaiReferences(TBaseXiTrv* ABase) {
    TypeRelationCoursRessource relation{};
    relation.Ident = 5;
    numeroRelation = ABase->XiRelationCoursRessource()->CreerArticle(relation);
    TypeMatiere matiere{};
    matiere.Ident = 6;
    numeroMatiere = ABase->XiMatiere()->CreerArticle(matiere);
    TypeAlternance alternance{};
    alternance.Ident = 7;
    numeroAlternance = ABase->XiAlternance()->CreerArticle(alternance);
    TypePonderation ponderation{};
    ponderation.Ident = 8;
    numeroPonderation = ABase->XiPonderation()->CreerArticle(ponderation);
  }
  uint32_t numeroRelation = 0;
  uint32_t numeroMatiere = 0;
  uint32_t numeroAlternance = 0;
  uint32_t numeroPonderation = 0;
};

}  // namespace

TEST(NetTableTrv_SaisiePrecision, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TSaisiePrecisionEssaiReferences references(base.get());
  auto net = Mapping<TNetSaisiePrecision>(base.get(), base->XiSaisiePrecision(), u"SAISIEPRECISION");
  TypeSaisiePrecision precision{};
  precision.Ident = 1;
  precision.NumeroRelationCoursRessource = references.numeroRelation;
  precision.IndiceGroupePrecision = 2;
  precision.FormePrecision = fpClasseAPartager;
  precision.PartitionPredefinie = -1;
  precision.NumeroMatierePrecisee = references.numeroMatiere;
  precision.NumeroAlternancePrecisee = references.numeroAlternance;
  precision.NumeroPonderationPrecisee = references.numeroPonderation;
  precision.DomainePrecise = TypeDomaine::DepuisImage(0x2E);
  precision.NomGroupePrecise = u"G1";
  const std::string hexa = std::string("01000000") + "05000000" "02000000" "02" "00000000" "FFFFFFFF" "06000000" "07000000"
                           "08000000" "2E00000000000000" "0200" + ChaineCourteEssai::Utf16("G1", 253);
  ASSERT_EQ(hexa.size(), 2u * 553);
  EXPECT_EQ(Ecrire(*net, precision), hexa);
  const auto lu = Lire<TypeSaisiePrecision>(*net, hexa);
  EXPECT_EQ(lu.NumeroRelationCoursRessource, references.numeroRelation);
  EXPECT_EQ(lu.IndiceGroupePrecision, 2);
  EXPECT_EQ(lu.FormePrecision, fpClasseAPartager);
  EXPECT_EQ(lu.PartitionPredefinie, -1);
  EXPECT_EQ(lu.NumeroMatierePrecisee, references.numeroMatiere);
  EXPECT_EQ(lu.NumeroAlternancePrecisee, references.numeroAlternance);
  EXPECT_EQ(lu.NumeroPonderationPrecisee, references.numeroPonderation);
  EXPECT_TRUE(lu.DomainePrecise == TypeDomaine::DepuisImage(0x2E));
  EXPECT_EQ(lu.NomGroupePrecise, u"G1");
}

TEST(NetTableTrv_SaisiePrecision, ReferencesEtNomLong) {
  auto base = NouvelleBaseXiTrvEssai();
  TSaisiePrecisionEssaiReferences references(base.get());
  auto net = Mapping<TNetSaisiePrecision>(base.get(), base->XiSaisiePrecision(), u"SAISIEPRECISION");
  // Writing takes a missing subject as 0, without error; the name is cut.
  TypeSaisiePrecision precision{};
  precision.NumeroRelationCoursRessource = references.numeroRelation;
  precision.NumeroMatierePrecisee = 99;
  precision.NomGroupePrecise = ChaineCourteEssai::Motif(300);
  TypeNetSaisiePrecision stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(precision, stocke, erreur, 0, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  const uint32_t identMatiere = stocke.IdentMatierePrecisee;
  const uint32_t identAlternance = stocke.IdentAlternancePrecisee;
  EXPECT_EQ(identMatiere, 0u);
  EXPECT_EQ(identAlternance, 0u);
  TypeSaisiePrecision lu{};
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(lu.NomGroupePrecise, ChaineCourteEssai::Motif(255));
  // Reading is stricter: the subject, alternation and weighting are required.
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiMatiere - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiAlternance - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiPonderation - IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(messages.find("TXiPartition"), std::string::npos) << messages;
  EXPECT_EQ(lu.NumeroRelationCoursRessource, references.numeroRelation);
  // The timetable product's older class reads the same record.
  auto ancien =
      Mapping<TNetSaisiePrecisionQELAvantTarvik>(base.get(), base->XiSaisiePrecision(), u"SAISIEPRECISION");
  TypeNetSaisiePrecisionQELAvantTarvik stockeAncien{};
  stockeAncien.IdentRelationCoursRessource = 5;
  stockeAncien.IdentMatierePrecisee = 6;
  stockeAncien.IdentAlternancePrecisee = 7;
  stockeAncien.IdentPonderationPrecisee = 8;
  stockeAncien.FormePrecision = 9;
  TypeSaisiePrecision article{};
  ancien->ConvertirDepuisNet(stockeAncien, article, erreur, 0);
  EXPECT_EQ(article.NumeroPonderationPrecisee, references.numeroPonderation);
  EXPECT_EQ(article.FormePrecision, fpRessourcePrimaire);
  const std::string messagesAncien = Messages(erreur);
  EXPECT_NE(messagesAncien.find("Valeur 9 inconnue pour le champ FormePrecision"), std::string::npos)
      << messagesAncien;
}

TEST(NetTableTrv_SaisiePrecision, ChoixDuFormat) {
  EXPECT_EQ(SaisiePrecisionEssaiClasse(PMK_QEL, 19), TNetSaisiePrecisionQELAvantTarvik::StaticClass());
  EXPECT_EQ(SaisiePrecisionEssaiClasse(PMK_QEL, 20), TNetSaisiePrecision::StaticClass());
  EXPECT_EQ(SaisiePrecisionEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(SaisiePrecisionEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(SaisiePrecisionEssaiClasse(PMK_VIRAMEL, 20), TNetSaisiePrecision::StaticClass());
}

}  // namespace NetTableTrv_SaisiePrecisionTest
