// The pupils' period results: one per pupil and period, the mention
// required, and the finders.
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ResultatsExamensEssai.h"

namespace TableTrv_RelationPeriodeNotationEleveTest {

TEST(TableTrv_RelationPeriodeNotationEleve, CleReferencesEtRecherches) {
  TResultatsExamensEssai essai;
  const uint32_t durand = essai.A.SP.CreerEleve(u"Durand");
  const uint32_t martin = essai.A.SP.CreerEleve(u"Martin");
  const uint32_t t1 = essai.A.CreerPeriodePlain(u"Trimestre 1");
  const uint32_t t2 = essai.A.CreerPeriodePlain(u"Trimestre 2");
  const uint32_t felicitations = essai.A.CreerMention(u"Félicitations", OCMent_Expl_Felicitations);
  const uint32_t encouragements = essai.A.CreerMention(u"Encouragements", OCMent_Expl_Encouragements);
  const uint32_t r1 = essai.CreerResultat(durand, t2, felicitations, u"Excellent");
  const uint32_t r2 = essai.CreerResultat(durand, t1, encouragements);
  const uint32_t r3 = essai.CreerResultat(martin, t1, felicitations);
  EXPECT_THROW(essai.CreerResultat(durand, t1, felicitations), EExceptionCreationImpossible);
  // A result needs a mention, a pupil and a period.
  EXPECT_THROW(essai.CreerResultat(martin, t2, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultat(0, t2, felicitations), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerResultat(martin, 0, felicitations), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.A.Mentions->Supprimer(encouragements), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(essai.Resultats->NumeroRelation(durand, t1), r2);
  EXPECT_EQ(essai.Resultats->NumeroRelation(martin, t2), 0u);
  TCardinalDynArray numeros;
  // By period.
  essai.Resultats->NumerosRelationsDEleve(durand, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{r2, r1}));
  essai.Resultats->NumerosRelationsDeMention(felicitations, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{r1, r3}));
  essai.Resultats->NumerosRelationsDePeriodeNotation(t1, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{r2, r3}));
  TypeRelationPeriodeNotationEleve lu;
  essai.Resultats->LireArticle(r1, lu);
  EXPECT_EQ(lu.Commentaire, u"Excellent");
}

}  // namespace TableTrv_RelationPeriodeNotationEleveTest
