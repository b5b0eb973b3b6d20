// The exam certificate block: defaults, its three operations and their
// replay, and the refusal of genres and roundings no value names.
#include "tables/settings/ParametresTrv_Brevet.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/ExceptionNet.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_BrevetTest {

namespace {

using TBlocBrevet = TBlocSuivi<TParametresBrevet>;
using Type_Arrondi::TypeArrondi;

std::string EtatBrevet(const TParametresBrevet& b) {
  return std::to_string(static_cast<int>(b.GetArrondiGeneral())) + "/" +
         std::to_string(b.GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2)) + "/" +
         std::to_string(b.GetSeuilAffectationMaitrise(Aff_Auto_Avis)) + "/" +
         std::to_string(b.GetMasquerMatiereHistoireDesArts());
}

}  // namespace

TEST(ParametresBrevet, OperationsEtRejeu) {
  TBlocBrevet a;
  EXPECT_EQ(EtatBrevet(a.Bloc), "1/2560/28160/0");
  // The defaults again: nothing.
  a.Bloc.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 28160);
  a.Bloc.SetArrondiGeneral(TypeArrondi::DemiPointSuperieur);
  a.Bloc.SetMasquerMatiereHistoireDesArts(false);
  EXPECT_EQ(a.Persistance->FJournal, "");
  a.Bloc.SetArrondiGeneral(TypeArrondi::DixiemePointLePlusProche);
  a.Bloc.SetSeuilAffectationMaitrise(Aff_Auto_Avis, 30000);
  a.Bloc.SetMasquerMatiereHistoireDesArts(true);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[=c6] avant ? op1[GSAM=c1,SAM=c30000] avant ? op2[=b1] ");
  TBlocBrevet b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(EtatBrevet(b.Bloc), "6/2560/30000/1");
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(EtatBrevet(a.Bloc), "1/2560/28160/0");
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresBrevet, RejeuIncompletOuHorsEnumeration) {
  TBlocBrevet a;
  for (uint32_t operation : {0u, 1u, 2u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"GSAM", TParametresBase::CreerParametreCardinal(0, u"GSAM"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres genre;
  genre.Add(u"GSAM", TParametresBase::CreerParametreCardinal(2, u"GSAM"));
  genre.Add(u"SAM", TParametresBase::CreerParametreCardinal(1, u"SAM"));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresBrevet::cOperationSeuilAffectationMaitrise, genre), ERangeError);
  TDictionnaireParametres arrondi;
  arrondi.Add(u"", TParametresBase::CreerParametreCardinal(7, u""));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresBrevet::cOperationArrondiGeneral, arrondi), ERangeError);
  EXPECT_THROW(a.Bloc.GetSeuilAffectationMaitrise(static_cast<TypeGenreAffectationAuto>(2)), ERangeError);
  TDictionnaireParametres vide;
  a.Bloc.ExecuterOperation(3, vide);
  EXPECT_EQ(EtatBrevet(a.Bloc), "1/2560/28160/0");
  EXPECT_EQ(a.Persistance->FJournal, "");
}

}  // namespace ParametresTrv_BrevetTest
