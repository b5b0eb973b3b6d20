// The links of the school's subjects with imported subjects: both unique
// pairs, the references, the finders and the imported subject of an
// establishment.
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/CorrespondancesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_RelationMatiereMatiereGEPTest {

TEST(TableTrv_RelationMatiereMatiereGEP, PairesUniquesEtReferences) {
  TCorrespondancesGEPEssai essai;
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  const uint32_t physique = essai.CreerMatiere(u"PHYS");
  const uint32_t mathsGEP = essai.GEP.CreerMatiereGEP(u"MATHS", u"061300");
  const uint32_t lien = essai.CreerLienMatiere(maths, mathsGEP, u"MATHS");
  EXPECT_NE(lien, 0u);
  EXPECT_THROW(essai.CreerLienMatiere(maths, mathsGEP), EExceptionCreationImpossible);
  // An imported subject may serve several school subjects, once each.
  EXPECT_NE(essai.CreerLienMatiere(physique, mathsGEP), 0u);
  // One link without mirror row per school subject.
  EXPECT_NE(essai.CreerLienMatiere(maths, 0), 0u);
  EXPECT_THROW(essai.CreerLienMatiere(maths, 0), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerLienMatiere(0, mathsGEP), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienMatiere(999, mathsGEP), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienMatiere(physique, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Matieres->Supprimer(maths), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.GEP.MatieresGEP->Supprimer(mathsGEP), EExceptionReferencementArticleSurSuppression);

  TypeRelationMatiereMatiereGEP vide;
  vide.CodeMatiereGEP = u"X";
  vide.NumeroMatiere = 2;
  essai.LiensMatieres->InitialiserArticle(vide);
  EXPECT_EQ(vide.CodeMatiereGEP, u"");
  EXPECT_EQ(vide.NumeroMatiere, 0u);
}

TEST(TableTrv_RelationMatiereMatiereGEP, Recherches) {
  TCorrespondancesGEPEssai essai;
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  const uint32_t physique = essai.CreerMatiere(u"PHYS");
  const uint32_t autreEtablissement = essai.GEP.Etablissements.CreerEtablissementBase(
      essai.GEP.Etablissements.CreerEtablissement(u"Lycée annexe", u"0750002B"), Et_Secondaire);
  const uint32_t gepAnnexe = essai.GEP.CreerMatiereGEP(u"MATHS", u"061300", autreEtablissement);
  const uint32_t gepPrincipal = essai.GEP.CreerMatiereGEP(u"MATHS", u"061300");
  const uint32_t gepPrincipal2 = essai.GEP.CreerMatiereGEP(u"MATHS2", u"061301");
  const uint32_t l2 = essai.CreerLienMatiere(maths, gepPrincipal2);
  const uint32_t lAnnexe = essai.CreerLienMatiere(maths, gepAnnexe);
  const uint32_t lSans = essai.CreerLienMatiere(maths, 0);
  const uint32_t l1 = essai.CreerLienMatiere(maths, gepPrincipal);
  const uint32_t lPhysique = essai.CreerLienMatiere(physique, gepPrincipal);

  // By imported subject.
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMatieres->NumerosRelationsDeMatiere(maths)),
            TexteNumerosEssai({lSans, lAnnexe, l1, l2}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMatieres->NumerosRelationsDeMatiereGEP(gepPrincipal)),
            TexteNumerosEssai({l1, lPhysique}));
  EXPECT_EQ(essai.LiensMatieres->NumerosRelationsDeMatiereGEP(999).Count(), 0);
  // The link without mirror row gives 0, at the head.
  EXPECT_EQ(TexteNumerosEssai(essai.LiensMatieres->NumerosMatieresGEPDeMatiere(maths)),
            TexteNumerosEssai({0, gepAnnexe, gepPrincipal, gepPrincipal2}));
  // The first in ascending number that belongs to the establishment.
  EXPECT_EQ(essai.LiensMatieres->NumeroMatiereGEPDEtablissement(maths, essai.GEP.EtablissementPrincipal),
            gepPrincipal);
  EXPECT_EQ(essai.LiensMatieres->NumeroMatiereGEPDEtablissement(maths, autreEtablissement), gepAnnexe);
  EXPECT_EQ(essai.LiensMatieres->NumeroMatiereGEPDEtablissement(physique, autreEtablissement), 0u);
  EXPECT_EQ(essai.LiensMatieres->NumeroMatiereGEPDEtablissement(999, autreEtablissement), 0u);
}

TEST(TableTrv_RelationMatiereMatiereGEP, MatiereGEPAbsenteLeve) {
  TCorrespondancesGEPEssai essai;
  const uint32_t maths = essai.CreerMatiere(u"MATHS");
  // A link read from a base without the checks, to a missing mirror row.
  TypeRelationMatiereMatiereGEP lien{};
  lien.Ident = essai.LiensMatieres->NouvelIdent();
  lien.NumeroMatiere = maths;
  lien.NumeroMatiereGEP = 999;
  essai.LiensMatieres->CreerArticle(lien);
  EXPECT_THROW(essai.LiensMatieres->NumeroMatiereGEPDEtablissement(maths, essai.GEP.EtablissementPrincipal),
               EExceptionArticleInexistant);
}

}  // namespace TableTrv_RelationMatiereMatiereGEPTest
