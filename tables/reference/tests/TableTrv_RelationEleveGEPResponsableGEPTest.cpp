// The guardian links of imported pupils: no ident index, the unique pair,
// the references (0 allowed) and the finders.
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/MiroirsElevesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_RelationEleveGEPResponsableGEPTest {

TEST(TableTrv_RelationEleveGEPResponsableGEP, PaireUniqueEtReferences) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t durand = essai.CreerEleveGEP(u"DURAND");
  const uint32_t mere = essai.CreerResponsable(u"DURAND", u"Anne", u"");
  const uint32_t lien = essai.CreerLienParente(u"Mère");
  const uint32_t l = essai.CreerLienResponsable(durand, mere, lien);
  EXPECT_EQ(essai.LiensResponsables->IndexIdent(), nullptr);
  EXPECT_EQ(essai.LiensResponsables->GetNumeroDIdent(l), 0u);
  EXPECT_THROW(essai.CreerLienResponsable(durand, mere), EExceptionCreationImpossible);
  // Every reference accepts 0, but not a missing row.
  EXPECT_NE(essai.CreerLienResponsable(0, 0, 0), 0u);
  EXPECT_THROW(essai.CreerLienResponsable(999, mere), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienResponsable(durand, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienResponsable(0, mere, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Responsables->Supprimer(mere), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.LiensParente->Supprimer(lien), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_RelationEleveGEPResponsableGEP, Recherches) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t durand = essai.CreerEleveGEP(u"DURAND");
  const uint32_t martin = essai.CreerEleveGEP(u"MARTIN");
  const uint32_t mere = essai.CreerResponsable(u"DURAND", u"Anne", u"");
  const uint32_t pere = essai.CreerResponsable(u"DURAND", u"Paul", u"");
  const uint32_t lienMere = essai.CreerLienParente(u"Mère");
  const uint32_t lPere = essai.CreerLienResponsable(durand, pere);
  const uint32_t lMere = essai.CreerLienResponsable(durand, mere, lienMere);
  const uint32_t lMartin = essai.CreerLienResponsable(martin, mere, lienMere);
  // By guardian, then by pupil.
  EXPECT_EQ(TexteNumerosEssai(essai.LiensResponsables->NumerosRelationsDEleveGEP(durand)),
            TexteNumerosEssai({lMere, lPere}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensResponsables->NumerosRelationsDeResponsableGEP(mere)),
            TexteNumerosEssai({lMere, lMartin}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensResponsables->NumerosRelationsDeLienParente(lienMere)),
            TexteNumerosEssai({lMere, lMartin}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensResponsables->NumerosRelationsDeLienParente(0)),
            TexteNumerosEssai({lPere}));
}

}  // namespace TableTrv_RelationEleveGEPResponsableGEPTest
