// The unavailabilities of council participants: the reference by kind and
// the lists by participant and by session.
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_IndisponibiliteParticipantConseilTest {

namespace {

using V = std::vector<uint32_t>;

uint32_t CreerIndisponibilite(TConseilsEtRencontresEssai& AEssai, uint32_t ASession, TypeParticipantConseil AGenre,
                              uint32_t AParticipant, uint32_t ADebut, uint32_t AFin) {
  TypeIndisponibiliteParticipantConseil indisponibilite;
  AEssai.IndisponibilitesParticipants->InitialiserArticle(indisponibilite);
  indisponibilite.NumeroSession = ASession;
  indisponibilite.GenreParticipant = AGenre;
  indisponibilite.NumeroParticipant = AParticipant;
  indisponibilite.PlaceDebut = ADebut;
  indisponibilite.PlaceFin = AFin;
  return AEssai.IndisponibilitesParticipants->Creer(indisponibilite);
}

}  // namespace

TEST(TableTrv_IndisponibiliteParticipantConseil, NouvelleIndisponibilite) {
  TConseilsEtRencontresEssai essai;
  TypeIndisponibiliteParticipantConseil indisponibilite;
  indisponibilite.GenreParticipant = PC_Personnel;
  indisponibilite.PlaceFin = 3;
  essai.IndisponibilitesParticipants->InitialiserArticle(indisponibilite);
  EXPECT_EQ(indisponibilite.GenreParticipant, PC_Professeur);
  EXPECT_EQ(indisponibilite.PlaceFin, 0u);
}

TEST(TableTrv_IndisponibiliteParticipantConseil, ListesParParticipantEtSession) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSession(u"S1");
  const uint32_t s2 = essai.CreerSession(u"S2");
  const uint32_t prof = essai.Services.CreerProfesseur(u"Prof");
  const uint32_t parent = essai.CreerResponsable(u"Parent");
  const uint32_t a = CreerIndisponibilite(essai, s1, PC_Professeur, prof, 4, 6);
  const uint32_t b = CreerIndisponibilite(essai, s2, PC_Professeur, prof, 0, 1);
  const uint32_t c = CreerIndisponibilite(essai, s1, PC_Professeur, prof, 0, 2);
  const uint32_t d = CreerIndisponibilite(essai, s1, PC_Responsable, parent, 1, 1);
  EXPECT_THROW(CreerIndisponibilite(essai, s1, PC_Responsable, parent + 10, 1, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerIndisponibilite(essai, s1, PC_Eleve, 0, 1, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerIndisponibilite(essai, 0, PC_Professeur, prof, 1, 1), EExceptionReferencementInvalide);

  const V tout = Vecteur(essai.IndisponibilitesParticipants->GetIndisponibilitesDeParticipant(prof, PC_Professeur));
  EXPECT_EQ(tout, (V{a, b, c}));
  EXPECT_EQ(Vecteur(essai.IndisponibilitesParticipants->NumerosIndisponibilitesDeParticipant(prof, PC_Professeur, 0)),
            tout);
  EXPECT_EQ(
      Vecteur(essai.IndisponibilitesParticipants->NumerosIndisponibilitesDeParticipant(prof, PC_Professeur, s1)),
      (V{a, c}));
  EXPECT_TRUE(
      Vecteur(essai.IndisponibilitesParticipants->NumerosIndisponibilitesDeParticipant(prof, PC_Eleve, 0))
          .empty());
  // By kind, participant, then last place.
  EXPECT_EQ(Vecteur(essai.IndisponibilitesParticipants->NumerosIndisponibilitesDeSession(s1)), (V{c, a, d}));
}

}  // namespace TableTrv_IndisponibiliteParticipantConseilTest
