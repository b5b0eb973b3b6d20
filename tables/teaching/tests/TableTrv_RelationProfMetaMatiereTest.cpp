#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_RelationProfMetaMatiereTest {

TEST(TableTrv_RelationProfMetaMatiere, NouvelleLigne) {
  TDevoirsEtCoefficientsEssai essai;
  TypeRelationProfMetaMatiere ligne;
  ligne.Moyennes = 5;
  ligne.Coefficients = 9;
  essai.RelationsProfMeta->InitialiserArticle(ligne);
  EXPECT_EQ(uint32_t{ligne.Moyennes}, 0u);
  EXPECT_EQ(uint32_t{ligne.EcartsSup}, 0u);
  EXPECT_EQ(uint32_t{ligne.EcartsInf}, 0u);
  EXPECT_EQ(uint32_t{ligne.Coefficients}, 0u);
}

TEST(TableTrv_RelationProfMetaMatiere, RefusEtRecherches) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t sixieme = essai.CreerNiveau(u"6EME", TypeOrigineCreationNiveau::OCN_Utilisateur);
  const uint32_t cinquieme = essai.CreerNiveau(u"5EME", TypeOrigineCreationNiveau::OCN_Utilisateur);
  const uint32_t sciences = essai.CreerMetaMatiere(u"Sciences");
  const uint32_t lettres = essai.CreerMetaMatiere(u"Lettres");
  const uint32_t martin = essai.CreerProfesseur(u"Martin");
  const uint32_t durand = essai.CreerProfesseur(u"Durand");
  const uint32_t r1 = essai.CreerRelationProf(sciences, cinquieme, durand);
  const uint32_t r2 = essai.CreerRelationProf(sciences, sixieme, martin);
  const uint32_t r3 = essai.CreerRelationProf(lettres, sixieme, martin);
  const uint32_t r4 = essai.CreerRelationProf(sciences, sixieme, durand);
  EXPECT_THROW(essai.CreerRelationProf(sciences, sixieme, martin), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationProf(0, sixieme, martin), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationProf(lettres, 0, martin), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationProf(lettres, cinquieme, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationProf(lettres, cinquieme, 99), EExceptionReferencementInvalide);

  TXiRelationProfMetaMatiere& r = *essai.RelationsProfMeta;
  EXPECT_EQ(r.NumeroRelation(sciences, sixieme, durand), r4);
  EXPECT_EQ(r.NumeroRelation(lettres, cinquieme, durand), 0u);
  // By teacher, then level (the sixth year was made first).
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeMetaMatiere(sciences)), TexteNumerosServices({r2, r4, r1}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeNiveau(sixieme)), TexteNumerosServices({r2, r3, r4}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeProfesseur(martin)), TexteNumerosServices({r2, r3}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeProfesseur(99)), "[]");
}

}  // namespace TableTrv_RelationProfMetaMatiereTest
