// The absenteeism survey block and its closure days: defaults, the numbered
// operations and their replay, closure days recorded on every call, and the
// stored form of the closure days.
#include "tables/settings/ParametresTrv_DEP.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_DEPTest {

namespace {

using TBlocDEP = TBlocSuivi<TParametresDEP>;

std::string Jours(const TArrayDemiJourOfTDateTime& AJours) {
  std::string texte;
  for (TypeDemiJournee demiJournee : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi}) {
    texte += demiJournee == TypeDemiJournee::Matin ? "M[" : " A[";
    const TypeEnsembleDateTime& jours = AJours.Jours(demiJournee);
    for (int32_t i = 0; i < jours.Count(); ++i) texte += (i ? "," : "") + std::to_string(jours.Element(i));
    texte += "]";
  }
  return texte;
}

std::string EtatDEP(const TParametresDEP& ABloc) {
  return "S=" + std::to_string(ABloc.GetSeuilDEP()) + " N=" + std::to_string(ABloc.GetNbDemiJourneesOuvrees()) + " " +
         Jours(ABloc.GetJoursFermeture());
}

std::string Ecrire(TArrayDemiJourOfTDateTime& AJours) {
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AJours.Serialiser(&formatter, TFSComplet::Classe());
  return Hex(flux);
}

void Lire(TArrayDemiJourOfTDateTime& AJours, const std::string& AHex) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, AHex);
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  AJours.Deserialiser(&formatter, TFSComplet::Classe());
}

}  // namespace

TEST(ParametresDEP, ValeursParDefaut) {
  TBlocDEP a;
  EXPECT_EQ(a.Bloc.GetSeuilDEP(), 2 * (1.0 / 24));
  EXPECT_EQ(a.Bloc.GetNbDemiJourneesOuvrees(), 0);
  EXPECT_EQ(Jours(a.Bloc.GetJoursFermeture()), "M[] A[]");
  a.Bloc.SetSeuilDEP(0.25);
  a.Bloc.SetNbDemiJourneesOuvrees(300);
  a.Bloc.SetJourFermeture(TypeDemiJournee::ApresMidi, 46000, true);
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_EQ(a.Bloc.GetSeuilDEP(), 2 * (1.0 / 24));
  EXPECT_EQ(a.Bloc.GetNbDemiJourneesOuvrees(), 0);
  EXPECT_EQ(Jours(a.Bloc.GetJoursFermeture()), "M[] A[46000.000000]") << "closure days are kept";
}

TEST(ParametresDEP, OperationsEnregistreesEtRejouees) {
  TBlocDEP a;
  auto& journal = a.Persistance->FJournal;
  a.Bloc.SetSeuilDEP(0.5);
  EXPECT_EQ(journal, "avant ? op1[=r0.5] ");
  journal.clear();
  a.Bloc.SetNbDemiJourneesOuvrees(-3);
  EXPECT_EQ(journal, "avant ? op3[=i-3] ");
  journal.clear();
  a.Bloc.SetSeuilDEP(0.5);
  a.Bloc.SetNbDemiJourneesOuvrees(-3);
  EXPECT_EQ(journal, "");
  a.Bloc.SetJourFermeture(TypeDemiJournee::Matin, 46001.5, true);
  EXPECT_EQ(journal, "avant ? op2[DJ=c0,JO=d46001.5,OA=b1] ");
  // A date already closed: one copy, still recorded; an absent one removed:
  // recorded too.
  journal.clear();
  a.Bloc.SetJourFermeture(TypeDemiJournee::Matin, 46001.5, true);
  a.Bloc.SetJourFermeture(TypeDemiJournee::ApresMidi, 46002, false);
  EXPECT_EQ(journal, "avant ? op2[DJ=c0,JO=d46001.5,OA=b1] avant ? op2[DJ=c1,JO=d46002,OA=b0] ");
  EXPECT_EQ(Jours(a.Bloc.GetJoursFermeture()), "M[46001.500000] A[]");
  a.Bloc.SetJourFermeture(TypeDemiJournee::ApresMidi, 46002, true);
  a.Bloc.SetJourFermeture(TypeDemiJournee::ApresMidi, 46000, true);
  a.Bloc.SetJourFermeture(TypeDemiJournee::Matin, 46001.5, false);
  EXPECT_EQ(Jours(a.Bloc.GetJoursFermeture()), "M[] A[46000.000000,46002.000000]");

  TBlocDEP b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_EQ(EtatDEP(b.Bloc), EtatDEP(a.Bloc));
}

