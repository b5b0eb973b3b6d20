#include "storage/forecast/NetTableTrv_RelationDisciplineStructurePRV.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace NetTableTrv_RelationDisciplineStructurePRVTest {

using namespace NetTableEssai;

namespace {

TClass RelationDisciplineStructurePRVEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationDisciplineStructurePRV::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONDISCIPLINESTRUCTUREPRV");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationDisciplineStructurePRV, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeStructurePRV structure{};
  const uint32_t numeroStructure = CreerLigne(*base->XiStructurePRV(), structure);
  TypeDiscipline discipline{};
  discipline.Nom = u"L0100";
  const uint32_t numeroDiscipline = CreerLigne(*base->XiDiscipline(), discipline);
  auto net = Mapping<TNetRelationDisciplineStructurePRV>(base.get(), base->XiRelationDisciplineStructurePRV(),
                                                         u"RELATIONDISCIPLINESTRUCTUREPRV");
  TypeRelationDisciplineStructurePRV relation{};
  relation.Ident = 2;
  relation.NumeroStructure = numeroStructure;
  relation.IndiceStructure = 3;
  relation.NumeroDiscipline = numeroDiscipline;
  relation.GenreStructure = GS_Groupe;
  const std::string hexa = "02000000" + Hexa32(structure.Ident) + "03000000" + Hexa32(discipline.Ident) + "01";
  ASSERT_EQ(hexa.size(), 17u * 2);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationDisciplineStructurePRV>(*net, hexa);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.NumeroStructure, numeroStructure);
  EXPECT_EQ(lu.IndiceStructure, 3u);
  EXPECT_EQ(lu.NumeroDiscipline, numeroDiscipline);
  EXPECT_EQ(lu.GenreStructure, GS_Groupe);

  // No discipline: ident 0 without error.
  relation.NumeroDiscipline = 0;
  EXPECT_EQ(Ecrire(*net, relation), "02000000" + Hexa32(structure.Ident) + "03000000" + "00000000" + "01");
}

TEST(NetTableTrv_RelationDisciplineStructurePRV, GenreInconnuEtStructureManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationDisciplineStructurePRV>(base.get(), base->XiRelationDisciplineStructurePRV(),
                                                         u"RELATIONDISCIPLINESTRUCTUREPRV");
  TypeNetRelationDisciplineStructurePRV stocke{};
  stocke.Ident = 6;
  stocke.IdentStructure = 606;
  stocke.GenreStructure = 9;
  TypeRelationDisciplineStructurePRV relation{};
  relation.GenreStructure = GS_Groupe;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroStructure, 0u);
  EXPECT_EQ(relation.GenreStructure, GS_Classe);
  EXPECT_NE(messages.find("Article inexistant TXiStructurePRV - IDENT = 606"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ GenreStructure"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationDisciplineStructurePRV, AncienFormatEmploiDuTempsDisciplineSansNom) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeStructurePRV structure{};
  const uint32_t numeroStructure = CreerLigne(*base->XiStructurePRV(), structure);
  TypeDiscipline sansNom{};
  CreerLigne(*base->XiDiscipline(), sansNom);
  TypeDiscipline nommee{};
  nommee.Nom = u"H0200";
  const uint32_t numeroNommee = CreerLigne(*base->XiDiscipline(), nommee);
  auto net = Mapping<TNetRelationDisciplineStructurePRVQELAvant1600>(
      base.get(), base->XiRelationDisciplineStructurePRV(), u"RELATIONDISCIPLINESTRUCTUREPRV");
  TypeRelationDisciplineStructurePRV defaut{};
  base->XiRelationDisciplineStructurePRV()->InitialiserArticle(&defaut);
  // The forecast class at 16 is not read.
  const std::string debut = "0B000000" + Hexa32(structure.Ident) + "01000000";
  const std::string fin = "EEEEEEEE01";
  TypeRelationDisciplineStructurePRV lu = Lire<TypeRelationDisciplineStructurePRV>(*net, debut + Hexa32(sansNom.Ident) + fin);
  EXPECT_EQ(lu.Ident, 11u);
  EXPECT_EQ(lu.NumeroStructure, numeroStructure);
  EXPECT_EQ(lu.IndiceStructure, 1u);
  EXPECT_EQ(lu.NumeroDiscipline, defaut.NumeroDiscipline);
  EXPECT_EQ(lu.GenreStructure, GS_Groupe);
  lu = Lire<TypeRelationDisciplineStructurePRV>(*net, debut + Hexa32(nommee.Ident) + fin);
  EXPECT_EQ(lu.NumeroDiscipline, numeroNommee);
}

TEST(NetTableTrv_RelationDisciplineStructurePRV, ChoixDuFormat) {
  EXPECT_EQ(RelationDisciplineStructurePRVEssaiClasse(PMK_QEL, 15),
            TNetRelationDisciplineStructurePRVQELAvant1600::StaticClass());
  EXPECT_EQ(RelationDisciplineStructurePRVEssaiClasse(PMK_QEL, 16), TNetRelationDisciplineStructurePRV::StaticClass());
  EXPECT_EQ(RelationDisciplineStructurePRVEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationDisciplineStructurePRVEssaiClasse(PMK_VIRAMEL, 20),
            TNetRelationDisciplineStructurePRV::StaticClass());
}

}  // namespace NetTableTrv_RelationDisciplineStructurePRVTest
