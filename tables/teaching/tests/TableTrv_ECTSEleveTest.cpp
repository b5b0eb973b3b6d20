// The ECTS credits: one row per pupil and service-period link, the
// references and the finders.
#include "tables/marks/TableTrv_ECTSEleve.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ResultatsExamensEssai.h"

namespace TableTrv_ECTSEleveTest {

TEST(TableTrv_ECTSEleve, CleReferencesEtRecherches) {
  TResultatsExamensEssai essai;
  const uint32_t durand = essai.A.SP.CreerEleve(u"Durand");
  const uint32_t martin = essai.A.SP.CreerEleve(u"Martin");
  const uint32_t periode = essai.A.CreerPeriodePlain(u"Semestre 1");
  const uint32_t lien = essai.CreerLienPeriodeService(periode, essai.A.CreerServicePlain());
  const uint32_t autreLien = essai.CreerLienPeriodeService(periode, essai.A.CreerServicePlain());
  const uint32_t c1 = essai.CreerECTS(martin, lien, 5);
  const uint32_t c2 = essai.CreerECTS(durand, lien, -2);
  const uint32_t c3 = essai.CreerECTS(durand, autreLien, 3);
  EXPECT_THROW(essai.CreerECTS(durand, lien, 1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerECTS(0, lien, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerECTS(durand, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.A.SP.RelationsService->Supprimer(lien), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(essai.ECTS->NumeroECTSEleve(durand, autreLien), c3);
  EXPECT_EQ(essai.ECTS->NumeroECTSEleve(martin, autreLien), 0u);
  TCardinalDynArray numeros;
  essai.ECTS->NumerosECTSDeRelationPeriodeNotationService(lien, numeros);
  EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.end()), (std::vector<uint32_t>{c1, c2}));
  TypeECTSEleve lu;
  essai.ECTS->LireArticle(c2, lu);
  EXPECT_EQ(lu.NbECTS, -2);
}

}  // namespace TableTrv_ECTSEleveTest
