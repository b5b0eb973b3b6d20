// The availabilities of meeting participants: one row per session and
// participant, the reference by kind, the stored bit map and the lists.
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_DisponibiliteRencontreTest {

namespace {

using V = std::vector<uint32_t>;

uint32_t CreerDisponibilite(TConseilsEtRencontresEssai& AEssai, uint32_t ASession, TypeGenreRencontre AGenre,
                            uint32_t AElement, uint16_t APosition = 0) {
  TypeDisponibiliteRencontre disponibilite;
  AEssai.Disponibilites->InitialiserArticle(disponibilite);
  disponibilite.NumeroSessionRencontre = ASession;
  disponibilite.GenreElement = AGenre;
  disponibilite.NumeroElement = AElement;
  if (APosition != 0)
    disponibilite.Indisponibilites[APosition / 32].Inclure(static_cast<TypeBitSetInterval>(APosition % 32));
  return AEssai.Disponibilites->Creer(disponibilite);
}

}  // namespace

TEST(TableTrv_DisponibiliteRencontre, NouvelleDisponibiliteVide) {
  TConseilsEtRencontresEssai essai;
  TypeDisponibiliteRencontre disponibilite;
  disponibilite.GenreElement = GR_Rencontre;
  disponibilite.Indisponibilites[44] = BitSet{3};
  essai.Disponibilites->InitialiserArticle(disponibilite);
  EXPECT_EQ(disponibilite.GenreElement, GR_Aucun);
  for (const BitSet& mot : disponibilite.Indisponibilites) EXPECT_TRUE(mot.EstVide());
}

TEST(TableTrv_DisponibiliteRencontre, UneLigneParSessionEtParticipant) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSessionRencontre(u"S1");
  const uint32_t s2 = essai.CreerSessionRencontre(u"S2");
  const uint32_t prof = essai.Services.CreerProfesseur(u"Prof");
  const uint32_t a = CreerDisponibilite(essai, s1, GR_Professeur, prof, 1439);
  EXPECT_THROW(CreerDisponibilite(essai, s1, GR_Professeur, prof), EExceptionCreationImpossible);
  const uint32_t b = CreerDisponibilite(essai, s2, GR_Professeur, prof);
  EXPECT_EQ(essai.Disponibilites->NumeroDisponibilite(s1, GR_Professeur, prof), a);
  EXPECT_EQ(essai.Disponibilites->NumeroDisponibilite(s2, GR_Professeur, prof), b);
  EXPECT_EQ(essai.Disponibilites->NumeroDisponibilite(s2, GR_Responsable, prof), 0u);
  // The map is stored as given: position 1439 is bit 31 of word 44.
  TypeDisponibiliteRencontre lue;
  essai.Disponibilites->LireArticle(a, lue);
  EXPECT_TRUE(lue.Indisponibilites[44].Contient(31));
  EXPECT_TRUE(lue.Indisponibilites[0].EstVide());
}

TEST(TableTrv_DisponibiliteRencontre, ReferenceParGenre) {
  TConseilsEtRencontresEssai essai;
  const uint32_t session = essai.CreerSessionRencontre(u"S1");
  const uint32_t parent = essai.CreerResponsable(u"Parent");
  EXPECT_NE(CreerDisponibilite(essai, session, GR_Session, session), 0u);
  EXPECT_NE(CreerDisponibilite(essai, session, GR_Responsable, parent), 0u);
  EXPECT_THROW(CreerDisponibilite(essai, session, GR_Responsable, parent + 5), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerDisponibilite(essai, session, GR_Rencontre, 3), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerDisponibilite(essai, 0, GR_Session, session), EExceptionReferencementInvalide);
  // No table for GR_Aucun: its number is not checked.
  EXPECT_NE(CreerDisponibilite(essai, session, GR_Aucun, 77), 0u);
}

TEST(TableTrv_DisponibiliteRencontre, Listes) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSessionRencontre(u"S1");
  const uint32_t s2 = essai.CreerSessionRencontre(u"S2");
  const uint32_t prof = essai.Services.CreerProfesseur(u"Prof");
  const uint32_t parent = essai.CreerResponsable(u"Parent");
  // The guardian and the teacher have the same number.
  ASSERT_EQ(prof, parent);
  const uint32_t a = CreerDisponibilite(essai, s2, GR_Professeur, prof);
  const uint32_t b = CreerDisponibilite(essai, s2, GR_Responsable, parent);
  const uint32_t c = CreerDisponibilite(essai, s1, GR_Professeur, prof);
  const uint32_t d = CreerDisponibilite(essai, s1, GR_Responsable, parent);
  const uint32_t e = CreerDisponibilite(essai, s1, GR_Session, s1);
  TCardinalDynArray numeros;
  essai.Disponibilites->NumerosDisponibilitesDElement(prof, GR_Professeur, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{c, a}));
  essai.Disponibilites->NumerosDisponibilitesDeSession(s1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{e, c, d}));
  essai.Disponibilites->NumerosDisponibilitesDeResponsable(parent, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{b, d}));
  essai.Disponibilites->NumerosDisponibilitesDeResponsable(parent + 1, numeros);
  EXPECT_TRUE(Vecteur(numeros).empty());
}

}  // namespace TableTrv_DisponibiliteRencontreTest
