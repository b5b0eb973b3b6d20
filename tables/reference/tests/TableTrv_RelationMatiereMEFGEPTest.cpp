// The subjects of the import's MEF: one row per (subject, MEF, election
// modality), found from either side.
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/ImportGEPEssai.h"

namespace TableTrv_RelationMatiereMEFGEPTest {

namespace {

uint32_t Creer(TImportGEPEssai& AEssai, uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite) {
  TypeRelationMatiereMEFGEP relation;
  AEssai.RelationsMatiereMEF->InitialiserArticle(relation);
  relation.NumeroMatiereGEP = AMatiere;
  relation.NumeroMEFGEP = AMEF;
  relation.ModaliteDElection = AModalite;
  relation.DureeService = 3;
  return AEssai.RelationsMatiereMEF->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationMatiereMEFGEP, RecherchesEtUnicite) {
  TImportGEPEssai essai;
  const uint32_t maths = essai.CreerMatiereGEP(u"MATHS", u"0613");
  const uint32_t latin = essai.CreerMatiereGEP(u"LATIN", u"0210");
  const uint32_t m1 = essai.CreerMEFGEP(u"1001");
  const uint32_t m2 = essai.CreerMEFGEP(u"1002");
  const uint32_t mathsM2 = Creer(essai, maths, m2, TypeModaliteDElection::Obligatoire);
  const uint32_t latinM1 = Creer(essai, latin, m1, TypeModaliteDElection::Facultative);
  const uint32_t mathsM1 = Creer(essai, maths, m1, TypeModaliteDElection::Obligatoire);
  // The same subject and MEF under another election modality.
  const uint32_t mathsM1Option = Creer(essai, maths, m1, TypeModaliteDElection::Facultative);
  EXPECT_EQ(VecteurDe(essai.RelationsMatiereMEF->NumerosRelationsDeMatiereGEP(maths)),
            (std::vector<uint32_t>{mathsM1, mathsM1Option, mathsM2}));
  EXPECT_EQ(VecteurDe(essai.RelationsMatiereMEF->NumerosRelationsDeMEFGEP(m1)),
            (std::vector<uint32_t>{latinM1, mathsM1, mathsM1Option}));
  EXPECT_THROW(Creer(essai, maths, m1, TypeModaliteDElection::Obligatoire), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(essai, 0, m1, TypeModaliteDElection::Sans), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(essai, maths, m2 + 1, TypeModaliteDElection::Sans), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.MatieresGEP->Supprimer(latin), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationMatiereMEFGEPTest
