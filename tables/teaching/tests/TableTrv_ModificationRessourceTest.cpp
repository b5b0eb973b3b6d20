// The resource modification dates: the reference by extended kind, the
// unique key, the finders and the mapping of the timetable kinds.
#include "tables/timetable/TableTrv_ModificationRessource.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/DisponibilitesEssai.h"

namespace TableTrv_ModificationRessourceTest {

TEST(TableTrv_ModificationRessource, ReferencesEtCleUnique) {
  TDisponibilitesEssai essai;
  const uint32_t prof = essai.Ressources.CreerProfesseur(u"DUPONT");
  const uint32_t salle = essai.Ressources.CreerSalle(u"S1");
  const uint32_t qel = essai.CreerModification(ProfesseurEx, prof, gmrQel, 46000.5);
  const uint32_t actualise = essai.CreerModification(ProfesseurEx, prof, gmrQelActualise);
  const uint32_t deSalle = essai.CreerModification(SalleEx, salle, gmrQel);
  EXPECT_NE(qel, 0u);
  EXPECT_THROW(essai.CreerModification(ProfesseurEx, prof, gmrQel), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerModification(ProfesseurEx, 0, gmrQel), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerModification(SalleEx, 999, gmrQel), EExceptionReferencementInvalide);

  EXPECT_EQ(essai.Modifications->NumeroModificationRessource(ProfesseurEx, prof, gmrQel), qel);
  EXPECT_EQ(essai.Modifications->NumeroModificationRessource(ProfesseurEx, prof, gmrQelActualise), actualise);
  EXPECT_EQ(essai.Modifications->NumeroModificationRessource(SalleEx, salle, gmrQelActualise), 0u);
  EXPECT_EQ(TexteNumerosEssai(essai.Modifications->NumerosModificationsDeRessource(prof, ProfesseurEx)),
            TexteNumerosEssai({qel, actualise}));
  EXPECT_EQ(TexteNumerosEssai(essai.Modifications->NumerosModificationsDeRessource(salle, SalleEx)),
            TexteNumerosEssai({deSalle}));
  EXPECT_EQ(essai.Modifications->NumerosModificationsDeRessource(prof, SalleEx).Count(), 0);

  TypeModificationRessource lue;
  essai.Modifications->LireArticle(qel, lue);
  EXPECT_EQ(lue.DatesModification[0], 46000.5);
  EXPECT_EQ(lue.DatesModification[51], 0.0);
  EXPECT_THROW(essai.Ressources.Professeurs.Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_ModificationRessource, GenreRessourceVersEx) {
  using G = TypeGenreRessource;
  const struct {
    G Genre;
    TypeGenreRessourceEx GenreEx;
  } cas[] = {{G::Professeur, ProfesseurEx}, {G::Groupe, GroupeEx},       {G::Classe, ClasseEx},
             {G::PartieDivision, PartieEx}, {G::Salle, SalleEx},         {static_cast<G>(5), InvalideEx},
             {static_cast<G>(200), InvalideEx}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiModificationRessource::GenreRessourceVersEx(c.Genre), c.GenreEx) << static_cast<int>(c.Genre);
}

}  // namespace TableTrv_ModificationRessourceTest
