// The marking parameter block: its defaults and its numbered operations (the
// setter protocol, the values each operation records, the replay by a peer,
// the "MP" commands of a transactional base and the recording switch).
#include "tables/settings/ParametresTrv_Notation.h"

#include <gtest/gtest.h>

#include <functional>

#include "datacore/SessionDeTravail.h"
#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_NotationTest {

namespace {

using TBlocNotation = TBlocSuivi<TParametresNotation>;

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

IPtr<ICustomParametre> I(int32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreInteger(AValeur, ANom, p);
  return p;
}

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

TypeTaillesMaxAppreciation Tailles(std::initializer_list<std::pair<TypeGenreAppreciation, uint32_t>> AChanges) {
  TypeTaillesMaxAppreciation tailles;
  tailles.fill(255);
  for (const auto& [genre, taille] : AChanges) tailles[genre] = taille;
  return tailles;
}

struct TCasOperation {
  const char* nom;
  std::function<void(TParametresNotation&)> changer;
  const char* journal;
};

// One change per operation, from the defaults.
const TCasOperation kOperations[] = {
    {"genre d'hypernote", [](auto& b) { b.SetGenreHyperNoteParDefaut(TypeGenreHyperNote::SurUnNiveau); },
     "avant ? op0[=c1] "},
    {"écart haut", [](auto& b) { b.SetEcartHyperNoteHaut(3); }, "avant ? op1[=c3] "},
    {"écart bas", [](auto& b) { b.SetEcartHyperNoteBas(0); }, "avant ? op2[=c0] "},
    {"moyenne générale", [](auto& b) { b.SetAfficherMoyenneGenerale(false); }, "avant ? op3[=b0] "},
    {"regroupement", [](auto& b) { b.SetResultatAfficherRegroupement(true); }, "avant ? op4[=b1] "},
    {"notation par défaut", [](auto& b) { b.SetNotationParDefaut(TypeGenreNotation::Multiple); },
     "avant ? op5[=c4] "},
    {"barème", [](auto& b) { b.SetBaremeServiceNotation(Type_Note::ConstruireNote(10, 0)); }, "avant ? op6[=c2560] "},
    {"tailles d'appréciation", [](auto& b) { b.SetTailleMaxAppreciation(Tailles({{GA_Bulletin_CPE, 500}})); },
     "avant ? op7[App2=c500] "},
    {"moyenne annuelle des services", [](auto& b) { b.SetAfficherMoyenneAnnuelleDesServices(true); },
     "avant ? op8[=b1] "},
    {"suivi pluriannuel", [](auto& b) { b.SetAfficherMoyenneGeneraleSuiviPluriannuel(false); }, "avant ? op9[=b0] "},
    {"abréviation des niveaux", [](auto& b) { b.SetAfficherAbbreviationNiveauDAcquisition(true); },
     "avant ? op10[=b1] "},
};

}  // namespace

// ================================================================ defaults

TEST(ParametresNotation, ValeursParDefaut) {
  const TParametresNotation bloc;
  EXPECT_EQ(bloc.GetGenreHyperNoteParDefaut(), TypeGenreHyperNote::SurLEtablissement);
  EXPECT_EQ(bloc.GetEcartHyperNoteHaut(), 2u);
  EXPECT_EQ(bloc.GetEcartHyperNoteBas(), 2u);
  EXPECT_TRUE(bloc.GetAfficherMoyenneGenerale());
  EXPECT_FALSE(bloc.GetResultatAfficherRegroupement());
  EXPECT_EQ(bloc.GetNotationParDefaut(), TypeGenreNotation::Trimestrielle);
  // The scale 5120 reads 20.00 in the mark format.
  EXPECT_EQ(bloc.GetBaremeServiceNotation(), 5120u);
  EXPECT_EQ(Type_Note::PartieEntiere(bloc.GetBaremeServiceNotation()), 20u);
  EXPECT_EQ(Type_Note::Centiemes(bloc.GetBaremeServiceNotation()), 0);
  for (uint32_t taille : bloc.GetTailleMaxAppreciation()) EXPECT_EQ(taille, 255u);
  EXPECT_FALSE(bloc.GetAfficherMoyenneAnnuelleDesServices());
  EXPECT_TRUE(bloc.GetAfficherMoyenneGeneraleSuiviPluriannuel());
  EXPECT_FALSE(bloc.GetAfficherAbbreviationNiveauDAcquisition());
}

