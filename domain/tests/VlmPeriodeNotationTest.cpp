#include "domain/VlmPeriodeNotation.h"

#include <gtest/gtest.h>

#include <barrier>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "domain/ServiceTrv_Bulletin.h"
#include "domain/ServiceTrv_CoefficientGeneral.h"
#include "domain/ServiceTrv_Devoir.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/tests/DeclarationsEssai.h"
#include "domain/tests/NotesEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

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

// Threads computing at once, each with its own selection, saves and stored
// choices: a thread starts from the default selection without saves or
// choices, its guard restores its own state, and the main thread's stays.
TEST(PeriodeNotationSurFils, ChaqueFilASaSelectionSesSauvegardesEtSesChoix) {
  Selection() = TypeSelectionNotation{};
  Selection().ChoixNotationSelection = TypeChoixNotation::AnneeComplete;
  Selection().NumeroPeriodeSelection = 7;
  SetChoixParNotation(TypeGenreNotation::Trimestrielle, 3);
  SauverSelection();
  constexpr int kFils = 4;
  struct Vu {
    bool DepartParDefaut = false;
    uint32_t Periode = 0;
    uint32_t Choix = 0;
    int32_t Profondeur = -1;
  };
  std::barrier ensemble(kFils);
  std::vector<Vu> pendant(kFils), apres(kFils);
  std::vector<std::thread> fils;
  for (int i = 0; i < kFils; ++i) {
    fils.emplace_back([&, i] {
      const uint32_t n = static_cast<uint32_t>(i);
      pendant[i].DepartParDefaut = Selection().ChoixNotationSelection == TypeChoixNotation::TousLesDevoirs &&
                                   Selection().NumeroPeriodeSelection == 0 && ProfondeurSauvegardes() == 0 &&
                                   ChoixParNotation(TypeGenreNotation::Trimestrielle) == 0;
      Selection().ChoixNotationSelection = TypeChoixNotation::ParPeriode;
      Selection().NumeroPeriodeSelection = 100 + n;
      SetChoixParNotation(TypeGenreNotation::Trimestrielle, 10 + n);
      {
        const TGardeSelection garde(true);
        Selection().NumeroPeriodeSelection = 200 + n;
        SetChoixParNotation(TypeGenreNotation::Trimestrielle, 20 + n);
        // Every thread has changed its selection before any reads it back.
        ensemble.arrive_and_wait();
        pendant[i].Periode = Selection().NumeroPeriodeSelection;
        pendant[i].Choix = ChoixParNotation(TypeGenreNotation::Trimestrielle);
        pendant[i].Profondeur = ProfondeurSauvegardes();
        ensemble.arrive_and_wait();
      }
      ensemble.arrive_and_wait();
      apres[i].Periode = Selection().NumeroPeriodeSelection;
      apres[i].Choix = ChoixParNotation(TypeGenreNotation::Trimestrielle);
      apres[i].Profondeur = ProfondeurSauvegardes();
    });
  }
  for (std::thread& f : fils) f.join();
  for (int i = 0; i < kFils; ++i) {
    const uint32_t n = static_cast<uint32_t>(i);
    EXPECT_TRUE(pendant[i].DepartParDefaut) << i;
    EXPECT_EQ(pendant[i].Periode, 200 + n) << i;
    EXPECT_EQ(pendant[i].Choix, 20 + n) << i;
    EXPECT_EQ(pendant[i].Profondeur, 1) << i;
    EXPECT_EQ(apres[i].Periode, 100 + n) << i;
    EXPECT_EQ(apres[i].Choix, 10 + n) << i;
    EXPECT_EQ(apres[i].Profondeur, 0) << i;
  }
  EXPECT_EQ(Selection().ChoixNotationSelection, TypeChoixNotation::AnneeComplete);
  EXPECT_EQ(Selection().NumeroPeriodeSelection, 7u);
  EXPECT_EQ(ChoixParNotation(TypeGenreNotation::Trimestrielle), 3u);
  EXPECT_EQ(ProfondeurSauvegardes(), 1);
  RestaurerSelection();
  Selection() = TypeSelectionNotation{};
  SetChoixParNotation(TypeGenreNotation::Trimestrielle, 0);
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

// The period test alone, whatever the class: never false where DevoirRetenu
// is true.
TEST_F(PeriodeNotation, UnDevoirDansLaPeriodeRetenueParUnDeSesLiens) {
  const uint32_t service = N.Base.Service(GS_Matiere, N.Maths, N.C6A, 0, N.P1, 0);
  const uint32_t devoir = N.Devoir(service, EncodeDate(2025, 10, 10), N.T1);
  TypeDevoir record;
  N.Base->XiDevoir()->LireArticle(devoir, record);
  const struct {
    TypeChoixNotation Choix;
    uint32_t Periode;
    bool Attendu;
  } cas[] = {{TypeChoixNotation::NotationParDefaut, N.T1, true},
             {TypeChoixNotation::NotationParDefaut, N.T2, false},
             {TypeChoixNotation::ParPeriode, N.T1, true},
             {TypeChoixNotation::ParPeriode, N.T3, false},
             {TypeChoixNotation::TousLesDevoirs, 0, true}};
  for (const auto& c : cas) {
    SelectionnerPeriode(c.Choix, c.Periode);
    EXPECT_EQ(DevoirDansLaPeriodeRetenue(devoir, record), c.Attendu) << static_cast<int>(c.Choix) << " " << c.Periode;
    uint32_t autreClasse = N.C5B;
    EXPECT_FALSE(DevoirRetenu(devoir, &autreClasse, EncodeDate(2025, 10, 10)));
    if (!c.Attendu) {
      EXPECT_FALSE(DevoirRetenu(devoir, nullptr, EncodeDate(2025, 10, 10)));
    }
  }
  // An assignment without a link is in no period.
  EXPECT_FALSE(DevoirDansLaPeriodeRetenue(devoir + 1000, record));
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

// ---------------------------------------------------------------- whole-base cursors, display, lookups

TEST_F(PeriodeNotation, LesCurseursDeToutesLesTablesSauvesPuisRestaures) {
  N.Base->XiEleve()->GestionCourant()->Acceder(N.B);
  N.Base->XiClasse()->GestionCourant()->Acceder(N.C6A);
  ServiceTrv_RelationPeriodeNotationService::SauverTousLesCurseurs();
  N.Base->XiEleve()->GestionCourant()->Acceder(N.E);
  N.Base->XiClasse()->GestionCourant()->Acceder(N.C5B);
  N.Base->XiPeriodeNotation()->GestionCourant()->Acceder(N.T3);
  ServiceTrv_RelationPeriodeNotationService::RestaurerTousLesCurseurs();
  EXPECT_EQ(N.Base->XiEleve()->GestionCourant()->NumeroArticleCourant(), N.B);
  EXPECT_EQ(N.Base->XiClasse()->GestionCourant()->NumeroArticleCourant(), N.C6A);
  EXPECT_EQ(N.Base->XiPeriodeNotation()->GestionCourant()->NumeroArticleCourant(), 0u);
  EXPECT_EQ(N.Base->XiEleve()->GestionCourant()->NbSauvegardes(), 0);
}

TEST_F(PeriodeNotation, DureeEnMinutesEtPeriodeParLibelleDansUneBase) {
  EXPECT_EQ(VersUtf8(StrDureeEnMinutes(90)), "1h30");
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(static_cast<uint32_t>(N.Base.Numero), u"Trimestre 2"), N.T2);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(static_cast<uint32_t>(N.Base.Numero), u"Trimestre 9"), 0u);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(999u, u"Trimestre 2"), 0u);
}

