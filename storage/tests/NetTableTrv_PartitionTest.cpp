#include "storage/structure/NetTableTrv_Partition.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Classe.h"

namespace NetTableTrv_PartitionTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerPartitions(TNetBase* ANetBase) { TInstanciateurPartition::Instancier(ANetBase); }

uint32_t CreerClassePartitionEssai(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeClasse classe;
  ABase->XiClasse()->InitialiserArticle(classe);
  classe.Ident = AIdent;
  classe.Nom = u"5B";
  return ABase->XiClasse()->CreerArticle(classe);
}

struct CasClassePartition {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Partition, ClasseSelonProduitEtVersion) {
  const CasClassePartition cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetPartition"},
      {PMK_QEL, {19}, "TNetPartitionQELAvantTarvik"},
      {PMK_QEL, {20}, "TNetPartition"},
      {PMK_VIRAMEL, {19}, "nil"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetPartition"},
  };
  for (const CasClassePartition& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerPartitions);
    EXPECT_EQ(contexte.ClasseNetXi(u"PARTITION"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Partition, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPartitions);
  const uint32_t classe = CreerClassePartitionEssai(contexte.BaseXi.get(), 8);
  ASSERT_NE(classe, 0u);
  TypePartition partition{};
  partition.Ident = 3;
  partition.Nom = u"P";
  partition.NumeroClasse = classe;
  partition.CouleurParties = 0x00FF8040;
  partition.GenerationAutomatique = GAPUnTiersDeuxTiers;
  partition.Gaev = true;
  const std::string hex = contexte.Ecrire(u"PARTITION", &partition);
  EXPECT_EQ(hex, "03000000" "0100000050" "08000000" "4080FF00" "03" "01");
  TypePartition lu{};
  contexte.Lire(u"PARTITION", hex, &lu);
  EXPECT_EQ(lu.Nom, u"P");
  EXPECT_EQ(lu.NumeroClasse, classe);
  EXPECT_EQ(lu.CouleurParties, 0x00FF8040);
  EXPECT_EQ(lu.GenerationAutomatique, GAPUnTiersDeuxTiers);
  EXPECT_TRUE(lu.Gaev);
  // The class is required, both ways.
  EXPECT_THROW(contexte.Lire(u"PARTITION", "03000000" "0100000050" "00000000" "4080FF00" "03" "01", &lu), Exception);
  partition.NumeroClasse = 0;
  EXPECT_THROW(contexte.Ecrire(u"PARTITION", &partition), Exception);
}

TEST(NetTableTrv_Partition, EmploiDuTempsAvantVingtSansGaev) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerPartitions);
  const uint32_t classe = CreerClassePartitionEssai(contexte.BaseXi.get(), 8);
  TypePartition lu{};
  lu.Gaev = true;
  contexte.Lire(u"PARTITION", "06000000" + HexCourte("Moitie", 12) + HexCardinal(8) + "FF000000" "02", &lu);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.Nom, u"Moitie");
  EXPECT_EQ(lu.NumeroClasse, classe);
  EXPECT_EQ(lu.CouleurParties, 0xFF);
  EXPECT_EQ(lu.GenerationAutomatique, GAPDedoublement);
  EXPECT_FALSE(lu.Gaev);
}

}  // namespace NetTableTrv_PartitionTest
