// The class councils: defaults, one council per course, the councils of a
// session (selected first) and the references to the course and session.
#include "tables/meetings/TableTrv_ConseilDeClasse.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_ConseilDeClasseTest {

namespace {

using V = std::vector<uint32_t>;

uint32_t CoursDeConseil(TConseilsEtRencontresEssai& AEssai) {
  return AEssai.CreerCours([](TypeCours& ACours) { ACours.StatutCours = ConseilDeClasse; });
}

}  // namespace

TEST(TableTrv_ConseilDeClasse, NouveauConseil) {
  TConseilsEtRencontresEssai essai;
  TypeConseilDeClasse conseil;
  conseil.NumeroSession = 5;
  conseil.ClotureNotes = 3;
  essai.Conseils->InitialiserArticle(conseil);
  EXPECT_TRUE(conseil.EstExtrait);
  EXPECT_EQ(conseil.CouleurConseil, static_cast<int32_t>(0xFF00000Fu));
  EXPECT_EQ(conseil.NumeroSession, 0u);
  EXPECT_EQ(conseil.NumeroCours, 0u);
  EXPECT_EQ(conseil.ClotureNotes, 0.0);
}

TEST(TableTrv_ConseilDeClasse, UnSeulConseilParCours) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSession(u"S1");
  const uint32_t s2 = essai.CreerSession(u"S2");
  const uint32_t cours1 = CoursDeConseil(essai);
  const uint32_t cours2 = CoursDeConseil(essai);
  const uint32_t conseil = essai.CreerConseil(s1, cours1);
  EXPECT_THROW(essai.CreerConseil(s2, cours1), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerConseil(s2, cours2), 0u);
  EXPECT_EQ(essai.Conseils->NumeroConseilDeCours(cours1), conseil);
  EXPECT_EQ(essai.Conseils->NumeroConseilDeCours(CoursDeConseil(essai)), 0u);
  EXPECT_EQ(essai.Conseils->NumeroSessionDeConseil(conseil), s1);
  EXPECT_EQ(essai.Conseils->NumeroSessionDeConseil(999), 0u);
}

TEST(TableTrv_ConseilDeClasse, ConseilsDeSessionExtraitsDAbord) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSession(u"S1");
  const uint32_t s2 = essai.CreerSession(u"S2");
  const uint32_t a = essai.CreerConseil(s1, CoursDeConseil(essai), false);
  const uint32_t b = essai.CreerConseil(s1, CoursDeConseil(essai), true);
  const uint32_t c = essai.CreerConseil(s2, CoursDeConseil(essai), true);
  const uint32_t d = essai.CreerConseil(s1, CoursDeConseil(essai), false);
  const uint32_t e = essai.CreerConseil(s1, CoursDeConseil(essai), true);
  EXPECT_EQ(Vecteur(essai.Conseils->NumerosConseilsDeSession(s1)), (V{b, e, a, d}));
  EXPECT_EQ(Vecteur(essai.Conseils->NumerosConseilsDeSession(s2)), (V{c}));
  EXPECT_TRUE(Vecteur(essai.Conseils->NumerosConseilsDeSession(999)).empty());
}

TEST(TableTrv_ConseilDeClasse, References) {
  TConseilsEtRencontresEssai essai;
  const uint32_t session = essai.CreerSession(u"S1");
  const uint32_t cours = CoursDeConseil(essai);
  EXPECT_THROW(essai.CreerConseil(0, cours), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerConseil(session, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerConseil(session, 999), EExceptionReferencementInvalide);
  const uint32_t conseil = essai.CreerConseil(session, cours);
  EXPECT_THROW(essai.Sessions->Supprimer(session), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Cours.Cours->Supprimer(cours), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Conseils->Supprimer(conseil));
  EXPECT_TRUE(essai.Sessions->Supprimer(session));
}

}  // namespace TableTrv_ConseilDeClasseTest