TEST_F(PeriodeNotation, LaPeriodeDUnGroupeSelonLesNiveauxDeSesClasses) {
  TypePeriodeNotation brevet{};
  brevet.OrigineCreation = OCPN_Expl_BrevetBlanc;
  brevet.Libelle = u"Brevet blanc";
  const uint32_t blanc = CreerLigne(*N.Base->XiPeriodeNotation(), brevet);
  const uint32_t sixieme = N.Base.Niveau(u"6EME");
  const uint32_t cinquieme = N.Base.Niveau(u"5EME");
  for (auto [c, n] : {std::pair{N.C6A, sixieme}, std::pair{N.C5B, cinquieme}}) {
    TypeClasse classe;
    N.Base->XiClasse()->LireArticle(c, classe);
    classe.NumeroNiveau = n;
    N.Base->XiClasse()->ModifierArticle(c, classe);
  }
  SelectionnerPeriode(TypeChoixNotation::AnneeComplete, 0);
  using ServiceTrv_RelationPeriodeNotationClasse::PeriodeDuGroupeParRang;
  TXiGroupe& groupes = *N.Base->XiGroupe();
  const int32_t rang = groupes.FIndexNomVIRAMEL->RangDeNumero(N.Latin);
  ASSERT_GT(rang, 0);
  // The Latin group spans 6A and 5B: no level restricted, both, then one.
  EXPECT_EQ(PeriodeDuGroupeParRang(blanc, rang), 1u);
  EXPECT_EQ(groupes.GestionCourant()->NumeroArticleCourant(), N.Latin);
  TypeRelationNiveauPeriodeNotation lien{};
  lien.NumeroPeriodeNotation = blanc;
  lien.NumeroNiveau = sixieme;
  CreerLigne(*N.Base->XiRelationNiveauPeriodeNotation(), lien);
  EXPECT_EQ(PeriodeDuGroupeParRang(blanc, rang), 0x7FFFu);
  lien.NumeroNiveau = cinquieme;
  CreerLigne(*N.Base->XiRelationNiveauPeriodeNotation(), lien);
  EXPECT_EQ(PeriodeDuGroupeParRang(blanc, rang), 0u);
  // A predefined period or a rank without group.
  EXPECT_EQ(PeriodeDuGroupeParRang(N.T1, rang), 0u);
  EXPECT_EQ(PeriodeDuGroupeParRang(blanc, 999), 0u);
}

