#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/structure/NetTableTrv_AnneePrecedente.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_AnneePrecedenteTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AnneePrecedente, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAnneePrecedente>(base.get(), base->XiAnneePrecedente(), u"ANNEEPRECEDENTE");
  TypeAnneePrecedente annee{};
  annee.Ident = 1;
  annee.Libelle = u"2019";
  annee.PremiereDate = 2.0;
  annee.DerniereDate = 0.5;
  const std::string hexa =
      "01000000"
      "04000000"
      "32303139"
      "0000000000000040"
      "000000000000E03F";
  EXPECT_EQ(Ecrire(*net, annee), hexa);
  const auto lu = Lire<TypeAnneePrecedente>(*net, hexa);
  EXPECT_EQ(lu.Libelle, u"2019");
  EXPECT_EQ(lu.PremiereDate, 2.0);
  EXPECT_EQ(lu.DerniereDate, 0.5);
}

TEST(NetTableTrv_AnneePrecedente, ExisteDepuis20PourTousLesProduits) {
  for (TypeProduitMorvaneKelsa produit : {PMK_TARVIK, PMK_QEL, PMK_VIRAMEL, PMK_GK}) {
    for (uint8_t majeur : {19, 20}) {
      TContexteStockageEssai contexte;
      contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAnneePrecedente::Instancier(ANetBase); };
      contexte.Base->Ouvrir(produit, {majeur, 9, 0, 0});
      TNetXi* net = contexte.Base->GetNetXiParNom(u"ANNEEPRECEDENTE");
      EXPECT_EQ(net != nullptr, majeur == 20) << static_cast<int>(produit) << " " << static_cast<int>(majeur);
    }
  }
}

}  // namespace NetTableTrv_AnneePrecedenteTest
