#include "storage/marks/NetTableTrv_ECTSEleve.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

namespace NetTableTrv_ECTSEleveTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ECTSEleve, OctetsEtReferences) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeRelationPeriodeNotationService relation{};
  const uint32_t numeroRelation = CreerLigne(*base->XiRelationPeriodeNotationService(), relation);
  auto net = Mapping<TNetECTSEleve>(base.get(), base->XiECTSEleve(), u"ECTSELEVE");
  TypeECTSEleve ects{};
  ects.Ident = 3;
  ects.NumeroEleve = numeroEleve;
  ects.NumeroRelationPeriodeNotationService = numeroRelation;
  ects.NbECTS = -2;
  const std::string hexa = "03000000" + Hexa32(eleve.Ident) + Hexa32(relation.Ident) + "FEFFFFFF";
  EXPECT_EQ(Ecrire(*net, ects), hexa);
  const auto lu = Lire<TypeECTSEleve>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, numeroEleve);
  EXPECT_EQ(lu.NumeroRelationPeriodeNotationService, numeroRelation);
  EXPECT_EQ(lu.NbECTS, -2);
  TypeNetECTSEleve stocke{};
  TypeECTSEleve article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TXiRelationPeriodeNotationService"), std::string::npos) << Messages(erreur);
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurECTSEleve::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* n = contexte.Base->GetNetXiParNom(u"ECTSELEVE");
    return n != nullptr ? n->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_TARVIK, {20, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_VIRAMEL, {21, 0, 0, 0}), TNetECTSEleve::StaticClass());
}

}  // namespace NetTableTrv_ECTSEleveTest
