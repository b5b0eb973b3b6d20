#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/people/NetTableTrv_RelationProfAHE.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_AHE.h"

namespace NetTableTrv_RelationProfAHETest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationProfAHE, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationProfAHE>(base.get(), base->XiRelationProfAHE(), u"RELATIONPROFAHE");
  TypeRelationProfAHE relation{};
  relation.Ident = 6;
  const uint32_t ref1 = CreerLigneAvec(*base->XiAHE(), &TypeAHE::Code, Chaine(u"R1"));
  relation.NumeroAHE = ref1;
  const uint32_t ref2 = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"R2"));
  relation.NumeroProfesseur = ref2;
  relation.DureeAHE = TypeDuree::DepuisReel(0.5);
  const std::string hexa = "06000000" + Hexa32(base->XiAHE()->GetIdentDeNumero(ref1)) +
                           Hexa32(base->XiProfesseur()->GetIdentDeNumero(ref2)) + "000000000000E03F";
  ASSERT_EQ(hexa.size(), 2u * 20);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationProfAHE>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroAHE, ref1);
  EXPECT_EQ(lu.NumeroProfesseur, ref2);
  EXPECT_EQ(lu.DureeAHE.FValeur, 0.5);
  // A missing target is reported and the row still read.
  TypeNetRelationProfAHE stocke{};
  stocke.Ident = 6;
  TypeRelationProfAHE article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 6u);
}

TEST(NetTableTrv_RelationProfAHE, ExistenceParProduit) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 19, false}, {PMK_QEL, 15, true}, {PMK_TARVIK, 20, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationProfAHE::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* stockee = contexte.Base->GetNetXiParNom(u"RELATIONPROFAHE");
    EXPECT_EQ(stockee != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
  }
}

}  // namespace NetTableTrv_RelationProfAHETest
