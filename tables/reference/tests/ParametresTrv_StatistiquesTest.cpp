// The gap statistics block: the country's defaults, its two operations and
// their replay.
#include "tables/settings/ParametresTrv_Statistiques.h"

#include <gtest/gtest.h>

#include "foundation/ExceptionNet.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_StatistiquesTest {

namespace {
using TBlocStatistiques = TBlocSuivi<TParametresStatistiques>;
}  // namespace

TEST(ParametresStatistiques, DefautsDuPaysOperationsEtRejeu) {
  TBlocStatistiques a;
  EXPECT_TRUE(a.Bloc.GetCompterTrousAutourDPProf());
  EXPECT_TRUE(a.Bloc.GetCompterTrousAutourDPClasse());
  a.Bloc.SetCompterTrousAutourDPProf(true);
  EXPECT_EQ(a.Persistance->FJournal, "");
  a.Bloc.SetCompterTrousAutourDPProf(false);
  a.Bloc.SetCompterTrousAutourDPClasse(false);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[=b0] avant ? op1[=b0] ");
  TBlocStatistiques b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_FALSE(b.Bloc.GetCompterTrousAutourDPProf());
  EXPECT_FALSE(b.Bloc.GetCompterTrousAutourDPClasse());
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_TRUE(a.Bloc.GetCompterTrousAutourDPProf());
  EXPECT_TRUE(a.Bloc.GetCompterTrousAutourDPClasse());
  EXPECT_EQ(a.Persistance->FJournal, "");
  TDictionnaireParametres vide;
  EXPECT_THROW(a.Bloc.ExecuterOperation(0, vide), EExceptionLectureFichier);
  EXPECT_THROW(a.Bloc.ExecuterOperation(1, vide), EExceptionLectureFichier);
  a.Bloc.ExecuterOperation(2, vide);
  EXPECT_TRUE(a.Bloc.GetCompterTrousAutourDPProf());
}

}  // namespace ParametresTrv_StatistiquesTest
