// The correspondences of the timetabling product's labels: the unique pair
// of labels per kind, the reference by ident through the kind, and the
// correspondences of a resource.
#include "tables/timetable/TableTrv_Correspondance.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/CorrespondancesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_CorrespondanceTest {

TEST(TableTrv_Correspondance, LibellesUniquesParGenreEtReferences) {
  TCorrespondancesGEPEssai essai;
  const uint32_t classe = essai.CreerClasse(u"3A");
  const uint32_t identClasse = essai.Classes->GetIdentDeNumero(classe);
  const uint32_t professeur = essai.CreerProfesseur(u"Dupont");
  const uint32_t identProfesseur = essai.Professeurs->GetIdentDeNumero(professeur);
  EXPECT_NE(essai.CreerCorrespondance(u"3A", u"", ClasseQeL, identClasse), 0u);
  EXPECT_THROW(essai.CreerCorrespondance(u"3a", u"", ClasseQeL, identClasse), EExceptionCreationImpossible);
  // The same labels for another kind.
  EXPECT_NE(essai.CreerCorrespondance(u"3A", u"", ProfQeL, identProfesseur), 0u);
  EXPECT_THROW(essai.CreerCorrespondance(u"X", u"", ClasseQeL, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCorrespondance(u"X", u"", ClasseQeL, identClasse + 100), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerCorrespondance(u"X", u"", MatiereQeL, identClasse + 100), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Classes->Supprimer(classe), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Correspondance, CorrespondancesDeRessource) {
  TCorrespondancesGEPEssai essai;
  const uint32_t classe = essai.CreerClasse(u"3A");
  const uint32_t groupe = essai.CreerGroupe(u"Latin");
  const uint32_t identClasse = essai.Classes->GetIdentDeNumero(classe);
  const uint32_t identGroupe = essai.Groupes->GetIdentDeNumero(groupe);
  ASSERT_EQ(identClasse, identGroupe);
  const uint32_t c2 = essai.CreerCorrespondance(u"3A", u"bis", ClasseQeL, identClasse);
  const uint32_t g = essai.CreerCorrespondance(u"LAT", u"", GroupeQeL, identGroupe);
  const uint32_t c1 = essai.CreerCorrespondance(u"3A", u"", ClasseQeL, identClasse);
  // Idents are told apart by the kind.
  EXPECT_EQ(TexteNumerosEssai(essai.Correspondances->NumerosCorrespondancesDeRessource(ClasseQeL, identClasse)),
            TexteNumerosEssai({c2, c1}));
  EXPECT_EQ(TexteNumerosEssai(essai.Correspondances->NumerosCorrespondancesDeRessource(GroupeQeL, identGroupe)),
            TexteNumerosEssai({g}));
  EXPECT_EQ(essai.Correspondances->NumerosCorrespondancesDeRessource(MatiereQeL, identClasse).Count(), 0);
}

}  // namespace TableTrv_CorrespondanceTest
