#include "domain/VlmPeriodeNotation.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/tests/NotesEssai.h"
#include "foundation/BaseCourante.h"
#include "platform/Conversions.h"
#include "tables/teaching/TableTrv_Bulletin.h"
#include "tables/teaching/TableTrv_Devoir.h"
#include "tables/teaching/TableTrv_RelationDevoirService.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationService.h"
#include "tables/teaching/TableTrv_Service.h"

namespace VlmPeriodeNotationTest {

using namespace VlmPeriodeNotation;

// The selection back to its start state around each test.
class PeriodeNotation : public ::testing::Test {
 protected:
  void SetUp() override { Selection() = TypeSelectionNotation{}; }
  void TearDown() override {
    while (ProfondeurSauvegardes() > 0) RestaurerSelection();
    Selection() = TypeSelectionNotation{};
  }
  TNotesEssai N;
};

TEST_F(PeriodeNotation, LesDatesDesPeriodesPredefiniesSuiventLesFinsOfficielles) {
  struct Cas {
    uint32_t TNotesEssai::*Periode;
    TDateTime Debut;
    TDateTime Fin;
  };
  // Trimester 2 ends the day before its official end; trimester 3 on it.
  const Cas cas[] = {
      {&TNotesEssai::T1, EncodeDate(2025, 9, 1), EncodeDate(2025, 11, 29)},
      {&TNotesEssai::T2, EncodeDate(2025, 11, 30), EncodeDate(2026, 3, 7)},
      {&TNotesEssai::T3, EncodeDate(2026, 3, 8), EncodeDate(2026, 7, 3)},
      {&TNotesEssai::S1, EncodeDate(2025, 9, 1), EncodeDate(2026, 1, 30)},
      {&TNotesEssai::S2, EncodeDate(2026, 1, 31), EncodeDate(2026, 7, 3)},
      {&TNotesEssai::Annee, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3)},
  };
  for (const Cas& c : cas) {
    TypePeriodeNotationCalcul r;
    RemplirDepuisPeriode(N.*c.Periode, r);
    EXPECT_EQ(r.ChoixNotation, TypeChoixNotation::NotationParDefaut);
    EXPECT_EQ(r.NumeroPeriodeNotation, N.*c.Periode);
    EXPECT_EQ(r.DateDebutNotation, c.Debut) << N.*c.Periode;
    EXPECT_EQ(r.DateFinNotation, c.Fin) << N.*c.Periode;
  }
  TypePeriodeNotationCalcul r;
  RemplirDepuisPeriode(0, r);
  EXPECT_EQ(r.ChoixNotation, TypeChoixNotation::AnneeComplete);
  EXPECT_EQ(r.DateFinNotation, EncodeDate(2026, 7, 3));
}

TEST_F(PeriodeNotation, LeChoixEntreDatesPrendLesDatesDeNotationBornesComprises) {
  SelectionnerPeriode(TypeChoixNotation::EntreDates, 0);
  const TypePeriodeNotationCalcul& r = PeriodeNotationCalcul();
  EXPECT_EQ(r.DateDebutNotation, EncodeDate(2025, 10, 1));
  EXPECT_EQ(r.DateFinNotation, EncodeDate(2026, 1, 15));
  TypeDevoir devoir{};
  for (const auto& [date, attendu] : {std::pair{EncodeDate(2025, 10, 1), true}, {EncodeDate(2026, 1, 15), true},
                                      {EncodeDate(2025, 9, 30), false}, {EncodeDate(2026, 1, 16), false}}) {
    devoir.DateDevoir = date;
    EXPECT_EQ(PeriodeRetenueDe(N.T1, false, &devoir, nullptr), attendu) << date;
  }
}

