// The sites block: the reset by the places of a day, the numbered
// operations with their fixed keys, replay with out-of-range breaks and
// kinds ignored, missing values refused.
#include "tables/settings/ParametresTrv_Site.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/ExceptionNet.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_SiteTest {

namespace {

using TBlocSite = TBlocSuivi<TParametresSite>;

std::string Etat(const TParametresSite& ABloc) {
  std::string texte = "mode=" + std::to_string(ABloc.GetModeSites());
  for (int32_t pause = 1; pause <= TParametresSite::cNbPauses; ++pause)
    texte += " " + std::string(ABloc.GetPause(pause).Active ? "+" : "-") + std::to_string(ABloc.GetPause(pause).Place);
  return texte + " max=" + std::to_string(ABloc.GetMaxTransitions(0)) + "," +
         std::to_string(ABloc.GetMaxTransitions(1));
}

}  // namespace

TEST(ParametresSite, InitialiserSelonPlacesDuJour) {
  struct Cas {
    uint32_t places;
    const char* etat;
  };
  const Cas cas[] = {{8, "mode=0 -1 -4 -7 max=3,3"}, {4, "mode=0 -1 -2 -3 max=3,3"}, {3, "mode=0 -1 -1 -2 max=2,2"},
                     {2, "mode=0 -1 -1 -1 max=1,1"}, {1, "mode=0 -1 -1 -1 max=3,3"}, {0, "mode=0 -1 -1 -1 max=3,3"},
                     {20, "mode=0 -1 -10 -19 max=3,3"}};
  for (const Cas& c : cas) {
    TBlocSite a;
    a.Bloc.SetModeSites(2);
    a.Bloc.SetPauseActive(1, true);
    a.Persistance->FJournal.clear();
    a.Bloc.Initialiser(c.places);
    EXPECT_EQ(Etat(a.Bloc), c.etat) << c.places;
    EXPECT_EQ(a.Persistance->FJournal, "") << c.places;
  }
  TParametresSite b;
  EXPECT_EQ(Etat(b), "mode=0 -1 -1 -1 max=3,3");
}

TEST(ParametresSite, OperationsEnregistreesEtRejouees) {
  TBlocSite a;
  a.Bloc.SetModeSites(1);
  a.Bloc.SetPauseActive(3, true);
  a.Bloc.SetPausePlace(2, 7);
  a.Bloc.SetMaxTransitions(1, 5);
  EXPECT_EQ(a.Persistance->FJournal,
            "avant ? op0[=c1] avant ? op1[PAU=c3,ACT=b1] avant ? op2[PAU=c2,POS=c7] avant ? op3[GRES=c1,MAX=c5] ");
  const std::string journal = a.Persistance->FJournal;
  a.Persistance->FJournal.clear();
  // Unchanged values and out-of-range breaks or kinds: nothing.
  a.Bloc.SetModeSites(1);
  a.Bloc.SetPausePlace(2, 7);
  a.Bloc.SetPauseActive(0, true);
  a.Bloc.SetPausePlace(4, 1);
  a.Bloc.SetMaxTransitions(2, 1);
  a.Bloc.SetMaxTransitions(-1, 1);
  EXPECT_EQ(a.Persistance->FJournal, "");
  TBlocSite b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(Etat(b.Bloc), Etat(a.Bloc));
  EXPECT_EQ(b.Persistance->FJournal, journal);
  EXPECT_THROW(a.Bloc.GetPause(4), ERangeError);
  EXPECT_THROW(a.Bloc.GetMaxTransitions(2), ERangeError);
}

TEST(ParametresSite, RejeuHorsLimitesEtValeursManquantes) {
  TBlocSite a;
  const std::string avant = Etat(a.Bloc);
  auto C = [](uint32_t AValeur, const Chaine& ANom) { return TParametresBase::CreerParametreCardinal(AValeur, ANom); };
  TDictionnaireParametres pause;
  pause.Add(u"PAU", C(4, u"PAU"));
  pause.Add(u"POS", C(9, u"POS"));
  a.Bloc.ExecuterOperation(TParametresSite::cOperationPausePlace, pause);
  TDictionnaireParametres genre;
  genre.Add(u"GRES", C(2, u"GRES"));
  genre.Add(u"MAX", C(9, u"MAX"));
  a.Bloc.ExecuterOperation(TParametresSite::cOperationMaxTransitions, genre);
  EXPECT_EQ(Etat(a.Bloc), avant);
  // A missing value, even with an out-of-range break.
  TDictionnaireParametres incomplet;
  incomplet.Add(u"PAU", C(9, u"PAU"));
  for (uint32_t operation : {0u, 1u, 2u, 3u}) {
    try {
      a.Bloc.ExecuterOperation(operation, incomplet);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  EXPECT_EQ(Etat(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

}  // namespace ParametresTrv_SiteTest
