#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/timetable/NetTableTrv_RelationProfsIncompatibles.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationProfsIncompatiblesTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationProfsIncompatibles, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationProfsIncompatibles>(base.get(), base->XiRelationProfsIncompatibles(),
                                                     u"RELATIONPROFSINCOMPATIBLES");
  TypeRelationProfsIncompatibles relation{};
  relation.Ident = 6;
  const uint32_t ref1 = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"R1"));
  relation.NumeroProf1 = ref1;
  const uint32_t ref2 = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"R2"));
  relation.NumeroProf2 = ref2;
  const std::string hexa = "06000000" + Hexa32(base->XiProfesseur()->GetIdentDeNumero(ref1)) +
                           Hexa32(base->XiProfesseur()->GetIdentDeNumero(ref2));
  ASSERT_EQ(hexa.size(), 2u * 12);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationProfsIncompatibles>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroProf1, ref1);
  EXPECT_EQ(lu.NumeroProf2, ref2);
  // A missing target is reported and the row still read.
  TypeNetRelationProfsIncompatibles stocke{};
  stocke.Ident = 6;
  TypeRelationProfsIncompatibles article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 6u);
}

TEST(NetTableTrv_RelationProfsIncompatibles, ExistenceParProduit) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 19, false}, {PMK_QEL, 15, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurRelationProfsIncompatibles::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* stockee = contexte.Base->GetNetXiParNom(u"RELATIONPROFSINCOMPATIBLES");
    EXPECT_EQ(stockee != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
  }
}

}  // namespace NetTableTrv_RelationProfsIncompatiblesTest
