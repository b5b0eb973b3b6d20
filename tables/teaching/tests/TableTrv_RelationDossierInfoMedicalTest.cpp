// Medical file relations: one per file and information, both mandatory, and
// the finders from either side.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"
#include "tables/teaching/tests/InfirmerieEssai.h"

namespace TableTrv_RelationDossierInfoMedicalTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_RelationDossierInfoMedical, CleEtReferences) {
  TInfirmerieEssai essai;
  const uint32_t dossier = essai.CreerDossierMedical(u"Dr Martin");
  const uint32_t info = essai.CreerInfo(u"Arachide", IFM_Allergie);
  EXPECT_NE(essai.CreerRelation(dossier, info, 45100), 0u);
  EXPECT_THROW(essai.CreerRelation(dossier, info), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelation(0, info), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelation(dossier, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelation(dossier + 3, info), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Infos->Supprimer(info), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationDossierInfoMedical, Finders) {
  TInfirmerieEssai essai;
  const uint32_t dossier = essai.CreerDossierMedical(u"Dr Martin");
  const uint32_t autre = essai.CreerDossierMedical(u"Dr Durand");
  const uint32_t lait = essai.CreerInfo(u"Lait", IFM_Allergie);
  const uint32_t bcg = essai.CreerInfo(u"BCG", IFM_Vaccination);
  const uint32_t a = essai.CreerRelation(dossier, bcg);
  const uint32_t b = essai.CreerRelation(dossier, lait);
  const uint32_t c = essai.CreerRelation(autre, lait);
  TCardinalDynArray numeros{99};
  essai.Relations->NumerosRelationsDeDossierMedical(dossier, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{b, a}));
  essai.Relations->NumerosRelationsDInfoMedicale(lait, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), (V{b, c}));
  essai.Relations->NumerosRelationsDInfoMedicale(lait + 5, numeros);
  EXPECT_EQ(VecteurInfirmerie(numeros), V{});
}

}  // namespace TableTrv_RelationDossierInfoMedicalTest