TEST(ParametresNotation, InitialiserRemetLesDefautsSansEnregistrer) {
  TBlocNotation a;
  const std::string defauts = EtatNotation(a.Bloc);
  for (const TCasOperation& k : kOperations) k.changer(a.Bloc);
  ASSERT_NE(EtatNotation(a.Bloc), defauts);
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(EtatNotation(a.Bloc), defauts);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ operations

TEST(ParametresNotation, ChaqueOperationEnregistreeEtRejouee) {
  for (const TCasOperation& k : kOperations) {
    TBlocNotation a;
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, k.journal) << k.nom;
    for (const auto& operation : a.Persistance->FOperations) EXPECT_FALSE(operation.Option) << k.nom;
    TBlocNotation b;
    RejouerOperations(a.Persistance->FOperations, b.Bloc);
    EXPECT_EQ(EtatNotation(b.Bloc), EtatNotation(a.Bloc)) << k.nom;
    EXPECT_EQ(b.Persistance->FJournal, k.journal) << k.nom;
    a.Persistance->FJournal.clear();
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
    b.Persistance->FJournal.clear();
    RejouerOperations(a.Persistance->FOperations, b.Bloc);
    EXPECT_EQ(b.Persistance->FJournal, "") << k.nom;
  }
}

TEST(ParametresNotation, TaillesMaxSeulesLesChangeesVoyagent) {
  TBlocNotation a;
  a.Bloc.SetTailleMaxAppreciation(Tailles({{GA_Releve_Generale, 1000}}));
  // "App%d" of ordinal 4.
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op7[App4=c1000] ");
  a.Persistance->FJournal.clear();
  a.Bloc.SetTailleMaxAppreciation(
      Tailles({{GA_Bulletin_Professeur, 0}, {GA_Releve_Generale, 1000}, {GA_BilanAnnuel_Generale, 4000000000u}}));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op7[App0=c0,App6=c4000000000] ");
}

TEST(ParametresNotation, RejeuDeDeuxTaillesSeulement) {
  TParametresNotation b;
  b.SetTailleMaxAppreciation({10, 11, 12, 13, 14, 15, 16});
  TDictionnaireParametres valeurs;
  valeurs.Add(u"App1", C(100, u"App1"));
  valeurs.Add(u"App5", C(500, u"App5"));
  b.ExecuterOperation(TParametresNotation::cOperationTailleMaxAppreciation, valeurs);
  const TypeTaillesMaxAppreciation attendu = {10, 100, 12, 13, 14, 500, 16};
  EXPECT_EQ(b.GetTailleMaxAppreciation(), attendu);
}

