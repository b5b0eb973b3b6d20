#include "storage/people/NetTableTrv_ContraintesProfesseur.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_ContraintesProfesseurTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ContraintesProfesseur, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetContraintesProfesseur>(base.get(), base->XiContraintesProfesseur(), u"CONTRAINTESPROFESSEUR");
  TypeContraintesProfesseur contraintes{};
  contraintes.Ident = 2;
  contraintes.MaxHeuresParJour = 8;
  contraintes.JoursLibresGarantis = 1;
  contraintes.DemiJoursLibresGarantis = 2;
  contraintes.NombreHeuresEcourteesAuPlusTard = 9;
  contraintes.JoursConcernesDemiPension = TypeJoursSemaine{1};
  const std::string hexa = "02000000" "00" "08000000" "00000000" "00000000" "00000000" "00000000" "01000000"
                           "02000000" "00000000" "00000000" "00000000" "09000000" "02";
  EXPECT_EQ(Ecrire(*net, contraintes), hexa);
  const auto lu = Lire<TypeContraintesProfesseur>(*net, hexa);
  EXPECT_EQ(lu.JoursLibresGarantis, 1u);
  EXPECT_EQ(lu.DemiJoursLibresGarantis, 2u);
  EXPECT_EQ(lu.NombreHeuresEcourteesAuPlusTard, 9u);
  EXPECT_EQ(lu.JoursConcernesDemiPension, (TypeJoursSemaine{1}));
}

TEST(NetTableTrv_ContraintesProfesseur, ChoixDuFormat) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurContraintesProfesseur::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_QEL, {16, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CONTRAINTESPROFESSEUR");
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->ClassType(), TNetContraintesProfesseur::StaticClass());
  TContexteStockageEssai ancien;
  ancien.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurContraintesProfesseur::Instancier(ANetBase); };
  ancien.Base->Ouvrir(PMK_VIRAMEL, {11, 0, 0, 0});
  TNetXi* absent = ancien.Base->GetNetXiParNom(u"CONTRAINTESPROFESSEUR");
  EXPECT_TRUE(absent == nullptr || absent->ClassType() != TNetContraintesProfesseur::StaticClass());
}

}  // namespace NetTableTrv_ContraintesProfesseurTest
