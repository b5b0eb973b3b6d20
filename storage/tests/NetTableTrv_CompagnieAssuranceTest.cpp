#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_CompagnieAssurance.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CompagnieAssuranceTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass CompagnieAssuranceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCompagnieAssurance::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"COMPAGNIEASSURANCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_CompagnieAssurance, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCompagnieAssurance>(base.get(), base->XiCompagnieAssurance(), u"COMPAGNIEASSURANCE");
  const TypeCompagnieAssurance compagnie{3, u"MAIF"};
  const std::string hexa = "03000000" + ChaineFormatee(u"MAIF");
  EXPECT_EQ(Ecrire(*net, compagnie), hexa);
  const auto lu = Lire<TypeCompagnieAssurance>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Nom, u"MAIF");
  EXPECT_EQ(CompagnieAssuranceEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(CompagnieAssuranceEssaiClasse(PMK_GK, {20, 0, 0, 0}), TNetCompagnieAssurance::StaticClass());
}

}  // namespace NetTableTrv_CompagnieAssuranceTest
