// The assignment modes: a new row is a user row outside the origin index;
// the built-in rows are unique per origin and protected.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_ModaliteAffectationTest {

TEST(TableTrv_ModaliteAffectation, UneNouvelleLigneEstUneLigneUtilisateur) {
  TBaseListesEssai base;
  TXiModaliteAffectation* table = base.B->Affectations;
  TypeModaliteAffectation r;
  r.Ident = 9;
  r.OrigineCreation = OCMA_Pre_Remplacement;
  r.Libelle = u"x";
  table->InitialiserArticle(r);
  EXPECT_EQ(r.Ident, 0u);
  EXPECT_EQ(r.OrigineCreation, OCMA_Utilisateur);
  EXPECT_TRUE(r.Libelle.empty());

  r.Libelle = u"DETACHEMENT";
  const uint32_t numero = table->Creer(r);
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreation), "[]");
  EXPECT_FALSE(table->EstPredefinie(numero));
  EXPECT_TRUE(table->EstModifiable(numero));
  EXPECT_TRUE(table->EstSupprimable(numero));
  EXPECT_TRUE(table->Supprimer(numero));
}

TEST(TableTrv_ModaliteAffectation, LesLignesPredefiniesSontUniquesEtProtegees) {
  TBaseListesEssai base;
  TXiModaliteAffectation* table = base.B->Affectations;
  const uint32_t poste = base.CreerAffectation(u"POSTE DEF", OCMA_Pre_PosteDefinitif);
  const uint32_t remplacement = base.CreerAffectation(u"REMPLACEME", OCMA_Pre_Remplacement);
  const uint32_t autre = base.CreerAffectation(u"AUTRE", OCMA_Utilisateur);
  EXPECT_EQ(NumerosIndexTrv(table->FIndexOrigineCreation), "[1, 2]");
  for (uint32_t numero : {poste, remplacement}) {
    EXPECT_TRUE(table->EstPredefinie(numero)) << numero;
    EXPECT_FALSE(table->EstModifiable(numero)) << numero;
    EXPECT_FALSE(table->EstSupprimable(numero)) << numero;
  }
  EXPECT_FALSE(table->EstPredefinie(autre));
  // A number that designates no row is not a built-in one.
  EXPECT_FALSE(table->EstPredefinie(99));
  EXPECT_TRUE(table->EstModifiable(99));

  // A second row of a built-in origin, or of the same label, is refused.
  EXPECT_THROW(base.CreerAffectation(u"REMPLACEMENT", OCMA_Pre_Remplacement), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerAffectation(u"AUTRE", OCMA_Utilisateur), EExceptionCreationImpossible);
  EXPECT_EQ(base.CreerAffectation(u"AUTRE 2", OCMA_Utilisateur), 4u);
}

}  // namespace TableTrv_ModaliteAffectationTest
