#include "storage/administrative-import/NetTableTrv_ConstanteGEP.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_ConstanteGEPTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ConstanteGEP, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetConstanteGEP>(base.get(), base->XiConstanteGEP(), u"CONSTANTEGEP");
  TypeConstanteGEP constantes{};
  constantes.Ident = 1;
  constantes.NombreSemainesAnnuelles = 36;
  constantes.DebutSequenceRepas = 5;
  constantes.DureeSequenceRepas = 2;
  constantes.SequenceEtDuree[0] = {480, 55};
  constantes.SequenceEtDuree[24] = {1020, 60};
  std::string hexa = "01000000" "24000000" "05000000" "02000000" "E0010000" "37000000";
  hexa += std::string(2 * 8 * 23, '0');
  hexa += "FC030000" "3C000000";
  EXPECT_EQ(Ecrire(*net, constantes), hexa);
  const auto lu = Lire<TypeConstanteGEP>(*net, hexa);
  EXPECT_EQ(lu.NombreSemainesAnnuelles, 36u);
  EXPECT_EQ(lu.SequenceEtDuree[0].HeureDebut, 480u);
  EXPECT_EQ(lu.SequenceEtDuree[24].Duree, 60u);
}

TEST(NetTableTrv_ConstanteGEP, ChoixDuFormat) {
  for (const auto produit : {PMK_TARVIK, PMK_QEL, PMK_VIRAMEL}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurConstanteGEP::Instancier(ANetBase); };
    contexte.Base->Ouvrir(produit, {21, 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"CONSTANTEGEP");
    ASSERT_NE(net, nullptr) << static_cast<int>(produit);
    EXPECT_EQ(net->ClassType(), TNetConstanteGEP::StaticClass());
  }
}

}  // namespace NetTableTrv_ConstanteGEPTest
