// The courses conflicting with a council session: one row per course and
// session, the priorities, the lists and the courses that may conflict.
#include "tables/meetings/TableTrv_CoursGenantSession.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_CoursGenantSessionTest {

namespace {

using V = std::vector<uint32_t>;

uint32_t CreerCoursGenant(TConseilsEtRencontresEssai& AEssai, uint32_t ASession, uint32_t ACours,
                          TypePrioriteCoursGenant APriorite) {
  TypeCoursGenantSession genant;
  AEssai.CoursGenants->InitialiserArticle(genant);
  genant.NumeroSession = ASession;
  genant.NumeroCours = ACours;
  genant.Priorite = APriorite;
  return AEssai.CoursGenants->Creer(genant);
}

}  // namespace

TEST(TableTrv_CoursGenantSession, PrioritesEtListes) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSession(u"S1");
  const uint32_t s2 = essai.CreerSession(u"S2");
  const uint32_t c1 = essai.CreerCours();
  const uint32_t c2 = essai.CreerCours();
  const uint32_t c3 = essai.CreerCours();
  const uint32_t a = CreerCoursGenant(essai, s1, c2, pcgNonObligatoire);
  const uint32_t b = CreerCoursGenant(essai, s1, c3, pcgObligatoire);
  const uint32_t c = CreerCoursGenant(essai, s1, c1, pcgNonObligatoire);
  const uint32_t d = CreerCoursGenant(essai, s2, c1, pcgAnnule);
  EXPECT_THROW(CreerCoursGenant(essai, s1, c1, pcgObligatoire), EExceptionCreationImpossible);
  EXPECT_THROW(CreerCoursGenant(essai, s1, 0, pcgObligatoire), EExceptionReferencementInvalide);

  EXPECT_EQ(essai.CoursGenants->PrioriteCoursGenant(c3, s1), pcgObligatoire);
  EXPECT_EQ(essai.CoursGenants->PrioriteCoursGenant(c2, s1), pcgNonObligatoire);
  EXPECT_EQ(essai.CoursGenants->PrioriteCoursGenant(c2, s2), pcgAnnule);
  EXPECT_EQ(essai.CoursGenants->PrioriteCoursGenant(999, 999), pcgAnnule);
  EXPECT_EQ(essai.CoursGenants->NumeroCoursGenant(s1, c1), c);
  EXPECT_EQ(essai.CoursGenants->NumeroCoursGenant(s2, c2), 0u);
  EXPECT_EQ(Vecteur(essai.CoursGenants->NumerosCoursGenantsDeCours(c1)), (V{c, d}));
  // By priority, then course.
  EXPECT_EQ(Vecteur(essai.CoursGenants->NumerosCoursGenantsDeSession(s1)), (V{b, c, a}));
  EXPECT_THROW(essai.Cours.Cours->Supprimer(c1), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_CoursGenantSession, CoursPouvantGener) {
  TConseilsEtRencontresEssai essai;
  const uint32_t normal = essai.CreerCours();
  const uint32_t conseil = essai.CreerCours([](TypeCours& ACours) { ACours.StatutCours = ConseilDeClasse; });
  const uint32_t pere = essai.CreerCours([](TypeCours& ACours) { ACours.Parente = CoursPere; });
  const uint32_t fils = essai.CreerCours([](TypeCours& ACours) { ACours.Parente = CoursFils; });
  const uint32_t remplacement =
      essai.CreerCours([](TypeCours& ACours) { ACours.StatutCours = EnseignementRemplacement; });
  const uint32_t annule = essai.CreerCours([](TypeCours& ACours) { ACours.StatutCours = EnseignementAnnule; });
  const uint32_t permanence =
      essai.CreerCours([](TypeCours& ACours) { ACours.StatutCours = EnseignementPermanence; });
  (void)conseil;
  (void)pere;
  EXPECT_EQ(Vecteur(essai.CoursGenants->NumerosCoursPouvantGener()),
            (V{normal, fils, remplacement, annule, permanence}));
}

}  // namespace TableTrv_CoursGenantSessionTest
