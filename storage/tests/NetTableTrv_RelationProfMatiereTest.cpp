#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/people/NetTableTrv_RelationProfMatiere.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationProfMatiereTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationProfMatiere, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationProfMatiere>(base.get(), base->XiRelationProfMatiere(), u"RELATIONPROFMATIERE");
  TypeRelationProfMatiere relation{};
  relation.Ident = 6;
  const uint32_t ref1 = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"R1"));
  relation.NumeroProf = ref1;
  const uint32_t ref2 = CreerLigneAvec(*base->XiMatiere(), &TypeMatiere::Code, Chaine(u"R2"));
  relation.NumeroMatiere = ref2;
  relation.MatierePrincipale = true;
  relation.CreationManuelle = true;
  const std::string hexa = "06000000" + Hexa32(base->XiProfesseur()->GetIdentDeNumero(ref1)) +
                           Hexa32(base->XiMatiere()->GetIdentDeNumero(ref2)) + "01" + "01";
  ASSERT_EQ(hexa.size(), 2u * 14);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationProfMatiere>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroProf, ref1);
  EXPECT_EQ(lu.NumeroMatiere, ref2);
  EXPECT_TRUE(lu.MatierePrincipale);
  EXPECT_TRUE(lu.CreationManuelle);
  // A missing target is reported and the row still read.
  TypeNetRelationProfMatiere stocke{};
  stocke.Ident = 6;
  TypeRelationProfMatiere article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 6u);
}

TEST(NetTableTrv_RelationProfMatiere, ExistenceParProduit) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 19, false}, {PMK_VIRAMEL, 20, true}, {PMK_QEL, 15, true}, {PMK_TARVIK, 19, false}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationProfMatiere::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* stockee = contexte.Base->GetNetXiParNom(u"RELATIONPROFMATIERE");
    EXPECT_EQ(stockee != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
  }
}

}  // namespace NetTableTrv_RelationProfMatiereTest
