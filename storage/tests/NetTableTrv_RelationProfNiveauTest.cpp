#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/people/NetTableTrv_RelationProfNiveau.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationProfNiveauTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationProfNiveau, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationProfNiveau>(base.get(), base->XiRelationProfNiveau(), u"RELATIONPROFNIVEAU");
  TypeRelationProfNiveau relation{};
  relation.Ident = 6;
  const uint32_t ref1 = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"R1"));
  relation.NumeroProf = ref1;
  const uint32_t ref2 = CreerLigneAvec(*base->XiNiveau(), &TypeNiveau::Libelle, Chaine(u"R2"));
  relation.NumeroNiveau = ref2;
  relation.Ordre = 13;
  relation.NombreMaxClasses = 14;
  relation.CreationManuelle = true;
  const std::string hexa = "06000000" + Hexa32(base->XiProfesseur()->GetIdentDeNumero(ref1)) +
                           Hexa32(base->XiNiveau()->GetIdentDeNumero(ref2)) + Hexa32(13) + Hexa32(14) + "01";
  ASSERT_EQ(hexa.size(), 2u * 21);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationProfNiveau>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroProf, ref1);
  EXPECT_EQ(lu.NumeroNiveau, ref2);
  EXPECT_EQ(lu.Ordre, 13);
  EXPECT_EQ(lu.NombreMaxClasses, 14);
  EXPECT_TRUE(lu.CreationManuelle);
  // Worked out in memory, never stored.
  EXPECT_EQ(lu.NombreClasses, 0);
  EXPECT_EQ(lu.DureeNiveau.FValeur, 0.0);
  // A missing target is reported and the row still read.
  TypeNetRelationProfNiveau stocke{};
  stocke.Ident = 6;
  TypeRelationProfNiveau article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 6u);
}

TEST(NetTableTrv_RelationProfNiveau, ExistenceParProduit) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 19, false}, {PMK_QEL, 15, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationProfNiveau::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* stockee = contexte.Base->GetNetXiParNom(u"RELATIONPROFNIVEAU");
    EXPECT_EQ(stockee != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
  }
}

}  // namespace NetTableTrv_RelationProfNiveauTest
