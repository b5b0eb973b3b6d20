// The NOTANET export block: defaults, its two operations and their replay,
// and the refusal of an option no value names.
#include "tables/settings/ParametresTrv_ExportNotanet.h"

#include <gtest/gtest.h>

#include "foundation/ExceptionNet.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_ExportNotanetTest {

namespace {
using TBlocExport = TBlocSuivi<TParametresExportNotanet>;
}  // namespace

TEST(ParametresExportNotanet, OperationsEtRejeu) {
  TBlocExport a;
  EXPECT_EQ(a.Bloc.GetOptionExportMMNonCalculees(), PasDExport);
  EXPECT_FALSE(a.Bloc.GetOptionExportMMFacultative());
  a.Bloc.SetOptionExportMMNonCalculees(PasDExport);
  a.Bloc.SetOptionExportMMFacultative(false);
  EXPECT_EQ(a.Persistance->FJournal, "");
  a.Bloc.SetOptionExportMMNonCalculees(ExportSouple);
  a.Bloc.SetOptionExportMMFacultative(true);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[=c2] avant ? op1[=b1] ");
  TBlocExport b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(b.Bloc.GetOptionExportMMNonCalculees(), ExportSouple);
  EXPECT_TRUE(b.Bloc.GetOptionExportMMFacultative());
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(a.Bloc.GetOptionExportMMNonCalculees(), PasDExport);
  EXPECT_FALSE(a.Bloc.GetOptionExportMMFacultative());
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresExportNotanet, RejeuIncompletOuHorsEnumeration) {
  TBlocExport a;
  TDictionnaireParametres vide;
  for (uint32_t operation : {0u, 1u}) EXPECT_THROW(a.Bloc.ExecuterOperation(operation, vide), EExceptionLectureFichier);
  a.Bloc.ExecuterOperation(2, vide);
  TDictionnaireParametres option;
  option.Add(u"", TParametresBase::CreerParametreCardinal(3, u""));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresExportNotanet::cOperationOptionExportMMNonCalculees, option),
               ERangeError);
  EXPECT_EQ(a.Bloc.GetOptionExportMMNonCalculees(), PasDExport);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

}  // namespace ParametresTrv_ExportNotanetTest
