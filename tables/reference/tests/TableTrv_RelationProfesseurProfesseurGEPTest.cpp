// The links of the school's teachers with imported teachers: the unique
// pair, the references and the finders.
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/CorrespondancesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_RelationProfesseurProfesseurGEPTest {

TEST(TableTrv_RelationProfesseurProfesseurGEP, PaireUniqueEtReferences) {
  TCorrespondancesGEPEssai essai;
  const uint32_t dupont = essai.CreerProfesseur(u"Dupont");
  const uint32_t dupontGEP = essai.GEP.Etablissements.CreerProfesseurGEP(u"123", u"DUPONT", u"Jean");
  const uint32_t lien = essai.CreerLienProfesseur(dupont, dupontGEP, u"123");
  EXPECT_NE(lien, 0u);
  EXPECT_THROW(essai.CreerLienProfesseur(dupont, dupontGEP), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerLienProfesseur(dupont, 0), 0u);
  EXPECT_THROW(essai.CreerLienProfesseur(0, dupontGEP), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienProfesseur(999, dupontGEP), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienProfesseur(dupont, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Professeurs->Supprimer(dupont), EExceptionReferencementArticleSurSuppression);
  TypeRelationProfesseurProfesseurGEP lu;
  essai.LiensProfesseurs->LireArticle(lien, lu);
  EXPECT_EQ(lu.NumeroIndividuGEP, u"123");
}

TEST(TableTrv_RelationProfesseurProfesseurGEP, Recherches) {
  TCorrespondancesGEPEssai essai;
  const uint32_t dupont = essai.CreerProfesseur(u"Dupont");
  const uint32_t martin = essai.CreerProfesseur(u"Martin");
  const uint32_t gep1 = essai.GEP.Etablissements.CreerProfesseurGEP(u"1", u"DUPONT", u"Jean");
  const uint32_t gep2 = essai.GEP.Etablissements.CreerProfesseurGEP(u"2", u"DUPONT", u"Paul");
  const uint32_t l2 = essai.CreerLienProfesseur(dupont, gep2);
  const uint32_t l1 = essai.CreerLienProfesseur(dupont, gep1);
  const uint32_t lMartin = essai.CreerLienProfesseur(martin, gep1);
  // By imported teacher.
  EXPECT_EQ(TexteNumerosEssai(essai.LiensProfesseurs->NumerosRelationsDeProfesseur(dupont)),
            TexteNumerosEssai({l1, l2}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensProfesseurs->NumerosRelationsDeProfesseurGEP(gep1)),
            TexteNumerosEssai({l1, lMartin}));
  EXPECT_EQ(essai.LiensProfesseurs->NumerosRelationsDeProfesseur(999).Count(), 0);
}

}  // namespace TableTrv_RelationProfesseurProfesseurGEPTest