TEST(ParametresDEP, RejeuIncompletOuHorsEnumeration) {
  TBlocDEP a;
  const std::string avant = EtatDEP(a.Bloc);
  for (uint32_t operation : {1u, 2u, 3u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"DJ", TParametresBase::CreerParametreCardinal(0, u"DJ"));
    valeurs.Add(u"JO", TParametresBase::CreerParametreDateTime(46000, u"JO"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres demiJournee;
  demiJournee.Add(u"DJ", TParametresBase::CreerParametreCardinal(2, u"DJ"));
  demiJournee.Add(u"JO", TParametresBase::CreerParametreDateTime(46000, u"JO"));
  demiJournee.Add(u"OA", TParametresBase::CreerParametreBooleen(true, u"OA"));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresDEP::cOperationJourFermeture, demiJournee), ERangeError);
  TDictionnaireParametres vide;
  for (uint32_t operation : {0u, 4u, 50u}) a.Bloc.ExecuterOperation(operation, vide);
  EXPECT_EQ(EtatDEP(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresDEP, JoursFermetureCopiesSansOperation) {
  TBlocDEP a;
  TArrayDemiJourOfTDateTime jours;
  jours.Modifier(TypeDemiJournee::ApresMidi, true, 46002);
  jours.Modifier(TypeDemiJournee::Matin, true, 46000);
  a.Bloc.SetJoursFermeture(jours);
  EXPECT_EQ(a.Persistance->FJournal, "avant ");
  EXPECT_EQ(Jours(a.Bloc.GetJoursFermeture()), "M[46000.000000] A[46002.000000]");
}

TEST(ArrayDemiJourOfTDateTime, ModifierAjouteOuEnleve) {
  TArrayDemiJourOfTDateTime jours;
  EXPECT_TRUE(jours.Modifier(TypeDemiJournee::Matin, true, 46002));
  EXPECT_TRUE(jours.Modifier(TypeDemiJournee::Matin, true, 46000));
  EXPECT_FALSE(jours.Modifier(TypeDemiJournee::Matin, true, 46002));
  EXPECT_FALSE(jours.Modifier(TypeDemiJournee::ApresMidi, false, 46002));
  EXPECT_TRUE(jours.Modifier(TypeDemiJournee::ApresMidi, true, 46001.5));
  EXPECT_EQ(Jours(jours), "M[46000.000000,46002.000000] A[46001.500000]");
  EXPECT_TRUE(jours.Modifier(TypeDemiJournee::Matin, false, 46000));
  EXPECT_EQ(Jours(jours), "M[46002.000000] A[46001.500000]");
  EXPECT_THROW(jours.Modifier(static_cast<TypeDemiJournee>(2), true, 1), ERangeError);
}

TEST(ArrayDemiJourOfTDateTime, FormeStockee) {
  TArrayDemiJourOfTDateTime jours;
  jours.Modifier(TypeDemiJournee::Matin, true, 46001.5);
  jours.Modifier(TypeDemiJournee::Matin, true, 46000);
  const std::string attendu = "02000000" "000000000076E640" "000000003076E640" "00000000";
  EXPECT_EQ(Ecrire(jours), attendu);

  // Reading clears the dates that were there.
  TArrayDemiJourOfTDateTime lu;
  lu.Modifier(TypeDemiJournee::ApresMidi, true, 1);
  lu.Modifier(TypeDemiJournee::Matin, true, 2);
  Lire(lu, attendu);
  EXPECT_EQ(Jours(lu), Jours(jours));
  EXPECT_EQ(Ecrire(lu), attendu);

  // Dates out of order or repeated are put in order once.
  Lire(lu, "00000000" "03000000" "000000004076E640" "000000000076E640" "000000004076E640");
  EXPECT_EQ(Jours(lu), "M[] A[46000.000000,46002.000000]");

  // A count the stream cannot hold, or a date cut short: an error, nothing kept.
  EXPECT_THROW(Lire(lu, "FFFFFF7F"), EReadError);
  EXPECT_EQ(Jours(lu), "M[] A[]");
  lu.Modifier(TypeDemiJournee::Matin, true, 3);
  EXPECT_THROW(Lire(lu, "01000000" "0000000000"), EReadError);
  EXPECT_EQ(Jours(lu), "M[] A[]");

  TArrayDemiJourOfTDateTime copie;
  copie.Assigner(jours);
  EXPECT_EQ(Jours(copie), Jours(jours));
}

}  // namespace ParametresTrv_DEPTest
