#include <gtest/gtest.h>

#include <string>

#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_ParametresLibelle.h"
#include "domain/ServiceTrv_SequenceAbsence.h"
#include "domain/VlmGlobaleGrilleAbsence.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesVieScolaireEssai.h"
#include "platform/Conversions.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"

namespace ServiceTrv_SequenceAbsenceTest {

// Ten places a day, five in the morning, labels from 08:00.
void GrilleDeDixPlaces(TBaseCouranteEssai& ABase) {
  TParametresGrille& grille = *ABase->ParametresGrille();
  grille.SetPlacesParSequence(2);
  grille.SetSequencesParJour(5);
  grille.SetPlaceDemiJourneeAbsence(5);
  ABase->ParametresLibelle()->InitialiserLibellesHeures(EncodeTime(8, 0, 0, 0));
}

uint32_t Sequence(TBaseCouranteEssai& ABase, const char16_t* ACode, TypeGenreSequence AGenre, int AHeureDebut,
                  int AMinuteDebut, int AHeureFin, int AMinuteFin) {
  TypeSequenceAbsence sequence{};
  sequence.CodeSequence = ACode;
  sequence.GenreSequence = AGenre;
  sequence.HeureDebutSequence = EncodeTime(AHeureDebut, AMinuteDebut, 0, 0);
  sequence.HeureFinSequence = EncodeTime(AHeureFin, AMinuteFin, 0, 0);
  sequence.ChaineHeureDebut = FormatDateTime(u"hh:nn", sequence.HeureDebutSequence);
  sequence.ChaineHeureFin = FormatDateTime(u"hh:nn", sequence.HeureFinSequence);
  return CreerLigne(*ABase->XiSequenceAbsence(), sequence);
}

TEST(ServiceTrv_SequenceAbsence, SequencesParDefaut) {
  TBaseCouranteEssai base(0);
  GrilleDeDixPlaces(base);
  TServicesVieScolaireEssai services(base.Base);
  Sequence(base, u"ancienne", SeqNuit, 22, 0, 23, 0);
  ServiceTrv_SequenceAbsence::CreerSequencesParDefaut();
  const std::vector<std::string> appels = services.Appels();
  ASSERT_EQ(appels.size(), 11u);
  EXPECT_EQ(appels[0], "SequenceAbsence.SupprimerToutes 1");
  const TParametresLibelle& libelles = *base->ParametresLibelle();
  for (uint32_t place = 0; place < 10; ++place)
    EXPECT_EQ(appels[place + 1], "SequenceAbsence.Creer " + std::to_string(place + 1) + " " +
                                     VersUtf8(libelles.GetStrLibelleHoraire(H_Debut, place)) + " " +
                                     VersUtf8(libelles.GetStrLibelleHoraire(H_Fin, place)) + " " +
                                     (place < 5 ? "0" : "2"));
  EXPECT_EQ(base->XiSequenceAbsence()->NbArticles(), 10u);
  // The last one created is current.
  TypeSequenceAbsence courante;
  ASSERT_TRUE(OutilsCurseur::LireCourant(base->XiSequenceAbsence(), courante));
  EXPECT_EQ(VersUtf8(courante.CodeSequence), "10");
}

TEST(ServiceTrv_SequenceAbsence, DureesEtBornes) {
  TBaseCouranteEssai base(0);
  EXPECT_EQ(ServiceTrv_SequenceAbsence::DureeSequencesMatin(), 0);
  EXPECT_EQ(ServiceTrv_SequenceAbsence::HeureDebutMatin(), 0);
  Sequence(base, u"M1", SeqMatin, 8, 0, 9, 0);
  Sequence(base, u"M2", SeqMatin, 8, 30, 10, 0);
  Sequence(base, u"M3", SeqMatin, 9, 15, 9, 45);
  Sequence(base, u"S1", SeqSoir, 14, 0, 15, 0);
  Sequence(base, u"S2", SeqSoir, 16, 0, 17, 30);
  EXPECT_NEAR(ServiceTrv_SequenceAbsence::DureeSequencesMatin(), 1.0 / 12, 1e-9);
  EXPECT_NEAR(ServiceTrv_SequenceAbsence::DureeSequencesSoir(), 2.5 / 24, 1e-9);
  EXPECT_NEAR(ServiceTrv_SequenceAbsence::HeureDebutMatin(), 8.0 / 24, 1e-9);
  EXPECT_NEAR(ServiceTrv_SequenceAbsence::HeureFinMatin(), 9.75 / 24, 1e-9);
  EXPECT_NEAR(ServiceTrv_SequenceAbsence::HeureDebutSoir(), 14.0 / 24, 1e-9);
  EXPECT_NEAR(ServiceTrv_SequenceAbsence::HeureFinSoir(), 17.5 / 24, 1e-9);
  EXPECT_EQ(ServiceTrv_SequenceAbsence::GenreSequenceDeLHeure(true, EncodeTime(14, 0, 0, 0)), SeqSoir);
  EXPECT_EQ(ServiceTrv_SequenceAbsence::GenreSequenceDeLHeure(true, EncodeTime(8, 10, 0, 0)), SeqMatin);
  EXPECT_EQ(ServiceTrv_SequenceAbsence::GenreSequenceDeLHeure(false, EncodeTime(15, 0, 0, 0)), SeqSoir);
}

TEST(ServiceTrv_SequenceAbsence, DemiJourneeTravaillee) {
  TBaseCouranteEssai base(0);
  base->ParametresGrille()->SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));
  const TDateTime mercredi = EncodeDate(2026, 3, 11);
  EXPECT_TRUE(ServiceTrv_SequenceAbsence::DemiJourneeTravaillee(false, mercredi));
  EXPECT_FALSE(ServiceTrv_SequenceAbsence::DemiJourneeTravaillee(true, mercredi));
  EXPECT_TRUE(ServiceTrv_SequenceAbsence::DemiJourneeTravaillee(true, mercredi + 1));
  EXPECT_FALSE(ServiceTrv_SequenceAbsence::DemiJourneeTravaillee(false, EncodeDate(2026, 3, 14)));
  EXPECT_FALSE(ServiceTrv_SequenceAbsence::DemiJourneeTravaillee(false, EncodeDate(2026, 8, 3)));
}

