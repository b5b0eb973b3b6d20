// The unavailable spans of class councils: the council reference, the spans
// of a council by last place and those of a council session.
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_IndisponibiliteConseilTest {

namespace {

using V = std::vector<uint32_t>;

struct TIndisponibilitesEssai : TConseilsEtRencontresEssai {
  uint32_t Conseil(uint32_t ASession) {
    return CreerConseil(ASession, CreerCours([](TypeCours& ACours) { ACours.StatutCours = ConseilDeClasse; }));
  }
  uint32_t Creer(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil indisponibilite;
    IndisponibilitesConseils->InitialiserArticle(indisponibilite);
    indisponibilite.NumeroConseil = AConseil;
    indisponibilite.PlaceDebut = ADebut;
    indisponibilite.PlaceFin = AFin;
    return IndisponibilitesConseils->Creer(indisponibilite);
  }
};

}  // namespace

TEST(TableTrv_IndisponibiliteConseil, PlagesDeConseilEtDeSession) {
  TIndisponibilitesEssai essai;
  const uint32_t s1 = essai.CreerSession(u"S1");
  const uint32_t s2 = essai.CreerSession(u"S2");
  const uint32_t conseil1 = essai.Conseil(s1);
  const uint32_t conseil2 = essai.Conseil(s2);
  const uint32_t conseil3 = essai.Conseil(s1);
  const uint32_t tard = essai.Creer(conseil1, 30, 40);
  const uint32_t autre = essai.Creer(conseil2, 0, 5);
  const uint32_t tot = essai.Creer(conseil1, 2, 8);
  const uint32_t troisieme = essai.Creer(conseil3, 1, 1);
  EXPECT_THROW(essai.Creer(0, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Creer(999, 1, 2), EExceptionReferencementInvalide);
  TCardinalDynArray numeros;
  essai.IndisponibilitesConseils->NumerosIndisponibilitesDeConseil(conseil1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{tot, tard}));
  essai.IndisponibilitesConseils->NumerosIndisponibilitesDeSessionConseil(s1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{tard, tot, troisieme}));
  essai.IndisponibilitesConseils->NumerosIndisponibilitesDeSessionConseil(s2, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{autre}));
  EXPECT_THROW(essai.Conseils->Supprimer(conseil1), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_IndisponibiliteConseilTest