TEST_F(PeriodeNotation, TousLesDevoirsRetientToutesLesPeriodesEtLaisseLesReglagesParDefaut) {
  SelectionnerPeriode(TypeChoixNotation::TousLesDevoirs, 0);
  for (uint32_t p : {N.T1, N.T2, N.T3, N.S1, N.S2, N.Annee}) EXPECT_TRUE(PeriodeRetenue(p, true)) << p;
  EXPECT_FALSE(PeriodeRetenue(0, false));
  const uint32_t service = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  N.ModifierRelationService(N.T1, service, [](TypeRelationPeriodeNotationService& R) { R.CoefficientService = 512; });
  EXPECT_FALSE(ServiceTrv_RelationPeriodeNotationService::AccederRelationSelection(PeriodeNotationCalcul(), service));
}

TEST_F(PeriodeNotation, LaNotationParDefautStricteOuNonSelonLeChoixDuGenre) {
  SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, N.T2);
  EXPECT_TRUE(PeriodeRetenue(N.T2, true));
  EXPECT_FALSE(PeriodeRetenue(N.T1, true));
  // A half-yearly period asked of a quarterly selection.
  EXPECT_FALSE(PeriodeRetenue(N.S2, true));
  SetChoixParNotation(TypeGenreNotation::Semestrielle, 3);
  EXPECT_TRUE(PeriodeRetenue(N.S2, false));
  EXPECT_FALSE(PeriodeRetenue(N.S1, false));
  SetChoixParNotation(TypeGenreNotation::Semestrielle, 2);
  EXPECT_TRUE(PeriodeRetenue(N.S1, false));
  EXPECT_FALSE(PeriodeRetenue(N.S2, false));
}

TEST_F(PeriodeNotation, LaPeriodeDeLaSelectionParGenre) {
  Selection().ChoixNotationSelection = TypeChoixNotation::NotationParDefaut;
  Selection().NumeroPeriodeSelection = N.T2;
  struct Cas {
    TypeGenreNotation Genre;
    uint32_t Choix;
    uint32_t Attendu;
  };
  for (const Cas& c : {Cas{TypeGenreNotation::Trimestrielle, 2, 1}, Cas{TypeGenreNotation::Trimestrielle, 4, 3},
                       Cas{TypeGenreNotation::Semestrielle, 2, 4}, Cas{TypeGenreNotation::Semestrielle, 3, 5},
                       Cas{TypeGenreNotation::Annuelle, 1, 6}, Cas{TypeGenreNotation::Aucun, 2, 0},
                       Cas{TypeGenreNotation::Trimestrielle, 0, 0}}) {
    SetChoixParNotation(c.Genre, c.Choix);
    EXPECT_EQ(NumeroPeriodeDeLaSelection(c.Genre), c.Attendu) << static_cast<int>(c.Genre) << " " << c.Choix;
  }
  Selection().ChoixNotationSelection = TypeChoixNotation::ParPeriode;
  EXPECT_EQ(NumeroPeriodeDeLaSelection(TypeGenreNotation::Semestrielle), N.T2);
  SetChoixParNotation(TypeGenreNotation::Trimestrielle, 3);
  EXPECT_EQ(TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(TypeGenreNotation::Trimestrielle),
            N.T2);
  EXPECT_EQ(TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(N.S2), 3u);
  EXPECT_EQ(TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(N.Annee), 1u);
}