TEST(ServiceTrv_ParametresLibelle, LaPlaceApresLaDerniere) {
  TBaseCouranteEssai base(0);
  GrilleDeDixPlaces(base);
  TParametresLibelle& libelles = *base->ParametresLibelle();
  for (uint32_t place = 0; place <= 10; ++place)
    for (const TypePositionPlage position : {H_Debut, H_Fin})
      for (const TypeSortie sortie : {TypeSortie::Ecran, TypeSortie::Imprimante})
        libelles.SetAfficherHeureLibelleHoraire(position, place, sortie, false);
  libelles.SetAfficherHeureLibelleHoraire(H_Fin, 9, TypeSortie::Imprimante, true);
  libelles.SetAfficherHeureLibelleHoraire(H_Debut, 10, TypeSortie::Ecran, true);
  libelles.SetAfficherHeureLibelleHoraire(H_Debut, 3, TypeSortie::Ecran, true);
  EXPECT_TRUE(ServiceTrv_ParametresLibelle::AfficherHeureLibelle(10, true));
  EXPECT_FALSE(ServiceTrv_ParametresLibelle::AfficherHeureLibelle(10, false));
  EXPECT_TRUE(ServiceTrv_ParametresLibelle::AfficherHeureLibelle(3, false));
  EXPECT_FALSE(ServiceTrv_ParametresLibelle::AfficherHeureLibelle(3, true));
}

TEST(VlmGlobaleGrilleAbsence, DernierJourOuvreAvant) {
  TBaseCouranteEssai base(0);
  TypeJourFerie ferie{};
  ferie.DateDebut = ferie.DateFin = EncodeDate(2026, 3, 14);
  ferie.Libelle = u"Samedi férié";
  CreerLigne(*base->XiJourFerie(), ferie);
  const struct {
    TDateTime Date;
    TDateTime Attendu;
  } cas[] = {
      {EncodeDate(2026, 3, 16), EncodeDate(2026, 3, 13)},  // Monday after a holiday Saturday
      {EncodeDate(2026, 3, 12), EncodeDate(2026, 3, 11)},
      {EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 1)},  // the year's first day
      {EncodeDate(2025, 9, 2), EncodeDate(2025, 9, 1)},
      {EncodeDate(2025, 8, 20), EncodeDate(2025, 8, 20)},
  };
  for (const auto& c : cas)
    EXPECT_EQ(VlmGlobaleGrilleAbsence::DernierJourOuvreAvant(c.Date), c.Attendu) << VersUtf8(DateToStr(c.Date));
  // 0 stands for today (2025-10-15, a Wednesday).
  EXPECT_EQ(VlmGlobaleGrilleAbsence::DernierJourOuvreAvant(0), EncodeDate(2025, 10, 14));
}

TEST(VlmGlobaleGrilleAbsence, ViderLesMemos) {
  VlmGlobaleGrilleAbsence::AllouerSemaine(1, 3);
  VlmGlobaleGrilleAbsence::AllouerSemaine(2, 2);
  VlmGlobaleGrilleAbsence::AllouerSemaine(4, 1);
  (*VlmGlobaleGrilleAbsence::GrilleAbsencesDeSemaine(1))[0].TableauAbsences.Ajouter(7);
  VlmGlobaleGrilleAbsence::ViderGrilleAbsences(true);
  EXPECT_TRUE(VlmGlobaleGrilleAbsence::SemaineAllouee(1));
  VlmGlobaleGrilleAbsence::ViderGrilleAbsences(false);
  EXPECT_FALSE(VlmGlobaleGrilleAbsence::SemaineAllouee(1));
  EXPECT_FALSE(VlmGlobaleGrilleAbsence::SemaineAllouee(2));
  // The emptying stops at the first week without memos.
  EXPECT_TRUE(VlmGlobaleGrilleAbsence::SemaineAllouee(4));
  VlmGlobaleGrilleAbsence::AllouerSemaine(1, 1);
  VlmGlobaleGrilleAbsence::AllouerSemaine(2, 1);
  VlmGlobaleGrilleAbsence::AllouerSemaine(3, 1);
  VlmGlobaleGrilleAbsence::ViderGrilleAbsences(false);
  EXPECT_FALSE(VlmGlobaleGrilleAbsence::SemaineAllouee(4));
}

}  // namespace ServiceTrv_SequenceAbsenceTest
