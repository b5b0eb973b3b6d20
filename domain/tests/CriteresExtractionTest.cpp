// The program-wide default extraction criteria: their values at start and
// their recomputation from a small base (classes with a name, regimes in
// use, birth years, the sets that start with 0, the marking period's dates),
// the cursors left where they were, nothing done while the base is read.
#include <gtest/gtest.h>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/CriteresExtraction.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/tests/DomaineEssai.h"
#include "platform/DateHeure.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace CriteresExtractionTest {

TNetBase* NetBaseZero() { return ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()); }

uint32_t EleveNeLe(TBaseCouranteEssai& B, TDateTime ANaissance, uint32_t ARegime) {
  TypeEleve eleve{};
  eleve.Nom = u"Eleve";
  eleve.InfoNaissance.Date = ANaissance;
  eleve.ScolariteActive.NumeroRegimeEleve = ARegime;
  return CreerLigne(*B->XiEleve(), eleve);
}

uint32_t Regime(TBaseCouranteEssai& B, const char16_t* ACourt, const char16_t* ALong) {
  TypeRegimeEleve regime{};
  regime.LibelleCourt = ACourt;
  regime.LibelleLong = ALong;
  return CreerLigne(*B->XiRegimeEleve(), regime);
}

TEST(CriteresExtraction, ValeursAuDemarrage) {
  CriteresExtraction::InitialiserAuDemarrage();
  const TypeCritereExtractionEleve& eleve = CriteresExtraction::CritereEleve();
  EXPECT_EQ(eleve.ListeClasse.Count(), 0);
  EXPECT_EQ(eleve.ListeOption3.Count(), 0);
  EXPECT_EQ(eleve.Sexe, 3);
  EXPECT_EQ(eleve.ASSRNiveau, 7);
  EXPECT_FALSE(eleve.AvecNaissanceEleve);
  EXPECT_FALSE(eleve.UniquementRedoublant);
  EXPECT_EQ(CriteresExtraction::CritereCourrierEleve().ListeRegime.Count(), 0);
  const TypeCritereExtractionDevoir& devoir = CriteresExtraction::CritereDevoir();
  EXPECT_EQ(devoir.ListeMatiere.Count(), 0);
  EXPECT_TRUE(devoir.AuMoinsUneDeCesRess);
  EXPECT_FALSE(devoir.ToutesCesRessources);
  EXPECT_TRUE(devoir.ToutesLesDates);
  for (const bool b :
       {devoir.EntreLesDates, devoir.Obligatoire, devoir.CommeUneNote, devoir.CommeUnBonus, devoir.Limiter})
    EXPECT_FALSE(b);
}

