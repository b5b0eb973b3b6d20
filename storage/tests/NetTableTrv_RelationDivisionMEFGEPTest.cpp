#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/administrative-import/NetTableTrv_RelationDivisionMEFGEP.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationDivisionMEFGEPTest {

using namespace NetTableEssai;

namespace {

TClass RelationDivisionMEFGEPEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationDivisionMEFGEP::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONDIVISIONMEFGEP");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationDivisionMEFGEP, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDivisionGEP ligneIdentDivision{};
  const uint32_t numeroIdentDivision = CreerLigne(*base->XiDivisionGEP(), ligneIdentDivision);
  TypeMEFGEP ligneIdentMEF{};
  const uint32_t numeroIdentMEF = CreerLigne(*base->XiMEFGEP(), ligneIdentMEF);
  auto net =
      Mapping<TNetRelationDivisionMEFGEP>(base.get(), base->XiRelationDivisionMEFGEP(), u"RELATIONDIVISIONMEFGEP");
  TypeRelationDivisionMEFGEP relation{};
  relation.Ident = 12;
  relation.NumeroDivision = numeroIdentDivision;
  relation.NumeroMEF = numeroIdentMEF;
  const std::string hexa = std::string("0C000000") + std::string(Hexa32(ligneIdentDivision.Ident)) +
                           std::string(Hexa32(ligneIdentMEF.Ident));
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationDivisionMEFGEP>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroDivision, numeroIdentDivision);
  EXPECT_EQ(lu.NumeroMEF, numeroIdentMEF);
}

TEST(NetTableTrv_RelationDivisionMEFGEP, ReferenceManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetRelationDivisionMEFGEP>(base.get(), base->XiRelationDivisionMEFGEP(), u"RELATIONDIVISIONMEFGEP");
  TypeNetRelationDivisionMEFGEP stocke{};
  stocke.Ident = 4;
  stocke.IdentDivision = 777;
  TypeRelationDivisionMEFGEP relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroDivision, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiDivisionGEP - IDENT = 777"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationDivisionMEFGEP, ChoixDuFormat) {
  EXPECT_EQ(RelationDivisionMEFGEPEssaiClasse(PMK_VIRAMEL, 20), TNetRelationDivisionMEFGEP::StaticClass());
  EXPECT_EQ(RelationDivisionMEFGEPEssaiClasse(PMK_QEL, 5), TNetRelationDivisionMEFGEP::StaticClass());
}

}  // namespace NetTableTrv_RelationDivisionMEFGEPTest
