#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/timetable/NetTableTrv_RelationSalles.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_RelationSallesTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationSalles, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationSalles>(base.get(), base->XiRelationSalles(), u"RELATIONSALLES");
  TypeRelationSalles relation{};
  relation.Ident = 6;
  const uint32_t ref1 = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"R1"));
  relation.NumeroGroupe = ref1;
  const uint32_t ref2 = CreerLigneAvec(*base->XiSalle(), &TypeSalle::Nom, Chaine(u"R2"));
  relation.NumeroSalle = ref2;
  relation.PrioriteSalle = 13;
  const std::string hexa = "06000000" + Hexa32(base->XiSalle()->GetIdentDeNumero(ref1)) +
                           Hexa32(base->XiSalle()->GetIdentDeNumero(ref2)) + Hexa32(13);
  ASSERT_EQ(hexa.size(), 2u * 16);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationSalles>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroGroupe, ref1);
  EXPECT_EQ(lu.NumeroSalle, ref2);
  EXPECT_EQ(lu.PrioriteSalle, 13u);
  // A missing target is reported and the row still read.
  TypeNetRelationSalles stocke{};
  stocke.Ident = 6;
  TypeRelationSalles article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 6u);
}

TEST(NetTableTrv_RelationSalles, ExistenceParProduit) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 11, false}, {PMK_VIRAMEL, 12, true}, {PMK_QEL, 10, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationSalles::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* stockee = contexte.Base->GetNetXiParNom(u"RELATIONSALLES");
    EXPECT_EQ(stockee != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
  }
}

}  // namespace NetTableTrv_RelationSallesTest
