// The modalities: defaults, the unique code, the built-in rows, the two
// protected numbers (refusals, emptying, rollbacks), the finders and the
// reference to the administrative-import modalities.
#include "tables/structure/TableTrv_Modalite.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/BaseCoursEssai.h"

namespace TableTrv_ModaliteTest {

namespace {

class TableTrv_ModaliteTest : public ::testing::Test {
 protected:
  uint32_t CreerGEP(const char16_t* ACode) {
    TypeModaliteGEP gep;
    FBase.ModalitesGEP->InitialiserArticle(gep);
    gep.Code = ACode;
    return FBase.ModalitesGEP->Creer(gep);
  }
  uint32_t Creer(const char16_t* ACode, TypeOrigineCreationModalite AOrigine = OCMod_Utilisateur,
                 uint32_t ANumeroGEP = 0) {
    TypeModalite modalite;
    FTable->InitialiserArticle(modalite);
    modalite.Code = ACode;
    modalite.Libelle = ACode;
    modalite.OrigineCreation = AOrigine;
    modalite.NumeroModaliteGEP = ANumeroGEP;
    return FTable->Creer(modalite);
  }

  TBaseCoursEssai FBase;
  TXiModalite* FTable = FBase.Modalites;
};

TEST_F(TableTrv_ModaliteTest, NouvelleLigne) {
  TypeModalite modalite;
  modalite.OrigineCreation = OCMod_Pre_CG;
  modalite.NumeroModaliteGEP = 3;
  modalite.Code = u"CG";
  FTable->InitialiserArticle(modalite);
  EXPECT_EQ(modalite.OrigineCreation, OCMod_Utilisateur);
  EXPECT_EQ(modalite.NumeroModaliteGEP, 0u);
  EXPECT_EQ(modalite.Code, u"");
}

TEST_F(TableTrv_ModaliteTest, CodeUniqueEtOriginesIntegrees) {
  Creer(u"CG", OCMod_Pre_CG);
  EXPECT_THROW(Creer(u"cg"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(u"CG2", OCMod_Pre_CG), EExceptionCreationImpossible);
  Creer(u"", OCMod_Vide);
  Creer(u"AP");
  EXPECT_EQ(FTable->NumeroModaliteDeCode(u"ap"), 3u);
  EXPECT_EQ(FTable->NumeroModaliteDeCode(u"XX"), 0u);
  EXPECT_EQ(FTable->NumeroModaliteDOrigine(OCMod_Pre_CG), 1u);
  EXPECT_EQ(FTable->NumeroModaliteDOrigine(OCMod_Vide), 2u);
  EXPECT_EQ(FTable->NumeroModaliteDOrigine(OCMod_Utilisateur), 0u);
}

TEST_F(TableTrv_ModaliteTest, ModalitesDeModaliteGEP) {
  const uint32_t gep1 = CreerGEP(u"G1");
  const uint32_t gep2 = CreerGEP(u"G2");
  Creer(u"A", OCMod_Utilisateur, gep2);
  Creer(u"B", OCMod_Utilisateur, gep1);
  Creer(u"C", OCMod_Utilisateur, gep2);
  Creer(u"D");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosModalitesDeModaliteGEP(gep2)), "[1, 3]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosModalitesDeModaliteGEP(gep1)), "[2]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosModalitesDeModaliteGEP(0)), "[4]");
  EXPECT_EQ(NumerosCoursEssai(FTable->NumerosModalitesDeModaliteGEP(77)), "[]");
}

TEST_F(TableTrv_ModaliteTest, ReferenceModaliteGEP) {
  const uint32_t gep = CreerGEP(u"G1");
  EXPECT_ANY_THROW(Creer(u"A", OCMod_Utilisateur, gep + 1));
  const uint32_t numero = Creer(u"A", OCMod_Utilisateur, gep);
  TypeModalite modalite;
  FTable->LireArticle(numero, modalite);
  modalite.NumeroModaliteGEP = 50;
  EXPECT_THROW(FTable->Modifier(numero, modalite), EExceptionReferencementInvalide);
  EXPECT_THROW(FBase.ModalitesGEP->Supprimer(gep), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TableTrv_ModaliteTest, ModalitesReserveesProtegees) {
  EXPECT_EQ(FTable->NumeroModaliteVide(), 0u);
  EXPECT_EQ(FTable->NumeroModaliteCG(), 0u);
  FBase.CreerLignesInitiales();
  const uint32_t vide = FTable->NumeroModaliteVide();
  const uint32_t cg = FTable->NumeroModaliteCG();
  EXPECT_EQ(vide, FTable->NumeroModaliteDOrigine(OCMod_Vide));
  EXPECT_EQ(cg, FTable->NumeroModaliteDeCode(u"CG"));
  const uint32_t autre = Creer(u"AP");
  for (const uint32_t numero : {vide, cg}) {
    EXPECT_FALSE(FTable->EstModifiable(numero));
    EXPECT_FALSE(FTable->EstSupprimable(numero));
  }
  EXPECT_TRUE(FTable->EstModifiable(autre));
  EXPECT_TRUE(FTable->EstSupprimable(autre));

  FTable->DebuterTransaction();
  FTable->SetNumeroModaliteCG(autre);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroModaliteCG(), cg);

  FTable->Vider();
  EXPECT_EQ(FTable->NumeroModaliteVide(), 0u);
  EXPECT_EQ(FTable->NumeroModaliteCG(), 0u);
}

}  // namespace

}  // namespace TableTrv_ModaliteTest
