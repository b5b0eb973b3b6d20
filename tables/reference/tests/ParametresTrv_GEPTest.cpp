// The administrative-import block: defaults, its four operations and their
// replay, and the refusal of a version no value names.
#include "tables/settings/ParametresTrv_GEP.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/ExceptionNet.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_GEPTest {

namespace {

using TBlocGEP = TBlocSuivi<TParametresGEP>;

std::string EtatGEP(const TParametresGEP& g) {
  return std::to_string(g.GetConformiteMEFSDepuisGEP()) + "/" + std::to_string(g.GetNumeroServiceGEPAGenerer()) + "/" +
         std::to_string(g.GetBaseCreeeAPartirDePROECO()) + "/" + std::to_string(g.GetVersionImportGEP());
}

}  // namespace

TEST(ParametresGEP, OperationsEtRejeu) {
  TBlocGEP a;
  EXPECT_EQ(EtatGEP(a.Bloc), "0/0/0/6");
  a.Bloc.SetConformiteMEFSDepuisGEP(true);
  a.Bloc.SetNumeroServiceGEPAGenerer(17);
  a.Bloc.SetBaseCreeeAPartirDePROECO(true);
  a.Bloc.SetVersionImportGEP(GEP13);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[=b1] avant ? op1[=c17] avant ? op2[=b1] avant ? op3[=c7] ");
  TBlocGEP b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(EtatGEP(b.Bloc), "1/17/1/7");
  a.Persistance->FJournal.clear();
  a.Bloc.SetVersionImportGEP(GEP13);
  a.Bloc.SetNumeroServiceGEPAGenerer(17);
  EXPECT_EQ(a.Persistance->FJournal, "");
  a.Bloc.Initialiser();
  EXPECT_EQ(EtatGEP(a.Bloc), "0/0/0/6");
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresGEP, RejeuIncompletOuHorsEnumeration) {
  TBlocGEP a;
  TDictionnaireParametres vide;
  for (uint32_t operation : {0u, 1u, 2u, 3u})
    EXPECT_THROW(a.Bloc.ExecuterOperation(operation, vide), EExceptionLectureFichier) << operation;
  a.Bloc.ExecuterOperation(4, vide);
  TDictionnaireParametres version;
  version.Add(u"", TParametresBase::CreerParametreCardinal(8, u""));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresGEP::cOperationVersionImportGEP, version), ERangeError);
  EXPECT_EQ(EtatGEP(a.Bloc), "0/0/0/6");
  EXPECT_EQ(a.Persistance->FJournal, "");
}

}  // namespace ParametresTrv_GEPTest