TEST(CriteresExtraction, RecalculSurLaBase) {
  TBaseCouranteEssai B(0, true);
  CriteresExtraction::InitialiserAuDemarrage();
  const uint32_t classe = B.Classe(u"6A");
  const uint32_t sansNom = B.Classe(u"");
  const uint32_t groupe = B.Groupe(u"Latin");
  const uint32_t niveau = B.Niveau(u"6e");
  const uint32_t regimeUtilise = Regime(B, u"DP", u"Demi-pensionnaire");
  const uint32_t regimeInutile = Regime(B, u"EXT", u"Externe");
  ASSERT_NE(regimeInutile, 0u);
  const uint32_t eleve = EleveNeLe(B, EncodeDate(2012, 4, 2), regimeUtilise);
  EleveNeLe(B, EncodeDate(2009, 12, 31), 0);
  EleveNeLe(B, EncodeDate(2014, 1, 1), regimeUtilise);
  const uint32_t statut = CreerLigneAvec(*B->XiStatutEleve(), &TypeStatutEleve::LibelleCourt, Chaine(u"S"));
  B->XiClasse()->GestionCourant()->Acceder(sansNom);
  B->XiEleve()->GestionCourant()->Acceder(eleve);
  CriteresExtraction::CritereEleve().Sexe = 1;
  CriteresExtraction::CritereCourrierEleve().Nombre = 9;

  CriteresExtraction::RecalculerCriteresElevesEtCourriers();

  const TypeCritereExtractionEleve& e = CriteresExtraction::CritereEleve();
  EXPECT_TRUE(e.ListeClasse.Contient(classe));
  EXPECT_FALSE(e.ListeClasse.Contient(sansNom));
  EXPECT_TRUE(e.ListeGroupe.Contient(groupe));
  EXPECT_TRUE(e.ListeNiveau.Contient(niveau));
  // A pupil without regime adds 0, first; an unused regime is left out.
  ASSERT_EQ(e.ListeRegime.Count(), 2);
  EXPECT_EQ(e.ListeRegime.Element(0), 0u);
  EXPECT_EQ(e.ListeRegime.Element(1), regimeUtilise);
  EXPECT_FALSE(e.ListeRegime.Contient(regimeInutile));
  EXPECT_EQ(e.AnneeFinMax, 2014);
  EXPECT_EQ(e.AnneeFin, 2014);
  EXPECT_EQ(e.AnneeDebutMin, 2009);
  EXPECT_EQ(e.AnneeDebut, 2009);
  EXPECT_EQ(e.Sexe, 3);
  EXPECT_EQ(e.ASSRNiveau, 7);
  for (const TypeEnsembleCardinal* ensemble :
       {&e.ListeStatut, &e.ListeEtablissement, &e.ListeOption1, &e.ListeOption2, &e.ListeOption3}) {
    ASSERT_GT(ensemble->Count(), 0);
    EXPECT_EQ(ensemble->Element(0), 0u);
  }
  EXPECT_TRUE(e.ListeStatut.Contient(statut));
  const TypeCritereExtractionCourrierEleve& courrier = CriteresExtraction::CritereCourrierEleve();
  EXPECT_TRUE(courrier.ListeClasse.EstEgal(e.ListeClasse));
  EXPECT_TRUE(courrier.ListeRegime.EstEgal(e.ListeRegime));
  EXPECT_EQ(courrier.Nombre, 0u);
  // Each walk put the cursor back.
  EXPECT_EQ(B->XiClasse()->GestionCourant()->NumeroArticleCourant(), sansNom);
  EXPECT_EQ(B->XiEleve()->GestionCourant()->NumeroArticleCourant(), eleve);
}

TEST(CriteresExtraction, BaseSansEleve) {
  TBaseCouranteEssai B(0, true);
  CriteresExtraction::RecalculerCriteresElevesEtCourriers();
  EXPECT_EQ(CriteresExtraction::CritereEleve().AnneeFinMax, 1900);
  EXPECT_EQ(CriteresExtraction::CritereEleve().AnneeDebutMin, 2100);
  EXPECT_EQ(CriteresExtraction::CritereEleve().ListeRegime.Count(), 0);
}

TEST(CriteresExtraction, RienPendantLaLecture) {
  TBaseCouranteEssai B(0, true);
  CriteresExtraction::InitialiserAuDemarrage();
  B.Classe(u"6A");
  CriteresExtraction::CritereEleve().Sexe = 1;
  NetBaseZero()->DebuterOperation(onb_Lecture);
  CriteresExtraction::RecalculerCriteresElevesEtCourriers();
  NetBaseZero()->TerminerOperation(onb_Lecture);
  EXPECT_EQ(CriteresExtraction::CritereEleve().ListeClasse.Count(), 0);
  EXPECT_EQ(CriteresExtraction::CritereEleve().Sexe, 1);
}

TEST(CriteresExtraction, DevoirsSurLaPeriodeDeNotation) {
  TBaseCouranteEssai B(0, true);
  TypePeriodeNotationCalcul& periode = VlmPeriodeNotation::PeriodeNotationCalcul();
  periode.DateDebutNotation = EncodeDate(2025, 9, 1);
  periode.DateFinNotation = EncodeDate(2025, 11, 30);
  TypeCritereExtractionDevoir& devoir = CriteresExtraction::CritereDevoir();
  devoir.ListeClasse.Ajouter(4);
  devoir.Limiter = true;
  devoir.ToutesLesDates = false;
  devoir.PeriodeNotation = 2;
  CriteresExtraction::RecalculerCriteresDevoirs();
  EXPECT_EQ(devoir.ListeClasse.Count(), 0);
  EXPECT_FALSE(devoir.Limiter);
  EXPECT_TRUE(devoir.ToutesLesDates);
  EXPECT_EQ(devoir.PeriodeNotation, 0);
  EXPECT_EQ(devoir.DateDebut, EncodeDate(2025, 9, 1));
  EXPECT_EQ(devoir.DateFin, EncodeDate(2025, 11, 30));
}

}  // namespace CriteresExtractionTest