TEST_F(PeriodeNotation, LaSousMatiereDUnSousServiceRameneeSousLaMatiereDeSonPere) {
  TypeSousMatiere ancienne{};
  ancienne.NumeroMatiereMere = N.Maths;
  ancienne.Libelle = u"ORAL";
  const uint32_t oral = CreerLigne(*N.Base->XiSousMatiere(), ancienne);
  const uint32_t francais = N.Base.Service(GS_Matiere, N.Francais, N.C6A, 0, N.P1, 0);
  const uint32_t sous = N.Base.Service(GS_SousMatiere, oral, N.C6A, 0, N.P1, francais);
  using ServiceTrv_RelationPeriodeNotationService::ReaffecterSousMatiereDuService;
  // "ORAL" does not exist under FRANCAIS: it is created, then the service
  // moved onto it.
  EXPECT_TRUE(ReaffecterSousMatiereDuService(N.Base.Base, sous));
  const uint32_t nouvelle = N.Base->XiSousMatiere()->NumeroSousMatiere(N.Francais, u"ORAL", false);
  ASSERT_NE(nouvelle, 0u);
  EXPECT_EQ(N.Appels, (std::vector<std::string>{"SousMatiere.Creer " + std::to_string(N.Francais) + " ORAL",
                                                "Service.ModifierMatiere " + std::to_string(sous) + " 0 " +
                                                    std::to_string(nouvelle)}));
  // An absent service, a subject service and a sub-subject service already
  // under its parent's subject change nothing; a refused move answers False.
  N.Appels.clear();
  EXPECT_TRUE(ReaffecterSousMatiereDuService(N.Base.Base, 999));
  EXPECT_TRUE(ReaffecterSousMatiereDuService(N.Base.Base, francais));
  const uint32_t enPlace = N.Base.Service(GS_SousMatiere, nouvelle, N.C6A, 0, N.P1, francais);
  EXPECT_TRUE(ReaffecterSousMatiereDuService(N.Base.Base, enPlace));
  EXPECT_TRUE(N.Appels.empty());
  const uint32_t autre = N.Base.Service(GS_SousMatiere, oral, N.C6A, 0, N.P1, francais);
  N.Refus.push_back("Service.ModifierMatiere");
  EXPECT_FALSE(ReaffecterSousMatiereDuService(N.Base.Base, autre));
}

TEST_F(PeriodeNotation, LeTitreDuSecourismeConvertiPourLesBasesAnciennes) {
  const Chaine ancien = u"Titulaire de l'Attestation de Formation aux Premiers Secours";
  const auto bulletin = [&](const Chaine& ATitre) {
    TypeBulletin b{};
    b.Nom = ATitre;
    b.AFPS.IntituleBulletin = ATitre;
    return CreerLigne(*N.Base->XiBulletin(), b);
  };
  const uint32_t ancienTitre = bulletin(ancien);
  const uint32_t personnalise = bulletin(u"Secourisme du collège");
  const auto titre = [&](uint32_t ANumero) {
    TypeBulletin b;
    N.Base->XiBulletin()->LireArticle(ANumero, b);
    return VersUtf8(b.AFPS.IntituleBulletin);
  };
  // A base of 10.0.0.8 is left alone.
  ServiceTrv_Bulletin::ConvertirIntitulesAFPS(Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 8}));
  EXPECT_EQ(titre(ancienTitre), VersUtf8(ancien));
  ServiceTrv_Bulletin::ConvertirIntitulesAFPS(Type_ProduitMorvaneKelsa::CreerVersion({10, 0, 0, 7}));
  EXPECT_EQ(titre(ancienTitre), VersUtf8(LoadResString(rsBulletinAFPS)));
  EXPECT_EQ(titre(personnalise), "Secourisme du collège");
  EXPECT_EQ(N.Appels, (std::vector<std::string>{"Bulletin.Modifier " + std::to_string(ancienTitre)}));
  // The wrapper answers False when the call raises.
  TypeBulletin b;
  N.Base->XiBulletin()->LireArticle(personnalise, b);
  N.Refus.push_back("Bulletin.Modifier");
  EXPECT_FALSE(ServiceTrv_Bulletin::ModifierBulletin(personnalise, b));
}

