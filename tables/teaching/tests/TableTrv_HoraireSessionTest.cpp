// The displayed times of council sessions: defaults, one time per place and
// boundary, and their order.
#include "tables/meetings/TableTrv_HoraireSession.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_HoraireSessionTest {

namespace {

uint32_t CreerHoraire(TConseilsEtRencontresEssai& AEssai, uint32_t ASession, uint32_t APlace,
                      TypePositionPlage APosition) {
  TypeHoraireSession horaire;
  AEssai.Horaires->InitialiserArticle(horaire);
  horaire.NumeroSession = ASession;
  horaire.PlaceDansJour = APlace;
  horaire.PositionPlage = APosition;
  return AEssai.Horaires->Creer(horaire);
}

}  // namespace

TEST(TableTrv_HoraireSession, NouvelHoraireAffichePartout) {
  TConseilsEtRencontresEssai essai;
  TypeHoraireSession horaire;
  horaire.PlaceDansJour = 3;
  essai.Horaires->InitialiserArticle(horaire);
  EXPECT_TRUE(horaire.AffichageHeure[static_cast<uint8_t>(TypeSortie::Ecran)]);
  EXPECT_TRUE(horaire.AffichageHeure[static_cast<uint8_t>(TypeSortie::Imprimante)]);
  EXPECT_EQ(horaire.PlaceDansJour, 0u);
  EXPECT_EQ(horaire.PositionPlage, H_Debut);
  EXPECT_EQ(horaire.Horaire, 0.0);
}

TEST(TableTrv_HoraireSession, HorairesDeSessionParPlaceEtPosition) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSession(u"S1");
  const uint32_t s2 = essai.CreerSession(u"S2");
  const uint32_t finDe1 = CreerHoraire(essai, s1, 1, H_Fin);
  const uint32_t debutDe2 = CreerHoraire(essai, s1, 2, H_Debut);
  const uint32_t debutDe1 = CreerHoraire(essai, s1, 1, H_Debut);
  const uint32_t autre = CreerHoraire(essai, s2, 0, H_Debut);
  EXPECT_THROW(CreerHoraire(essai, s1, 1, H_Fin), EExceptionCreationImpossible);
  EXPECT_THROW(CreerHoraire(essai, 0, 1, H_Fin), EExceptionReferencementInvalide);
  EXPECT_EQ(Vecteur(essai.Horaires->NumerosHorairesDeSession(s1)),
            (std::vector<uint32_t>{debutDe1, finDe1, debutDe2}));
  EXPECT_EQ(Vecteur(essai.Horaires->NumerosHorairesDeSession(s2)), (std::vector<uint32_t>{autre}));
}

}  // namespace TableTrv_HoraireSessionTest
