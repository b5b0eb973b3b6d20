// The forecast parameter block: its defaults and its numbered operations (the
// setter protocol, the values each operation records, the replay by a peer,
// the "MP" commands of a transactional base and the recording switch).
#include "tables/settings/ParametresTrv_Previsionnel.h"

#include <gtest/gtest.h>

#include <functional>

#include "datacore/SessionDeTravail.h"
#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_PrevisionnelTest {

namespace {

using TBlocPrevisionnel = TBlocSuivi<TParametresPrevisionnel>;

IPtr<ICustomParametre> C(uint32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreCardinal(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> B(bool AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreBooleen(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> D(TDateTime AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreDateTime(AValeur, ANom, p);
  return p;
}

TypePreferencesPrev Preferences(bool ACalcul, uint32_t AColonnes, TDateTime ADate) {
  TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = ACalcul;
  preferences.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(AColonnes);
  preferences.DateRecuperation = ADate;
  return preferences;
}

struct TCasOperation {
  const char* nom;
  std::function<void(TParametresPrevisionnel&)> changer;
  const char* journal;
};

// One change per operation, from the defaults.
const TCasOperation kOperations[] = {
    {"préférences, un champ", [](auto& b) { b.SetPreferences(Preferences(true, 0, 0)); },
     "avant ? op0[CALCLASSE=b1] "},
    {"préférences, trois champs", [](auto& b) { b.SetPreferences(Preferences(true, 5, 46000.5)); },
     "avant ? op0[CALCLASSE=b1,COLSMASQ=c5,DATERECUP=d46000.5] "},
    {"services sans discipline", [](auto& b) { b.SetAffecterServicesSansDiscipline(true); }, "avant ? op1[=b1] "},
    {"indisponibilités", [](auto& b) { b.SetTenirCompteIndisposRepartition(false); }, "avant ? op2[=b0] "},
    {"DGH", [](auto& b) { b.SetTotalDGH(1234.5); }, "avant ? op3[=r1234.5] "},
    {"HS", [](auto& b) { b.SetTotalHS(12.5); }, "avant ? op4[=r12.5] "},
    {"élèves par classe", [](auto& b) { b.SetNombreElevesParClasseParDefaut(28); }, "avant ? op5[=c28] "},
    {"élèves par groupe", [](auto& b) { b.SetNombreElevesParGroupeParDefaut(12); }, "avant ? op6[=c12] "},
};

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

}  // namespace

// ================================================================ defaults

TEST(ParametresPrevisionnel, ValeursParDefaut) {
  const TParametresPrevisionnel bloc;
  EXPECT_FALSE(bloc.GetPreferences().CalculParClassePrev);
  EXPECT_TRUE(bloc.GetPreferences().ColsMasquees.EstVide());
  EXPECT_EQ(bloc.GetPreferences().DateRecuperation, 0);
  EXPECT_FALSE(bloc.GetAffecterServicesSansDiscipline());
  EXPECT_TRUE(bloc.GetTenirCompteIndisposRepartition());
  EXPECT_EQ(bloc.GetTotalDGH(), 0);
  EXPECT_EQ(bloc.GetTotalHS(), 0);
  EXPECT_EQ(bloc.GetNombreElevesParClasseParDefaut(), 30u);
  EXPECT_EQ(bloc.GetNombreElevesParGroupeParDefaut(), 15u);
}

TEST(ParametresPrevisionnel, InitialiserRemetLesDefautsSansEnregistrer) {
  TBlocPrevisionnel a;
  const std::string defauts = EtatPrevisionnel(a.Bloc);
  for (const TCasOperation& k : kOperations) k.changer(a.Bloc);
  ASSERT_NE(EtatPrevisionnel(a.Bloc), defauts);
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(EtatPrevisionnel(a.Bloc), defauts);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ operations

TEST(ParametresPrevisionnel, ChaqueOperationEnregistreeEtRejouee) {
  for (const TCasOperation& k : kOperations) {
    TBlocPrevisionnel a;
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, k.journal) << k.nom;
    for (const auto& operation : a.Persistance->FOperations) EXPECT_FALSE(operation.Option) << k.nom;
    // A fresh block replaying the operation ends equal, and records it again.
    TBlocPrevisionnel b;
    RejouerOperations(a.Persistance->FOperations, b.Bloc);
    EXPECT_EQ(EtatPrevisionnel(b.Bloc), EtatPrevisionnel(a.Bloc)) << k.nom;
    EXPECT_EQ(b.Persistance->FJournal, k.journal) << k.nom;
    // The same value again: nothing at all.
    a.Persistance->FJournal.clear();
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
    // Replayed again on the peer: nothing either.
    b.Persistance->FJournal.clear();
    RejouerOperations(a.Persistance->FOperations, b.Bloc);
    EXPECT_EQ(b.Persistance->FJournal, "") << k.nom;
  }
}

TEST(ParametresPrevisionnel, PreferencesSeulsLesChampsChangesVoyagent) {
  TBlocPrevisionnel a;
  a.Bloc.SetPreferences(Preferences(false, 1u << ColServiceHeuresGEP, 0));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[COLSMASQ=c4] ");
  // The peer computes per class: it keeps doing so.
  TParametresPrevisionnel b;
  b.SetPreferences(Preferences(true, 0, 45000));
  RejouerOperations(a.Persistance->FOperations, b);
  EXPECT_TRUE(b.GetPreferences().CalculParClassePrev);
  EXPECT_TRUE(b.GetPreferences().ColsMasquees.Contient(ColServiceHeuresGEP));
  EXPECT_FALSE(b.GetPreferences().ColsMasquees.Contient(ColServicePond));
  EXPECT_EQ(b.GetPreferences().DateRecuperation, 45000);

  // Two of three fields.
  a.Persistance->FJournal.clear();
  a.Bloc.SetPreferences(Preferences(true, 4, 45001.25));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[CALCLASSE=b1,DATERECUP=d45001.25] ");
}

TEST(ParametresPrevisionnel, ComparaisonExacteDesReels) {
  TBlocPrevisionnel a;
  a.Bloc.SetTotalDGH(100);
  a.Persistance->FJournal.clear();
  a.Bloc.SetTotalDGH(100 + 1e-12);
  a.Bloc.SetTotalHS(1e-300);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op3[=r100.00000000000099] avant ? op4[=r1e-300] ");
  a.Persistance->FJournal.clear();
  a.Bloc.SetPreferences(Preferences(false, 0, 1e-9));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op0[DATERECUP=d1.0000000000000001e-09] ");
}

TEST(ParametresPrevisionnel, SansPersistanceNiEnregistrement) {
  TParametresPrevisionnel seul;
  seul.SetNombreElevesParClasseParDefaut(25);
  seul.SetPreferences(Preferences(true, 3, 1));
  EXPECT_EQ(seul.GetNombreElevesParClasseParDefaut(), 25u);
  EXPECT_TRUE(seul.GetPreferences().CalculParClassePrev);

  TBlocPrevisionnel a;
  a.Persistance->FSansEnregistrement = true;
  a.Bloc.SetTotalHS(3.5);
  a.Bloc.SetPreferences(Preferences(false, 2, 0));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? avant ? ");
  EXPECT_EQ(a.Bloc.GetTotalHS(), 3.5);
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal(a.Bloc.GetPreferences().ColsMasquees), 2u);
}

TEST(ParametresPrevisionnel, NumerosInconnusIgnores) {
  TBlocPrevisionnel a;
  const std::string avant = EtatPrevisionnel(a.Bloc);
  for (uint32_t numero : {7u, 8u, 100u, 0xFFFFFFFFu}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"", C(1, u""));
    a.Bloc.ExecuterOperation(numero, valeurs);
  }
  EXPECT_EQ(EtatPrevisionnel(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresPrevisionnel, RejeuIncompletOuMalType) {
  // An operation of preferences without any key changes nothing.
  {
    TBlocPrevisionnel a;
    TDictionnaireParametres vide;
    a.Bloc.ExecuterOperation(TParametresPrevisionnel::cOperationPreferences, vide);
    EXPECT_EQ(a.Persistance->FJournal, "");
  }
  for (uint32_t operation = 1; operation <= 6; ++operation) {
    TBlocPrevisionnel a;
    const std::string avant = EtatPrevisionnel(a.Bloc);
    TDictionnaireParametres valeurs;
    valeurs.Add(u"X", C(1, u"X"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(Message(e), "Nom de paramètres inconnu") << operation;
    }
    EXPECT_EQ(EtatPrevisionnel(a.Bloc), avant) << operation;
    EXPECT_EQ(a.Persistance->FJournal, "") << operation;
  }
  const struct {
    const char* nom;
    uint32_t operation;
    std::vector<IPtr<ICustomParametre>> valeurs;
  } malTypes[] = {
      {"colonnes en booléen", TParametresPrevisionnel::cOperationPreferences,
       {B(true, u"CALCLASSE"), B(true, u"COLSMASQ")}},
      {"date en cardinal", TParametresPrevisionnel::cOperationPreferences, {C(3, u"DATERECUP")}},
      {"booléen en cardinal", TParametresPrevisionnel::cOperationAffecterServicesSansDiscipline, {C(1, u"")}},
      {"réel en date", TParametresPrevisionnel::cOperationTotalDGH, {D(2, u"")}},
      {"cardinal en booléen", TParametresPrevisionnel::cOperationNombreElevesParGroupeParDefaut, {B(true, u"")}},
  };
  for (const auto& k : malTypes) {
    TBlocPrevisionnel a;
    const std::string avant = EtatPrevisionnel(a.Bloc);
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(k.valeurs, valeurs);
    EXPECT_THROW(a.Bloc.ExecuterOperation(k.operation, valeurs), EInvalidCast) << k.nom;
    EXPECT_EQ(EtatPrevisionnel(a.Bloc), avant) << k.nom;
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

// ================================================================ in a base

TEST(ParametresPrevisionnel, CommandesMP) {
  TContexteParametres c;
  c.Base->SetModeClientServeur(true);
  c.Previsionnel->SetPreferences(Preferences(false, 3, 46000.5));
  c.Previsionnel->SetAffecterServicesSansDiscipline(true);
  c.Previsionnel->SetTenirCompteIndisposRepartition(false);
  c.Previsionnel->SetTotalDGH(1234.5);
  c.Previsionnel->SetTotalHS(0.5);
  c.Previsionnel->SetNombreElevesParClasseParDefaut(28);
  c.Previsionnel->SetNombreElevesParGroupeParDefaut(12);
  c.Previsionnel->SetNombreElevesParGroupeParDefaut(12);
  const std::string entete = HexTexte("PARAMBASE") + HexTexte("PRV");
  const std::string cardinal = HexTexte("TPARAMETRECARDINAL");
  const std::string booleen = HexTexte("TPARAMETREBOOLEEN");
  const std::string reel = HexTexte("TPARAMETREREAL");
  const std::vector<std::string> attendues = {
      entete + "00000000" + "02000000" + HexTexte("COLSMASQ") + cardinal + "03000000" + HexTexte("DATERECUP") +
          HexTexte("TPARAMETREDATETIME") + "000000001076E640",
      entete + "01000000" + "01000000" + HexTexte("") + booleen + "01",
      entete + "02000000" + "01000000" + HexTexte("") + booleen + "00",
      entete + "03000000" + "01000000" + HexTexte("") + reel + "00000000004A9340",
      entete + "04000000" + "01000000" + HexTexte("") + reel + "000000000000E03F",
      entete + "05000000" + "01000000" + HexTexte("") + cardinal + "1C000000",
      entete + "06000000" + "01000000" + HexTexte("") + cardinal + "0C000000",
  };
  EXPECT_EQ(c.Base->FCommandes, attendues);

  // A peer that journals its commands replays them into an equal block and
  // records the same commands again.
  TContexteParametres pair;
  pair.Base->SetModeClientServeur(true);
  for (const std::string& hex : c.Base->FCommandes) EXPECT_FALSE(pair.ExecuterCommande(hex));
  EXPECT_EQ(EtatPrevisionnel(*pair.Previsionnel), EtatPrevisionnel(*c.Previsionnel));
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);
  // The other blocks of the peer did not move.
  EXPECT_EQ(EtatNotation(*pair.Notation), EtatNotation(TParametresNotation()));
}

TEST(ParametresPrevisionnel, JournalDeCommandesCoupe) {
  TContexteParametres c;
  c.Base->DebuterOperation(onb_Chargee);
  c.Previsionnel->SetTotalDGH(10);
  c.Previsionnel->SetNombreElevesParClasseParDefaut(20);
  EXPECT_EQ(c.Previsionnel->GetTotalDGH(), 10);
  EXPECT_TRUE(c.Base->FCommandes.empty());
  EXPECT_TRUE(c.Session()->EstModifiee());
  EXPECT_EQ(c.Session()->FChangements, 1);
}

TEST(ParametresPrevisionnel, SauvegardeDansLesTransactionsOuvertes) {
  TContexteParametres c;
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  auto* infos =
      dynamic_cast<TInfosRollbackParametresBase*>(transaction->GetInfosSupplementaires(cNomInfosTransParametresBase));
  ASSERT_NE(infos, nullptr);
  c.Previsionnel->SetNombreElevesParClasseParDefaut(30);
  c.Previsionnel->SetPreferences(TParametresPrevisionnel().GetPreferences());
  EXPECT_FALSE(infos->EstSauvegarde(u"PRV"));
  c.Previsionnel->SetNombreElevesParClasseParDefaut(31);
  EXPECT_TRUE(infos->EstSauvegarde(u"PRV"));
  EXPECT_FALSE(infos->EstSauvegarde(u"RESS"));
  transaction->Annuler();
}

}  // namespace ParametresTrv_PrevisionnelTest
