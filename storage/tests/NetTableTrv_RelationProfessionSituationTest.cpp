#include "storage/people/NetTableTrv_RelationProfessionSituation.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationProfessionSituationTest {

using namespace NetTableEssai;

namespace {

TClass RelationProfessionSituationEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationProfessionSituation::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONPROFESSIONSITUATION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationProfessionSituation, EnregistrementOctetsEtAncienFormat) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfession profession{};
  profession.LibelleLong = u"Agriculteur";
  const uint32_t numeroProfession = CreerLigne(*base->XiProfession(), profession);
  TypeSituation situation{};
  situation.LibelleLong = u"Retraité";
  const uint32_t numeroSituation = CreerLigne(*base->XiSituation(), situation);
  auto net = Mapping<TNetRelationProfessionSituation>(base.get(), base->XiRelationProfessionSituation(),
                                                      u"RELATIONPROFESSIONSITUATION");
  TypeRelationProfessionSituation relation{};
  relation.Ident = 0x0A0B0C;
  relation.NumeroProfession = numeroProfession;
  relation.NumeroSituation = numeroSituation;
  const std::string hexa = "0C0B0A00" + Hexa32(profession.Ident) + Hexa32(situation.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  for (const bool ancien : {false, true}) {
    TypeRelationProfessionSituation lu{};
    if (ancien) {
      auto netAncien = Mapping<TNetRelationProfessionSituationVLMAvant11_0_0>(
          base.get(), base->XiRelationProfessionSituation(), u"RELATIONPROFESSIONSITUATION");
      lu = Lire<TypeRelationProfessionSituation>(*netAncien, hexa);
    } else {
      lu = Lire<TypeRelationProfessionSituation>(*net, hexa);
    }
    EXPECT_EQ(lu.Ident, 0x0A0B0Cu);
    EXPECT_EQ(lu.NumeroProfession, numeroProfession);
    EXPECT_EQ(lu.NumeroSituation, numeroSituation);
  }
  TypeNetRelationProfessionSituation stocke{};
  stocke.IdentProfession = profession.Ident;
  stocke.IdentSituation = 321;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroSituation, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiSituation - IDENT = 321"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationProfessionSituation, ChoixDuFormat) {
  EXPECT_EQ(RelationProfessionSituationEssaiClasse(PMK_VIRAMEL, 9), nullptr);
  EXPECT_EQ(RelationProfessionSituationEssaiClasse(PMK_VIRAMEL, 10),
            TNetRelationProfessionSituationVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationProfessionSituationEssaiClasse(PMK_VIRAMEL, 11), TNetRelationProfessionSituation::StaticClass());
  EXPECT_EQ(RelationProfessionSituationEssaiClasse(PMK_QEL, 5), TNetRelationProfessionSituation::StaticClass());
  EXPECT_EQ(RelationProfessionSituationEssaiClasse(PMK_TARVIK, 19), nullptr);
}

}  // namespace NetTableTrv_RelationProfessionSituationTest
