#include "storage/structure/NetTableTrv_ContraintesClasse.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_ContraintesClasseTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ContraintesClasse, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetContraintesClasse>(base.get(), base->XiContraintesClasse(), u"CONTRAINTESCLASSE");
  TypeContraintesClasse contraintes{};
  contraintes.Ident = 1;
  contraintes.TravailEnDemiJournee = true;
  contraintes.MaxHeuresParJour = 6;
  contraintes.MaxHeuresMatin = 4;
  contraintes.MaxHeuresApresMidi = 3;
  contraintes.MaxMatinsTravailles = 5;
  contraintes.MaxApresMidisTravailles = 4;
  contraintes.JoursEcourtesAuPlusTotGarantis = 1;
  contraintes.NombreHeuresEcourteesAuPlusTot = 2;
  contraintes.JoursEcourtesAuPlusTardGarantis = 3;
  contraintes.NombreHeuresEcourteesAuPlusTard = 7;
  contraintes.JoursConcernesDemiPension = TypeJoursSemaine{0, 2};
  const std::string hexa = "01000000" "01" "06000000" "04000000" "03000000" "05000000" "04000000" "01000000"
                           "02000000" "03000000" "07000000" "05";
  EXPECT_EQ(Ecrire(*net, contraintes), hexa);
  const auto lu = Lire<TypeContraintesClasse>(*net, hexa);
  EXPECT_TRUE(lu.TravailEnDemiJournee);
  EXPECT_EQ(lu.MaxHeuresApresMidi, 3u);
  EXPECT_EQ(lu.NombreHeuresEcourteesAuPlusTard, 7u);
  EXPECT_EQ(lu.JoursConcernesDemiPension, (TypeJoursSemaine{0, 2}));
}

TEST(NetTableTrv_ContraintesClasse, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_TARVIK, 19, false}, {PMK_TARVIK, 20, true}, {PMK_QEL, 15, false},
                     {PMK_QEL, 16, true},     {PMK_VIRAMEL, 11, false}, {PMK_VIRAMEL, 12, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurContraintesClasse::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"CONTRAINTESCLASSE");
    EXPECT_EQ(net != nullptr && net->ClassType() == TNetContraintesClasse::StaticClass(), c.Stockee)
        << static_cast<int>(c.Produit) << " " << static_cast<int>(c.Majeur);
  }
}

}  // namespace NetTableTrv_ContraintesClasseTest