TEST_F(PeriodeNotation, LesSauvegardesSEmpilentEtLaGardeRestaureMemeSurException) {
  SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, N.T1);
  SauverSelection();
  SelectionnerPeriode(TypeChoixNotation::AnneeComplete, N.Annee);
  SauverSelection();
  SelectionnerPeriode(TypeChoixNotation::EntreDates, 0);
  RestaurerSelection();
  EXPECT_EQ(Selection().ChoixNotationSelection, TypeChoixNotation::AnneeComplete);
  RestaurerSelection();
  EXPECT_EQ(Selection().ChoixNotationSelection, TypeChoixNotation::NotationParDefaut);
  EXPECT_EQ(PeriodeNotationCalcul().NumeroPeriodeNotation, N.T1);

  SetChoixParNotation(TypeGenreNotation::Trimestrielle, 2);
  EXPECT_THROW(
      {
        TGardeSelection exterieure(true);
        SelectionnerPeriode(TypeChoixNotation::ParPeriode, N.T3);
        {
          TGardeSelection interieure;
          SelectionnerPeriode(TypeChoixNotation::TousLesDevoirs, 0);
        }
        EXPECT_EQ(Selection().NumeroPeriodeSelection, N.T3);
        SetChoixParNotation(TypeGenreNotation::Trimestrielle, 4);
        throw std::runtime_error("calcul interrompu");
      },
      std::runtime_error);
  EXPECT_EQ(Selection().ChoixNotationSelection, TypeChoixNotation::NotationParDefaut);
  EXPECT_EQ(Selection().NumeroPeriodeSelection, N.T1);
  EXPECT_EQ(ChoixParNotation(TypeGenreNotation::Trimestrielle), 2u);
  EXPECT_EQ(ProfondeurSauvegardes(), 0);
}

TEST_F(PeriodeNotation, UnDevoirRetenuParUnLienDontLaClasseADesEleves) {
  const uint32_t service = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  const uint32_t devoir = N.Devoir(service, EncodeDate(2025, 10, 10), N.T1);
  SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, N.T1);
  EXPECT_TRUE(DevoirRetenu(devoir, nullptr, EncodeDate(2025, 10, 10)));
  uint32_t classe = 0;
  EXPECT_TRUE(DevoirRetenu(devoir, &classe, EncodeDate(2025, 10, 10)));
  classe = N.C5B;
  EXPECT_FALSE(DevoirRetenu(devoir, &classe, EncodeDate(2025, 10, 10)));
  SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, N.T2);
  EXPECT_FALSE(DevoirRetenu(devoir, nullptr, EncodeDate(2025, 10, 10)));
  SelectionnerPeriode(TypeChoixNotation::ParPeriode, N.T1);
  EXPECT_TRUE(DevoirRetenu(devoir, nullptr, EncodeDate(2025, 10, 10)));
}

TEST_F(PeriodeNotation, PeriodesEtLibelles) {
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"Trimestre 2"), N.T2);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(TypeGenreNotation::Trimestrielle, EncodeDate(2025, 11, 30)), N.T1);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(TypeGenreNotation::Trimestrielle, EncodeDate(2025, 12, 1)), N.T2);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(TypeGenreNotation::Semestrielle, EncodeDate(2026, 2, 1)), N.S2);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(TypeGenreNotation::Trimestrielle, EncodeDate(2026, 7, 3)), 0u);
  EXPECT_EQ(TPeriodeNotation::GetPeriodeOfficielle(TypeGenreNotation::Semestrielle, EncodeDate(2025, 9, 2)), 3);
  EXPECT_TRUE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation::Annuelle, 6));
  EXPECT_FALSE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation::Annuelle, 5));
  EXPECT_TRUE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation::Trimestrielle, 7));
  EXPECT_TRUE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(N.S1));
  EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(0));
  EXPECT_EQ(StrHeuresMinutes(EncodeTime(1, 5, 0, 0)), u"1h05");
  EXPECT_EQ(StrHeuresMinutes(EncodeTime(12, 30, 0, 0)), u"12h30");
  EXPECT_EQ(StrHeuresMinutes(EncodeTime(0, 45, 0, 0)), u"45min");
}

