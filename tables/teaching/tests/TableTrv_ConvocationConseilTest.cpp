// The convocations to class councils: one president per council, one
// convocation per person and kind, the lists by person, council, kind and
// session, and the reference by kind.
#include "tables/meetings/TableTrv_ConvocationConseil.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_ConvocationConseilTest {

namespace {

using V = std::vector<uint32_t>;

struct TConvocationsEssai : TConseilsEtRencontresEssai {
  TConvocationsEssai() {
    Session1 = CreerSession(u"S1");
    Session2 = CreerSession(u"S2");
    Conseil1 = CreerConseil(Session1, CoursDeConseil());
    Conseil2 = CreerConseil(Session1, CoursDeConseil());
    Conseil3 = CreerConseil(Session2, CoursDeConseil());
    Proviseur = CreerPersonnel(u"Proviseur");
    Adjoint = CreerPersonnel(u"Adjoint");
    Eleve = Services.CreerEleve(u"Eleve");
    Parent = CreerResponsable(u"Parent");
  }
  uint32_t CoursDeConseil() {
    return CreerCours([](TypeCours& ACours) { ACours.StatutCours = ConseilDeClasse; });
  }
  uint32_t Session1, Session2, Conseil1, Conseil2, Conseil3, Proviseur, Adjoint, Eleve, Parent;
};

}  // namespace

TEST(TableTrv_ConvocationConseil, NouvelleConvocation) {
  TConvocationsEssai essai;
  TypeConvocationConseil convocation;
  convocation.GenreConvoque = GCC_Responsable;
  convocation.EstObligatoire = true;
  essai.Convocations->InitialiserArticle(convocation);
  EXPECT_EQ(convocation.GenreConvoque, GCC_President);
  EXPECT_FALSE(convocation.EstObligatoire);
  EXPECT_EQ(convocation.NumeroConseil, 0u);
}

TEST(TableTrv_ConvocationConseil, UnSeulPresidentParConseil) {
  TConvocationsEssai essai;
  EXPECT_NE(essai.CreerConvocation(essai.Conseil1, GCC_President, essai.Proviseur), 0u);
  EXPECT_THROW(essai.CreerConvocation(essai.Conseil1, GCC_President, essai.Adjoint), EExceptionCreationImpossible);
  // Another council may have its own president, the same person included.
  EXPECT_NE(essai.CreerConvocation(essai.Conseil2, GCC_President, essai.Proviseur), 0u);
  // Any number of other staff; the president may also be other staff, but
  // nobody twice with the same kind.
  EXPECT_NE(essai.CreerConvocation(essai.Conseil1, GCC_AutrePersonnel, essai.Adjoint), 0u);
  EXPECT_NE(essai.CreerConvocation(essai.Conseil1, GCC_AutrePersonnel, essai.Proviseur), 0u);
  EXPECT_THROW(essai.CreerConvocation(essai.Conseil1, GCC_AutrePersonnel, essai.Adjoint),
               EExceptionCreationImpossible);
}

TEST(TableTrv_ConvocationConseil, ReferenceParGenre) {
  TConvocationsEssai essai;
  EXPECT_NE(essai.CreerConvocation(essai.Conseil1, GCC_Eleve, essai.Eleve), 0u);
  EXPECT_NE(essai.CreerConvocation(essai.Conseil1, GCC_Responsable, essai.Parent), 0u);
  // The pupil's number names no guardian, nor any staff member beyond the two.
  EXPECT_THROW(essai.CreerConvocation(essai.Conseil1, GCC_Responsable, essai.Parent + 50),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerConvocation(essai.Conseil1, GCC_AutrePersonnel, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerConvocation(essai.Conseil1, GCC_Eleve, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerConvocation(0, GCC_Eleve, essai.Eleve), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Conseils->Supprimer(essai.Conseil1), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_ConvocationConseil, Recherches) {
  TConvocationsEssai essai;
  const uint32_t autre = essai.CreerConvocation(essai.Conseil1, GCC_AutrePersonnel, essai.Adjoint);
  const uint32_t eleve = essai.CreerConvocation(essai.Conseil1, GCC_Eleve, essai.Eleve);
  const uint32_t president = essai.CreerConvocation(essai.Conseil1, GCC_President, essai.Proviseur);
  const uint32_t autreC3 = essai.CreerConvocation(essai.Conseil3, GCC_AutrePersonnel, essai.Adjoint);
  const uint32_t autreC2 = essai.CreerConvocation(essai.Conseil2, GCC_AutrePersonnel, essai.Adjoint);
  const uint32_t parent = essai.CreerConvocation(essai.Conseil1, GCC_Responsable, essai.Parent);

  EXPECT_EQ(essai.Convocations->NumeroConvocation(GCC_President, essai.Proviseur, essai.Conseil1), president);
  EXPECT_EQ(essai.Convocations->NumeroConvocation(GCC_AutrePersonnel, essai.Proviseur, essai.Conseil1), 0u);
  uint32_t numero = 7;
  EXPECT_TRUE(essai.Convocations->ExisteConvocation(GCC_Eleve, essai.Eleve, essai.Conseil1, numero));
  EXPECT_EQ(numero, eleve);
  EXPECT_FALSE(essai.Convocations->ExisteConvocation(GCC_Eleve, essai.Eleve, essai.Conseil2, numero));
  EXPECT_EQ(numero, 0u);

  // By ascending council.
  EXPECT_EQ(Vecteur(essai.Convocations->NumerosConvocationsDe(essai.Adjoint, GCC_AutrePersonnel)),
            (V{autre, autreC2, autreC3}));
  EXPECT_TRUE(Vecteur(essai.Convocations->NumerosConvocationsDe(essai.Adjoint, GCC_President)).empty());
  // The president first, then by kind.
  EXPECT_EQ(Vecteur(essai.Convocations->NumerosConvocationsDeConseil(essai.Conseil1)),
            (V{president, eleve, parent, autre}));
  EXPECT_EQ(Vecteur(essai.Convocations->NumerosConvocationsDeConseilEtGenre(essai.Conseil1, GCC_Eleve)),
            (V{eleve}));
  EXPECT_TRUE(
      Vecteur(essai.Convocations->NumerosConvocationsDeConseilEtGenre(essai.Conseil2, GCC_Eleve)).empty());
  EXPECT_EQ(Vecteur(essai.Convocations->NumerosConvocationsDansSession(essai.Session1, essai.Adjoint,
                                                                           GCC_AutrePersonnel)),
            (V{autre, autreC2}));
  EXPECT_EQ(Vecteur(essai.Convocations->NumerosConvocationsDansSession(essai.Session2, essai.Adjoint,
                                                                           GCC_AutrePersonnel)),
            (V{autreC3}));
  // Convoked only to councils of another session.
  EXPECT_TRUE(Vecteur(essai.Convocations->NumerosConvocationsDansSession(essai.Session2, essai.Eleve, GCC_Eleve))
                  .empty());
}

}  // namespace TableTrv_ConvocationConseilTest
