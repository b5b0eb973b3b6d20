#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/people/NetTableTrv_RelationProfPoleDisciplinaire.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_PoleDisciplinaire.h"

namespace NetTableTrv_RelationProfPoleDisciplinaireTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationProfPoleDisciplinaire, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationProfPoleDisciplinaire>(base.get(), base->XiRelationProfPoleDisciplinaire(),
                                                        u"RELATIONPROFPOLEDISCIPLINAIRE");
  TypeRelationProfPoleDisciplinaire relation{};
  relation.Ident = 6;
  const uint32_t ref1 = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"R1"));
  relation.NumeroProf = ref1;
  const uint32_t ref2 = CreerLigneAvec(*base->XiPoleDisciplinaire(), &TypePoleDisciplinaire::Libelle, Chaine(u"R2"));
  relation.NumeroPole = ref2;
  const std::string hexa = "06000000" + Hexa32(base->XiProfesseur()->GetIdentDeNumero(ref1)) +
                           Hexa32(base->XiPoleDisciplinaire()->GetIdentDeNumero(ref2));
  ASSERT_EQ(hexa.size(), 2u * 12);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationProfPoleDisciplinaire>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroProf, ref1);
  EXPECT_EQ(lu.NumeroPole, ref2);
  // A missing target is reported and the row still read.
  TypeNetRelationProfPoleDisciplinaire stocke{};
  stocke.Ident = 6;
  TypeRelationProfPoleDisciplinaire article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 6u);
}

TEST(NetTableTrv_RelationProfPoleDisciplinaire, ExistenceParProduit) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 19, false}, {PMK_QEL, 15, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurRelationProfPoleDisciplinaire::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* stockee = contexte.Base->GetNetXiParNom(u"RELATIONPROFPOLEDISCIPLINAIRE");
    EXPECT_EQ(stockee != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
  }
}

}  // namespace NetTableTrv_RelationProfPoleDisciplinaireTest
