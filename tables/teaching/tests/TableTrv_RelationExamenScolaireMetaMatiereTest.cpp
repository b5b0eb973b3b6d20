// The papers of school exams: one per exam and subject, the references, the
// papers by order, the subjects of an exam, the exams of a subject and the
// art-history paper.
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ResultatsExamensEssai.h"

namespace TableTrv_RelationExamenScolaireMetaMatiereTest {

TEST(TableTrv_RelationExamenScolaireMetaMatiere, EpreuvesEtRecherches) {
  TResultatsExamensEssai essai;
  const uint32_t brevet = essai.CreerExamen(u"DNB");
  const uint32_t cfg = essai.CreerExamen(u"CFG");
  const uint32_t maths = essai.A.CreerMetaMatiere(u"Mathématiques");
  const uint32_t francais = essai.A.CreerMetaMatiere(u"Français");
  const uint32_t sciences = essai.A.CreerMetaMatiere(u"Sciences");
  const uint32_t e1 = essai.CreerEpreuve(cfg, sciences, 2);
  const uint32_t e2 = essai.CreerEpreuve(brevet, sciences, 2);
  // Two papers of one exam may share an order.
  const uint32_t e3 = essai.CreerEpreuve(brevet, francais, 1);
  const uint32_t e4 = essai.CreerEpreuve(brevet, maths, 2);
  EXPECT_THROW(essai.CreerEpreuve(brevet, maths, 5), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerEpreuve(0, maths, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEpreuve(cfg, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Examens->Supprimer(cfg), EExceptionReferencementArticleSurSuppression);
  // Every paper may change or go.
  EXPECT_TRUE(essai.Epreuves->EstModifiable(e1));
  EXPECT_TRUE(essai.Epreuves->EstSupprimable(999));

  EXPECT_EQ(essai.Epreuves->NumeroRelation(brevet, maths), e4);
  EXPECT_EQ(essai.Epreuves->NumeroRelation(cfg, maths), 0u);
  TCardinalDynArray numeros;
  essai.Epreuves->NumerosRelationsDExamenScolaire(brevet, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{e3, e2, e4}));
  essai.Epreuves->NumerosRelationsDeMetaMatiere(sciences, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{e1, e2}));
  essai.Epreuves->NumerosMetaMatieresDExamenScolaire(brevet, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{maths, francais, sciences}));
  essai.Epreuves->NumerosExamensScolairesDeMetaMatiere(sciences, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{brevet, cfg}));
  essai.Epreuves->NumerosExamensScolairesDeMetaMatiere(999, numeros);
  EXPECT_EQ(numeros.Length(), 0);
}

TEST(TableTrv_RelationExamenScolaireMetaMatiere, EstRelationHistoireDesArts) {
  TResultatsExamensEssai essai;
  const uint32_t brevet = essai.CreerExamen(u"DNB");
  const uint32_t maths = essai.A.CreerMetaMatiere(u"Mathématiques");
  const uint32_t eMaths = essai.CreerEpreuve(brevet, maths, 1);
  // No such subject: False for every paper.
  EXPECT_FALSE(essai.Epreuves->EstRelationHistoireDesArts(eMaths));
  const uint32_t arts = essai.A.CreerMetaMatiere(u"Histoire des Arts");
  const uint32_t eArts = essai.CreerEpreuve(brevet, arts, 2);
  EXPECT_TRUE(essai.Epreuves->EstRelationHistoireDesArts(eArts));
  EXPECT_FALSE(essai.Epreuves->EstRelationHistoireDesArts(eMaths));
  EXPECT_FALSE(essai.Epreuves->EstRelationHistoireDesArts(999));
  EXPECT_FALSE(essai.Epreuves->EstRelationHistoireDesArts(0));
}

}  // namespace TableTrv_RelationExamenScolaireMetaMatiereTest
