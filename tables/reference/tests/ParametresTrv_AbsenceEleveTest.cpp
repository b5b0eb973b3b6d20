// The pupils' absence block: defaults, the numbered operations and their
// replay, the templates set one at a time, and the program option that
// decides whether absences of pupils on internship count.
#include "tables/settings/ParametresTrv_AbsenceEleve.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/ExceptionNet.h"
#include "shell/OptionsProduits.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_AbsenceEleveTest {

namespace {

using TBlocAbsence = TBlocSuivi<TParametresAbsenceEleve>;

std::string B(bool AValeur) { return AValeur ? "1" : "0"; }

std::string EtatAbsence(const TParametresAbsenceEleve& a) {
  return "DJB=" + B(a.GetDemiJourneeBruteBulletin()) + " RA=" + B(a.GetReglementAbsenceAuto()) +
         " LTA=" + std::to_string(a.GetLettreTypeAbsenceDeMotifInconnu()) +
         " LTR=" + std::to_string(a.GetLettreTypeRetardDeMotifInconnu()) +
         " STA=" + std::to_string(a.GetSMSTypeAbsenceDeMotifInconnu()) +
         " STR=" + std::to_string(a.GetSMSTypeRetardDeMotifInconnu()) + " PCC=" + B(a.GetPriseEnCompteCoursCalculDansDJ()) +
         " SAO=" + B(a.GetSaisieAbsOuverteAutorisee()) + " DR=" + std::to_string(a.GetDureeRetardDefaut()) +
         " APS=" + B(a.GetAutorisationProfASupprimerAbsenceVS()) + " SAS=" + B(a.GetSaisieAbsDElevesEnStageAutorise()) +
         " PCS=" + B(a.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJEnregistree());
}

TypeModelesMotifInconnu Modeles(uint32_t ALTA, uint32_t ALTR, uint32_t ASTA, uint32_t ASTR) {
  TypeModelesMotifInconnu modeles;
  modeles.LettreTypeAbsenceDeMotifInconnu = ALTA;
  modeles.LettreTypeRetardDeMotifInconnu = ALTR;
  modeles.SMSTypeAbsenceDeMotifInconnu = ASTA;
  modeles.SMSTypeRetardDeMotifInconnu = ASTR;
  return modeles;
}

struct TCasOperation {
  const char* nom;
  std::function<void(TParametresAbsenceEleve&)> changer;
  const char* journal;
};

const TCasOperation kOperations[] = {
    {"demi-journées brutes", [](auto& a) { a.SetDemiJourneeBruteBulletin(false); }, "avant ? op0[=b0] "},
    {"règlement", [](auto& a) { a.SetReglementAbsenceAuto(true); }, "avant ? op1[=b1] "},
    {"modèles", [](auto& a) { a.SetModelesMotifInconnu(Modeles(3, 0, 7, 9)); }, "avant ? op2[LTA=c3,STA=c7,STR=c9] "},
    {"cours", [](auto& a) { a.SetPriseEnCompteCoursCalculDansDJ(true); }, "avant ? op3[=b1] "},
    {"absence ouverte", [](auto& a) { a.SetSaisieAbsOuverteAutorisee(true); }, "avant ? op4[=b1] "},
    {"retard", [](auto& a) { a.SetDureeRetardDefaut(10); }, "avant ? op5[=c10] "},
    {"suppression", [](auto& a) { a.SetAutorisationProfASupprimerAbsenceVS(true); }, "avant ? op6[=b1] "},
    {"stage", [](auto& a) { a.SetSaisieAbsDElevesEnStageAutorise(true); }, "avant ? op7[=b1] "},
    {"stage dans le calcul", [](auto& a) { a.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true); },
     "avant ? op8[=b1] "},
};

// Sets the program option for the life of the object.
struct TOptionStage {
  explicit TOptionStage(bool AValeur) : FAvant(GOptionsTarvik) {
    GOptionsTarvik.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = AValeur;
  }
  ~TOptionStage() { GOptionsTarvik = FAvant; }
  TypeOptionsTarvik FAvant;
};

}  // namespace

TEST(ParametresAbsenceEleve, ValeursParDefautEtInitialiser) {
  TBlocAbsence a;
  const std::string defauts = "DJB=1 RA=0 LTA=0 LTR=0 STA=0 STR=0 PCC=0 SAO=0 DR=5 APS=0 SAS=0 PCS=0";
  EXPECT_EQ(EtatAbsence(a.Bloc), defauts);
  for (const TCasOperation& k : kOperations) k.changer(a.Bloc);
  ASSERT_NE(EtatAbsence(a.Bloc), defauts);
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(EtatAbsence(a.Bloc), defauts);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresAbsenceEleve, ChaqueOperationEnregistreeEtRejouee) {
  for (const TCasOperation& k : kOperations) {
    TBlocAbsence a;
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, k.journal) << k.nom;
    TBlocAbsence b;
    RejouerOperations(a.Persistance->FOperations, b.Bloc);
    EXPECT_EQ(EtatAbsence(b.Bloc), EtatAbsence(a.Bloc)) << k.nom;
    a.Persistance->FJournal.clear();
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(ParametresAbsenceEleve, UnModeleALaFois) {
  TBlocAbsence a;
  a.Bloc.SetModelesMotifInconnu(Modeles(1, 2, 3, 4));
  a.Persistance->FJournal.clear();
  TypeModelesMotifInconnu modeles = a.Bloc.GetModelesMotifInconnu();
  modeles.LettreTypeRetardDeMotifInconnu = 0;
  a.Bloc.SetModelesMotifInconnu(modeles);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op2[LTR=c0] ");
  // A peer receiving that operation keeps its other templates.
  TParametresAbsenceEleve pair;
  pair.SetModelesMotifInconnu(Modeles(5, 6, 7, 8));
  RejouerOperations({a.Persistance->FOperations.back()}, pair);
  EXPECT_EQ(pair.GetLettreTypeAbsenceDeMotifInconnu(), 5u);
  EXPECT_EQ(pair.GetLettreTypeRetardDeMotifInconnu(), 0u);
  EXPECT_EQ(pair.GetSMSTypeAbsenceDeMotifInconnu(), 7u);
  EXPECT_EQ(pair.GetSMSTypeRetardDeMotifInconnu(), 8u);
}

TEST(ParametresAbsenceEleve, RejeuIncomplet) {
  TBlocAbsence a;
  const std::string avant = EtatAbsence(a.Bloc);
  for (uint32_t operation : {0u, 1u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"LTA", TParametresBase::CreerParametreCardinal(1, u"LTA"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres vide;
  for (uint32_t operation : {2u, 9u, 77u}) a.Bloc.ExecuterOperation(operation, vide);
  EXPECT_EQ(EtatAbsence(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresAbsenceEleve, AbsencesDeStageSelonOptionProgramme) {
  TParametresAbsenceEleve a;
  {
    TOptionStage option(false);
    EXPECT_TRUE(a.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
    a.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
    EXPECT_TRUE(a.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
  }
  TOptionStage option(true);
  EXPECT_TRUE(a.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
  a.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(false);
  EXPECT_FALSE(a.GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
}

}  // namespace ParametresTrv_AbsenceEleveTest