TEST_F(PeriodeNotation, LesDatesDUnePeriodePourLaClasseSuiventSesClotures) {
  const uint32_t t1 = N.RelationClasse(N.T1, N.C6A);
  const uint32_t t2 = N.RelationClasse(N.T2, N.C6A);
  TypeRelationPeriodeNotationClasse r;
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(t1, r);
  r.DateClotureVS = EncodeDate(2025, 11, 20);
  N.Base->XiRelationPeriodeNotationClasse()->ModifierArticle(t1, r);
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(t2, r);
  r.DateClotureVS = EncodeDate(2026, 3, 1);
  N.Base->XiRelationPeriodeNotationClasse()->ModifierArticle(t2, r);
  TDateTime debut;
  TDateTime fin;
  TPeriodeNotation::DatesPeriodePourClasse(N.T2, N.C6A, debut, fin);
  EXPECT_EQ(debut, EncodeDate(2025, 11, 21));
  EXPECT_EQ(fin, EncodeDate(2026, 3, 1));
  // A semester of a quarterly class is read as its trimester.
  TPeriodeNotation::DatesPeriodePourClasse(N.S1, N.C6A, debut, fin);
  EXPECT_EQ(debut, EncodeDate(2025, 9, 1));
  EXPECT_EQ(fin, EncodeDate(2025, 11, 20));
}

// ---------------------------------------------------------------- class-period relations

TEST_F(PeriodeNotation, RelationsPeriodeClasseLectures) {
  N.RelationClasse(N.T3, N.C6A, 512);
  EXPECT_EQ(TRelationPeriodeNotationClasse::CoefficientPeriode(N.C6A, N.T3), 512);
  EXPECT_EQ(TRelationPeriodeNotationClasse::CoefficientPeriode(N.C6A, N.T2), 256);
  EXPECT_EQ(TRelationPeriodeNotationClasse::ArrondiPeriode(N.C6A, N.T2), Type_Arrondi::TypeArrondi::PasDArrondi);
  const uint32_t s1 = N.RelationClasse(N.S1, N.C5B);
  TypeRelationPeriodeNotationClasse r;
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(s1, r);
  r.NumeroBulletin = 9;
  N.Base->XiRelationPeriodeNotationClasse()->ModifierArticle(s1, r);
  EXPECT_EQ(TRelationPeriodeNotationClasse::NumeroBulletinDeClasse(N.C5B, N.S1), 9u);
  N.RelationClasse(N.T2, N.C5B);
  EXPECT_EQ(TRelationPeriodeNotationClasse::NumeroBulletinDeClasse(N.C5B, N.T2), 0u);
  EXPECT_EQ(TRelationPeriodeNotationClasse::DateFinOfficielleDuLibelle(u"Trimestre 2"), EncodeDate(2026, 3, 8));
  EXPECT_EQ(TRelationPeriodeNotationClasse::DateFinOfficielleDuLibelle(u"Brevet blanc"), 0);
}

TEST_F(PeriodeNotation, LaReparationDesRelationsPeriodeClasse) {
  // A yearly row with closures, a half-yearly class's relation with a
  // trimester, and closing dates outside the year.
  const uint32_t annuelle = N.Base->XiRelationPeriodeNotationClasse()->NumeroRelation(N.C6A, 0);
  TypeRelationPeriodeNotationClasse r;
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(annuelle, r);
  r.NoteCloturee = true;
  r.AppCloturee = true;
  N.Base->XiRelationPeriodeNotationClasse()->ModifierArticle(annuelle, r);
  const uint32_t t2 = N.RelationClasse(N.T2, N.C5B);
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(t2, r);
  r.NumeroBulletin = 7;
  r.DateClotureVS = EncodeDate(2030, 1, 1);
  N.Base->XiRelationPeriodeNotationClasse()->ModifierArticle(t2, r);
  N.Conversion();
  ServiceTrv_RelationPeriodeNotationClasse::CorrigerRelationsPeriodesClasses();
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(annuelle, r);
  EXPECT_FALSE(r.NoteCloturee);
  EXPECT_FALSE(r.AppCloturee);
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(t2, r);
  EXPECT_EQ(r.NumeroBulletin, N.Base->XiBulletin()->NumeroBulletinParDefaut());
  EXPECT_EQ(r.DateClotureVS, EncodeDate(2026, 3, 8));
}

// ---------------------------------------------------------------- period-service relations

