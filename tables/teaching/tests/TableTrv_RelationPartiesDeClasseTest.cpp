// The links between class parts: (a, b) and (b, a) are distinct rows; the
// finders from either side; the empty class part refused once the forbidden
// values are declared.
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"
#include "tables/teaching/tests/SallesEtRessourcesEssai.h"

namespace TableTrv_RelationPartiesDeClasseTest {

namespace {

class TableTrv_RelationPartiesDeClasseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FA = FEssai.CreerPartie(u"Anglais");
    FB = FEssai.CreerPartie(u"Allemand");
    FC = FEssai.CreerPartie(u"Espagnol");
  }

  TSallesEtRessourcesEssai FEssai;
  uint32_t FA = 0, FB = 0, FC = 0;
};

}  // namespace

TEST_F(TableTrv_RelationPartiesDeClasseTest, PairesDansLesDeuxSens) {
  auto& relations = *FEssai.RelationsParties;
  const uint32_t ab = FEssai.CreerRelationParties(FA, FB);
  EXPECT_EQ(relations.NumeroRelation(FA, FB), ab);
  EXPECT_EQ(relations.NumeroRelation(FB, FA), 0u);
  EXPECT_FALSE(relations.ExisteRelationParties(FB, FA));
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsEntreParties(FB, FA)), std::vector<uint32_t>{ab});
  const uint32_t ba = FEssai.CreerRelationParties(FB, FA);
  EXPECT_TRUE(relations.ExisteRelationParties(FB, FA));
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsEntreParties(FA, FB)), (std::vector<uint32_t>{ab, ba}));
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsEntreParties(FB, FA)), (std::vector<uint32_t>{ba, ab}));
  EXPECT_THROW(FEssai.CreerRelationParties(FA, FB), EExceptionCreationImpossible);
  EXPECT_EQ(relations.NumerosRelationsEntreParties(FA, FC).Count(), 0);
}

TEST_F(TableTrv_RelationPartiesDeClasseTest, PartieLieeASoiMemeListeeUneFois) {
  const uint32_t aa = FEssai.CreerRelationParties(FA, FA);
  EXPECT_EQ(VecteurDe(FEssai.RelationsParties->NumerosRelationsEntreParties(FA, FA)), std::vector<uint32_t>{aa});
}

TEST_F(TableTrv_RelationPartiesDeClasseTest, RelationsDUnePartie) {
  auto& relations = *FEssai.RelationsParties;
  const uint32_t ac = FEssai.CreerRelationParties(FA, FC);
  const uint32_t ab = FEssai.CreerRelationParties(FA, FB);
  const uint32_t ca = FEssai.CreerRelationParties(FC, FA);
  const uint32_t ba = FEssai.CreerRelationParties(FB, FA);
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsDePartie1(FA)), (std::vector<uint32_t>{ab, ac}));
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsDePartie2(FA)), (std::vector<uint32_t>{ba, ca}));
  EXPECT_EQ(VecteurDe(relations.NumerosRelationsDePartie(FA)), (std::vector<uint32_t>{ab, ac, ba, ca}));
  EXPECT_EQ(VecteurDe(relations.NumerosPartiesAssociees(FA)), (std::vector<uint32_t>{FB, FC}));
  EXPECT_EQ(relations.NumerosPartiesAssociees(FA + 100).Count(), 0);
}

TEST_F(TableTrv_RelationPartiesDeClasseTest, PartieVideEtReferences) {
  const uint32_t vide = FEssai.GroupesEtParties.Parties->NumeroPartieDeClasseVide();
  ASSERT_NE(vide, 0u);
  // Before the forbidden values are declared, the empty part passes the checks.
  EXPECT_NO_THROW(FEssai.CreerRelationParties(vide, FA));
  FEssai.CreerSalleVide();
  EXPECT_THROW(FEssai.CreerRelationParties(vide, FB), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationParties(FB, vide), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationParties(FB, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(FEssai.CreerRelationParties(FB, FC + 100), EExceptionReferencementInvalide);
  FEssai.CreerRelationParties(FB, FC);
  EXPECT_THROW(FEssai.GroupesEtParties.Parties->Supprimer(FC), Exception);
}

}  // namespace TableTrv_RelationPartiesDeClasseTest
