#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/marks/NetTableTrv_RelationProfMetaMatiere.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationProfMetaMatiereTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationProfMetaMatiere, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetRelationProfMetaMatiere>(base.get(), base->XiRelationProfMetaMatiere(), u"RELATIONPROFMETAMATIERE");
  TypeRelationProfMetaMatiere relation{};
  relation.Ident = 6;
  const uint32_t ref1 = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"R1"));
  relation.NumeroProfesseur = ref1;
  const uint32_t ref2 = CreerLigneAvec(*base->XiMetaMatiere(), &TypeMetaMatiere::Libelle, Chaine(u"R2"));
  relation.NumeroMetaMatiere = ref2;
  const uint32_t ref3 = CreerLigneAvec(*base->XiNiveau(), &TypeNiveau::Libelle, Chaine(u"R3"));
  relation.NumeroNiveau = ref3;
  relation.Moyennes = 14;
  relation.EcartsSup = 15;
  relation.EcartsInf = 16;
  relation.Coefficients = 17;
  const std::string hexa = "06000000" + Hexa32(base->XiProfesseur()->GetIdentDeNumero(ref1)) +
                           Hexa32(base->XiMetaMatiere()->GetIdentDeNumero(ref2)) +
                           Hexa32(base->XiNiveau()->GetIdentDeNumero(ref3)) + Hexa32(14) + Hexa32(15) + Hexa32(16) +
                           Hexa32(17);
  ASSERT_EQ(hexa.size(), 2u * 32);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationProfMetaMatiere>(*net, hexa);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NumeroProfesseur, ref1);
  EXPECT_EQ(lu.NumeroMetaMatiere, ref2);
  EXPECT_EQ(lu.NumeroNiveau, ref3);
  EXPECT_EQ(lu.Moyennes, 14u);
  EXPECT_EQ(lu.EcartsSup, 15u);
  EXPECT_EQ(lu.EcartsInf, 16u);
  EXPECT_EQ(lu.Coefficients, 17u);
  // A missing target is reported and the row still read.
  TypeNetRelationProfMetaMatiere stocke{};
  stocke.Ident = 6;
  TypeRelationProfMetaMatiere article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("Article inexistant"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(article.Ident, 6u);
}

TEST(NetTableTrv_RelationProfMetaMatiere, ExistenceParProduit) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    uint8_t Majeur;
    bool Stockee;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 10, true}, {PMK_VIRAMEL, 11, true}, {PMK_QEL, 19, false}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurRelationProfMetaMatiere::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(c.Produit, {c.Majeur, 0, 0, 0});
    TNetXi* stockee = contexte.Base->GetNetXiParNom(u"RELATIONPROFMETAMATIERE");
    EXPECT_EQ(stockee != nullptr, c.Stockee) << int(c.Produit) << " " << int(c.Majeur);
    if (stockee != nullptr) {
      EXPECT_EQ(stockee->ClassType(), c.Produit == PMK_VIRAMEL && c.Majeur < 11
                                          ? TNetRelationProfMetaMatiereVLMAvant11_0_0::StaticClass()
                                          : TNetRelationProfMetaMatiere::StaticClass());
    }
  }
}

TEST(NetTableTrv_RelationProfMetaMatiere, AncienFormatLuDeMeme) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t prof = CreerLigneAvec(*base->XiProfesseur(), &TypeProfesseur::Nom, Chaine(u"P"));
  const uint32_t meta = CreerLigneAvec(*base->XiMetaMatiere(), &TypeMetaMatiere::Libelle, Chaine(u"M"));
  const uint32_t niveau = CreerLigneAvec(*base->XiNiveau(), &TypeNiveau::Libelle, Chaine(u"N"));
  auto courant =
      Mapping<TNetRelationProfMetaMatiere>(base.get(), base->XiRelationProfMetaMatiere(), u"RELATIONPROFMETAMATIERE");
  auto ancien = Mapping<TNetRelationProfMetaMatiereVLMAvant11_0_0>(base.get(), base->XiRelationProfMetaMatiere(),
                                                                   u"RELATIONPROFMETAMATIERE");
  const TypeNetRelationProfMetaMatiereVLMAvant11_0_0 stocke{4,
                                                            base->XiProfesseur()->GetIdentDeNumero(prof),
                                                            base->XiMetaMatiere()->GetIdentDeNumero(meta),
                                                            base->XiNiveau()->GetIdentDeNumero(niveau),
                                                            1,
                                                            2,
                                                            3,
                                                            4};
  TypeRelationProfMetaMatiere lu{};
  TypeRelationProfMetaMatiere attendu{};
  IPtr<IResultat> erreur;
  ancien->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  courant->ConvertirDepuisNet(stocke, attendu, erreur, 0);
  EXPECT_EQ(lu.NumeroProfesseur, prof);
  EXPECT_EQ(lu.NumeroMetaMatiere, meta);
  EXPECT_EQ(lu.NumeroNiveau, niveau);
  EXPECT_EQ(lu.Moyennes, 1u);
  EXPECT_EQ(lu.EcartsSup, 2u);
  EXPECT_EQ(lu.EcartsInf, 3u);
  EXPECT_EQ(lu.Coefficients, 4u);
  EXPECT_EQ(lu.NumeroProfesseur, attendu.NumeroProfesseur);
  EXPECT_EQ(lu.Coefficients, attendu.Coefficients);
}

}  // namespace NetTableTrv_RelationProfMetaMatiereTest
