#include "storage/internships/NetTableTrv_Metier.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_MetierTest {

using namespace NetTableEssai;

TEST(NetTableTrv_Metier, EnregistrementOctetsEtExistence) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMetier>(base.get(), base->XiMetier(), u"METIER");
  TypeMetier metier{};
  metier.Ident = 6;
  metier.Libelle = u"Boulanger";
  const std::string hexa = "06000000" "09000000" "426F756C616E676572";
  EXPECT_EQ(Ecrire(*net, metier), hexa);
  EXPECT_EQ(Lire<TypeMetier>(*net, hexa).Libelle, u"Boulanger");
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMetier::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"METIER");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(classe(PMK_VIRAMEL, {20, 0, 0, 0}), TNetMetier::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {20, 0, 0, 0}), TNetMetier::StaticClass());
}

}  // namespace NetTableTrv_MetierTest