TEST(ParametresNotation, GenresHorsEnumeration) {
  TBlocNotation a;
  const std::string avant = EtatNotation(a.Bloc);
  const struct {
    uint32_t operation;
    uint32_t valeur;
    const char* message;
  } cas[] = {
      {TParametresNotation::cOperationGenreHyperNoteParDefaut, 3, "Genre d'hypernote incorrect (3)"},
      // Cut to a byte it would read 1.
      {TParametresNotation::cOperationGenreHyperNoteParDefaut, 257, "Genre d'hypernote incorrect (257)"},
      {TParametresNotation::cOperationNotationParDefaut, 5, "Genre de notation incorrect (5)"},
      {TParametresNotation::cOperationNotationParDefaut, 0xFFFFFFFF, "Genre de notation incorrect (4294967295)"},
  };
  for (const auto& k : cas) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"", C(k.valeur, u""));
    try {
      a.Bloc.ExecuterOperation(k.operation, valeurs);
      ADD_FAILURE() << k.message;
    } catch (const ERangeError& e) {
      EXPECT_EQ(Message(e), k.message);
    }
  }
  EXPECT_THROW(a.Bloc.SetGenreHyperNoteParDefaut(static_cast<TypeGenreHyperNote>(9)), ERangeError);
  EXPECT_THROW(a.Bloc.SetNotationParDefaut(static_cast<TypeGenreNotation>(9)), ERangeError);
  EXPECT_EQ(EtatNotation(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresNotation, SansPersistanceNiEnregistrement) {
  TParametresNotation seul;
  seul.SetEcartHyperNoteHaut(7);
  seul.SetTailleMaxAppreciation(Tailles({{GA_Bulletin_Generale, 9}}));
  EXPECT_EQ(seul.GetEcartHyperNoteHaut(), 7u);
  EXPECT_EQ(seul.GetTailleMaxAppreciation()[GA_Bulletin_Generale], 9u);

  TBlocNotation a;
  a.Persistance->FSansEnregistrement = true;
  a.Bloc.SetAfficherMoyenneGenerale(false);
  a.Bloc.SetTailleMaxAppreciation(Tailles({{GA_Bulletin_Generale, 9}}));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? avant ? ");
  EXPECT_FALSE(a.Bloc.GetAfficherMoyenneGenerale());
  EXPECT_EQ(a.Bloc.GetTailleMaxAppreciation()[GA_Bulletin_Generale], 9u);
}

TEST(ParametresNotation, NumerosInconnusIgnores) {
  TBlocNotation a;
  const std::string avant = EtatNotation(a.Bloc);
  for (uint32_t numero : {11u, 12u, 1000u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"", C(1, u""));
    a.Bloc.ExecuterOperation(numero, valeurs);
  }
  EXPECT_EQ(EtatNotation(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresNotation, RejeuIncompletOuMalType) {
  TBlocNotation a;
  const std::string avant = EtatNotation(a.Bloc);
  for (uint32_t operation = 0; operation <= 10; ++operation) {
    if (operation == TParametresNotation::cOperationTailleMaxAppreciation) continue;
    TDictionnaireParametres valeurs;
    valeurs.Add(u"App1", C(1, u"App1"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(Message(e), "Nom de paramètres inconnu") << operation;
    }
  }
  // The sizes' keys are all optional: without any, nothing.
  TDictionnaireParametres vide;
  a.Bloc.ExecuterOperation(TParametresNotation::cOperationTailleMaxAppreciation, vide);
  const struct {
    const char* nom;
    uint32_t operation;
    std::vector<IPtr<ICustomParametre>> valeurs;
  } malTypes[] = {
      {"genre en entier", TParametresNotation::cOperationGenreHyperNoteParDefaut, {I(1, u"")}},
      {"booléen en cardinal", TParametresNotation::cOperationAfficherMoyenneGenerale, {C(0, u"")}},
      {"taille en booléen", TParametresNotation::cOperationTailleMaxAppreciation,
       {C(7, u"App0"), B(true, u"App3")}},
      {"barème en entier", TParametresNotation::cOperationBaremeServiceNotation, {I(2560, u"")}},
  };
  for (const auto& k : malTypes) {
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(k.valeurs, valeurs);
    EXPECT_THROW(a.Bloc.ExecuterOperation(k.operation, valeurs), EInvalidCast) << k.nom;
  }
  EXPECT_EQ(EtatNotation(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ in a base

TEST(ParametresNotation, CommandesMP) {
  TContexteParametres c;
  c.Base->SetModeClientServeur(true);
  for (const TCasOperation& k : kOperations) k.changer(*c.Notation);
  const std::string entete = HexTexte("PARAMBASE") + HexTexte("NOT");
  const std::string cardinal = HexTexte("") + HexTexte("TPARAMETRECARDINAL");
  const std::string booleen = HexTexte("") + HexTexte("TPARAMETREBOOLEEN");
  const std::vector<std::string> attendues = {
      entete + "00000000" + "01000000" + cardinal + "01000000",
      entete + "01000000" + "01000000" + cardinal + "03000000",
      entete + "02000000" + "01000000" + cardinal + "00000000",
      entete + "03000000" + "01000000" + booleen + "00",
      entete + "04000000" + "01000000" + booleen + "01",
      entete + "05000000" + "01000000" + cardinal + "04000000",
      entete + "06000000" + "01000000" + cardinal + "000A0000",
      entete + "07000000" + "01000000" + HexTexte("App2") + HexTexte("TPARAMETRECARDINAL") + "F4010000",
      entete + "08000000" + "01000000" + booleen + "01",
      entete + "09000000" + "01000000" + booleen + "00",
      entete + "0A000000" + "01000000" + booleen + "01",
  };
  EXPECT_EQ(c.Base->FCommandes, attendues);

  TContexteParametres pair;
  pair.Base->SetModeClientServeur(true);
  for (const std::string& hex : c.Base->FCommandes) EXPECT_FALSE(pair.ExecuterCommande(hex));
  EXPECT_EQ(EtatNotation(*pair.Notation), EtatNotation(*c.Notation));
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);
}

TEST(ParametresNotation, JournalDeCommandesCoupeEtTransactions) {
  TContexteParametres c;
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  auto* infos =
      dynamic_cast<TInfosRollbackParametresBase*>(transaction->GetInfosSupplementaires(cNomInfosTransParametresBase));
  ASSERT_NE(infos, nullptr);
  c.Notation->SetBaremeServiceNotation(5120);
  c.Notation->SetTailleMaxAppreciation(Tailles({}));
  EXPECT_FALSE(infos->EstSauvegarde(u"NOT"));
  c.Notation->SetAfficherMoyenneGenerale(false);
  EXPECT_TRUE(infos->EstSauvegarde(u"NOT"));
  transaction->Annuler();

  TContexteParametres d;
  d.Base->DebuterOperation(onb_Chargee);
  d.Notation->SetEcartHyperNoteBas(5);
  d.Notation->SetTailleMaxAppreciation(Tailles({{GA_Bulletin_CPE, 1}}));
  EXPECT_EQ(d.Notation->GetEcartHyperNoteBas(), 5u);
  EXPECT_TRUE(d.Base->FCommandes.empty());
  EXPECT_TRUE(d.Session()->EstModifiee());
  EXPECT_EQ(d.Session()->FChangements, 1);
}

}  // namespace ParametresTrv_NotationTest