TEST_F(PeriodeNotation, UneNouvelleRelationDUnePeriodeClotureeEstInactive) {
  const uint32_t service = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  const uint32_t t1 = N.RelationClasse(N.T1, N.C6A);
  TypeRelationPeriodeNotationClasse r;
  N.Base->XiRelationPeriodeNotationClasse()->LireArticle(t1, r);
  r.NoteCloturee = true;
  N.Base->XiRelationPeriodeNotationClasse()->ModifierArticle(t1, r);
  EXPECT_TRUE(ServiceTrv_RelationPeriodeNotationService::MettreAJourRelationsDuService(service));
  TXiRelationPeriodeNotationService& relations = *N.Base->XiRelationPeriodeNotationService();
  EXPECT_NE(relations.NumeroRelation(0, service), 0u);
  TypeRelationPeriodeNotationService lu;
  relations.LireArticle(relations.NumeroRelation(N.T1, service), lu);
  EXPECT_FALSE(lu.PeriodeActive);
  relations.LireArticle(relations.NumeroRelation(N.T2, service), lu);
  EXPECT_TRUE(lu.PeriodeActive);
  // A refused creation leaves the period without relation and goes on.
  const uint32_t autre = N.Base.Service(GS_Matiere, N.Francais, N.C6A, 0, N.P1, 0);
  N.Refus = {"PeriodeService.Creer"};
  EXPECT_TRUE(ServiceTrv_RelationPeriodeNotationService::MettreAJourRelationsDuService(autre));
  EXPECT_EQ(relations.NumeroRelation(N.T1, autre), 0u);
}

TEST_F(PeriodeNotation, LeCoefficientDuServiceSurLAnneeDiffereEntreLesTrimestres) {
  const uint32_t service = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  N.ModifierRelationService(N.T1, service, [](TypeRelationPeriodeNotationService& R) { R.CoefficientService = 256; });
  N.ModifierRelationService(N.T2, service, [](TypeRelationPeriodeNotationService& R) { R.CoefficientService = 256; });
  N.ModifierRelationService(N.T3, service, [](TypeRelationPeriodeNotationService& R) { R.CoefficientService = 512; });
  SelectionnerPeriode(TypeChoixNotation::AnneeComplete, 0);
  EXPECT_EQ(ServiceTrv_RelationPeriodeNotationService::CoefficientServiceDeLaSelectionDuService(service), -1);
  SelectionnerPeriode(TypeChoixNotation::NotationParDefaut, N.T3);
  EXPECT_EQ(ServiceTrv_RelationPeriodeNotationService::CoefficientServiceDeLaSelectionDuService(service), 512);
  const uint32_t sans = N.Base.Service(GS_Matiere, N.Francais, N.C6A, 0, N.P1, 0);
  EXPECT_EQ(ServiceTrv_RelationPeriodeNotationService::CoefficientServiceDeLaSelectionDuService(sans), -2);
}

TEST_F(PeriodeNotation, LesCoefficientsIndefinisDeviennentUnApresUneConversion) {
  const uint32_t service = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  N.ModifierRelationService(N.T1, service, [](TypeRelationPeriodeNotationService& R) {
    R.CoefficientNoteHaute = 0xFFFF;
    R.CoefficientNoteBasse = 0xFFFE;
  });
  ServiceTrv_RelationPeriodeNotationService::CorrigerCoefficientsNotesHautesBasses();
  EXPECT_TRUE(N.Appels.empty()) << "sans conversion, rien";
  N.Conversion();
  ServiceTrv_RelationPeriodeNotationService::CorrigerCoefficientsNotesHautesBasses();
  const uint32_t r = N.RelationService(N.T1, service);
  EXPECT_EQ(N.Appels, (std::vector<std::string>{"PeriodeService.ModifierCoefficientNoteHaute " + std::to_string(r) + " 256",
                                                "PeriodeService.ModifierCoefficientNoteBasse " + std::to_string(r) + " 256"}));
}

}  // namespace VlmPeriodeNotationTest
