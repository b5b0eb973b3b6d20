#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_RelationClassePrevMEF.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_ClassePrev.h"

namespace NetTableTrv_RelationClassePrevMEFTest {

using namespace NetTableEssai;

namespace {

TClass RelationClassePrevMEFEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationClassePrevMef::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCLASSEPREVMEF");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationClassePrevMEF, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeClassePrev ligneIdentClassePrev{};
  const uint32_t numeroIdentClassePrev = CreerLigne(*base->XiClassePrev(), ligneIdentClassePrev);
  TypeMEF ligneIdentMef{};
  const uint32_t numeroIdentMef = CreerLigne(*base->XiMEF(), ligneIdentMef);
  auto net = Mapping<TNetRelationClassePrevMef>(base.get(), base->XiRelationClassePrevMEF(), u"RELATIONCLASSEPREVMEF");
  TypeRelationClassePrevMEF relation{};
  relation.Ident = 12;
  relation.NumeroClassePrev = numeroIdentClassePrev;
  relation.NumeroMEF = numeroIdentMef;
  relation.Effectif = 9;
  const std::string hexa = std::string("0C000000") + std::string(Hexa32(ligneIdentClassePrev.Ident)) +
                           std::string(Hexa32(ligneIdentMef.Ident)) + std::string("09000000");
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationClassePrevMEF>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroClassePrev, numeroIdentClassePrev);
  EXPECT_EQ(lu.NumeroMEF, numeroIdentMef);
  EXPECT_EQ(lu.Effectif, 9);
}

TEST(NetTableTrv_RelationClassePrevMEF, ReferenceManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationClassePrevMef>(base.get(), base->XiRelationClassePrevMEF(), u"RELATIONCLASSEPREVMEF");
  TypeNetRelationClassePrevMef stocke{};
  stocke.Ident = 4;
  stocke.IdentClassePrev = 777;
  TypeRelationClassePrevMEF relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroClassePrev, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiClassePrev - IDENT = 777"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationClassePrevMEF, ChoixDuFormat) {
  EXPECT_EQ(RelationClassePrevMEFEssaiClasse(PMK_VIRAMEL, 20), TNetRelationClassePrevMef::StaticClass());
  EXPECT_EQ(RelationClassePrevMEFEssaiClasse(PMK_VIRAMEL, 19), nullptr);
}

}  // namespace NetTableTrv_RelationClassePrevMEFTest