TEST_F(PeriodeNotation, LaRelationDUnExamenEtDUneMetaMatiere) {
  TypeRelationExamenScolaireMetaMatiere lien{};
  lien.NumeroExamenScolaire = 1;
  lien.NumeroMetaMatiere = 2;
  // The references are not checked by the bare table write.
  const uint32_t numero = CreerLigne(*N.Base->XiRelationExamenScolaireMetaMatiere(), lien);
  EXPECT_EQ(TRelationExamenScolaireMetaMatiere::GetNumero(2, 1), numero);
  EXPECT_EQ(TRelationExamenScolaireMetaMatiere::GetNumero(1, 2), 0u);
  EXPECT_EQ(TRelationExamenScolaireMetaMatiere::GetNumero(0, 1), 0u);
}

// ---------------------------------------------------------------- interfaces of the marks

TEST(DeclarationsNotes, GuidEtOperationsDansLOrdre) {
  using DeclarationsEssai::Declaration;
  static const DeclarationsEssai::TAttendu attendus[] = {
      {"IServiceRelationPeriodeNotationService", "{D730A6B9-2D9C-4518-9E06-EC304C4EE019}",
       "CreerSurModele, Creer, Modifier, ModifierPeriodeActive, ModifierMoyenneParSousMatiere, "
       "ModifierRefBulletinSurLaClasse, ModifierAvecBonus, ModifierUniquementNotesSupA10, ModifierCoefficientService, "
       "ModifierCoefficientNoteHaute, ModifierCoefficientNoteBasse, ModifierArrondi, ModifierArrondiMoyClasseGroupe, "
       "InverserActivitePeriode, ModifierNombreECTS, Supprimer, SupprimerTableau"},
      {"IServiceRelationNiveauPeriodeNotation", "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}",
       "CreerSurModele, Creer, Supprimer"},
      {"IServiceBulletin", "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}",
       "CreerSurModele, Creer, Modifier, ModifierNom, ModifierNumeroEntete, Supprimer, SupprimerTableau"},
      {"IServiceCoefficientGeneral", "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}",
       "Creer, Modifier, ModifierValeurCoefficient, Supprimer"},
      {"IServiceDevoir", "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}",
       "CreerSurModele, CreerSimple, Creer, Modifier, ModifierService, ModifierDate, ModifierDatePublication, "
       "ModifierCoefficient, ModifierCommentaire, ModifierBareme, ModifierRamenerSur20, ModifierModificationClient, "
       "ModifierFaculatif, ModifierFacultatifTableau, ModifierVerrouillage, ModifierVerrouillageTableau, "
       "ModifierPeriode, ModifierPeriodeTableau, ModifierParametrage, CalculerMoyenneEtEcartType, Supprimer, "
       "SupprimerTableau"},
      {"IServiceRelationDevoirService", "{2940CD4B-9DC1-45DF-B37B-25447570EB90}",
       "AffecterDevoirAuService, Modifier, ModifierPeriodePrincipale, ModifierPeriodeSecondaire, ModifierService, "
       "ModifierPeriodesDuDevoirNumeroPourTableau, Detruire, Supprimer, SupprimerTableau"},
  };
  const std::vector<DeclarationsEssai::TDeclaration> declarations = {
      Declaration<IServiceRelationPeriodeNotationService,
                  ServiceTrv_RelationPeriodeNotationService::ServiceRelationPeriodeNotationService>(
          "IServiceRelationPeriodeNotationService"),
      Declaration<IServiceRelationNiveauPeriodeNotation,
                  ServiceTrv_RelationNiveauPeriodeNotation::ServiceRelationNiveauPeriodeNotation>(
          "IServiceRelationNiveauPeriodeNotation"),
      Declaration<IServiceBulletin, ServiceTrv_Bulletin::ServiceBulletin>("IServiceBulletin"),
      Declaration<IServiceCoefficientGeneral, ServiceTrv_CoefficientGeneral::ServiceCoefficientGeneral>(
          "IServiceCoefficientGeneral"),
      Declaration<IServiceDevoir, ServiceTrv_Devoir::ServiceDevoir>("IServiceDevoir"),
      Declaration<IServiceRelationDevoirService, ServiceTrv_RelationDevoirService::ServiceRelationDevoirService>(
          "IServiceRelationDevoirService"),
  };
  DeclarationsEssai::VerifierDeclarations(declarations, attendus, std::size(attendus));
  DeclarationsEssai::VerifierGettersSansService(declarations);
}

}  // namespace VlmPeriodeNotationTest
