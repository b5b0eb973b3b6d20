#include "verification/VerificateurBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/SingletonVerifiables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/EvenementsProgramme.h"
#include "shell/OptionsLibrairies.h"
#include "shell/ServicesApplication.h"
#include "tables/structure/TableTrv_Ville.h"
#include "verification/EnvironnementVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationUnitaire.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificateurBaseTest {

namespace {

std::string Texte(const IPtr<IErreur>& AErreur) { return AErreur ? Utf8V(AErreur->GetMessage()) : "(nil)"; }

// The tree of an answer: each message, indented by its depth.
std::string Arbre(const IPtr<IResultat>& AResultat, int32_t AProfondeur = 0) {
  if (!AResultat) return "(nil)";
  std::string texte = std::string(2 * AProfondeur, ' ') + Utf8V(AResultat->GetMessage()) + "\n";
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) texte += Arbre(fils[i], AProfondeur + 1);
  return texte;
}

// What the checks of a test do, by the pupil's number.
struct TScenario {
  std::function<bool(uint32_t)> EnFaute = [](uint32_t) { return false; };
  std::function<void(uint32_t, TOptionsVerificationArticle*)> Correction;
  std::vector<uint32_t> Testes;
  uint32_t CoutParTest = 0;
};
TScenario* gScenario = nullptr;
uint32_t gHorloge = 0;

class TVerificationScenario : public TVerificationArticle {
 public:
  explicit TVerificationScenario(uint32_t ACout) : FCout(ACout) {}
  void Tester(uint32_t ANumero, IOptionsVerification*, IPtr<IErreur>& AErreur) override {
    gScenario->Testes.push_back(ANumero);
    gHorloge += FCout;
    if (gScenario->EnFaute(ANumero)) GenerationErreurStandard(u"Nom vide", ANumero, AErreur);
  }
  void Corriger(uint32_t ANumero, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override {
    if (gScenario->Correction) {
      gScenario->Correction(ANumero, OptionsArticle(AOptions));
      AErreur = IPtr<IErreur>(new TErreur(u"réparé"));
      return;
    }
    TVerificationArticle::Corriger(ANumero, AOptions, AErreur);
  }

 private:
  uint32_t FCout;
};

class TVerificationLevant : public TVerificationArticle {
 public:
  void Tester(uint32_t, IOptionsVerification*, IPtr<IErreur>&) override { throw Exception(u"vérification en panne"); }
};

// A table-level check that stays in fault and never ends its loop.
class TVerificationTableSansFin : public TVerificationTable {
 public:
  void Tester(IOptionsVerification*, IPtr<IErreur>& AErreur) override {
    GenerationErreurStandard(u"Table incohérente", 0, AErreur);
  }
  void Corriger(IOptionsVerification*, IPtr<IErreur>& AErreur) override {
    ++Corrections;
    AErreur.reset();
  }
  static inline int32_t Corrections = 0;
};

void DeclarerVerifications() {
  TRegistreVerification::DeclarerVerification(u"TVerificateurScenario", [](const TDeclarationVerification& A) {
    const auto cout = A.Parametres.find(u"cout");
    return new TVerificationScenario(cout != A.Parametres.end() ? static_cast<uint32_t>(std::stoul(Utf8V(cout->second)))
                                                                : 0u);
  });
  TRegistreVerification::DeclarerVerification(u"TVerificateurLevant",
                                              [](const TDeclarationVerification&) { return new TVerificationLevant(); });
  TRegistreVerification::DeclarerVerification(u"TVerificateurTableSansFin", [](const TDeclarationVerification&) {
    return new TVerificationTableSansFin();
  });
}

class VerificateurBase : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerVerifications();
    gScenario = &FScenario;
    gHorloge = 0;
    TEnvironnementVerification::SetHorloge([] { return gHorloge; });
    TEnvironnementVerification::SetSondeTravail([this] { return FTravailEnAttente; });
    TEnvironnementVerification::SetSortieTrace([this](const Chaine& ALigne) { FTrace.push_back(Utf8V(ALigne)); });
    FBase.reset(TBaseVerificationEssai::Nouvelle());
    FClasse = FBase->CreerClasse(u"6A");
  }
  void TearDown() override {
    GOptionsLibrairies.database.coutVerificateurs = false;
    TEnvironnementVerification::SetHorloge(nullptr);
    TEnvironnementVerification::SetSondeTravail(nullptr);
    TEnvironnementVerification::SetSortieTrace(nullptr);
    gScenario = nullptr;
  }
  // The common layer's verifier over the declarations.
  std::unique_ptr<TVerificateurBaseCP> Verificateur(const std::u16string& ADeclarations,
                                                    TypeOptionsVerification AOptions = 4) {
    FDeclarations = TDeclarationsVerification::Lire(ADeclarations);
    FDeclarations->Valider(FBase.get());
    return std::unique_ptr<TVerificateurBaseCP>(
        TVerificateurBase::Creer<TVerificateurBaseCP>(FBase.get(), AOptions, FDeclarations.get()));
  }
  IPtr<IErreur> Verifier(TVerificateurBase& AVerificateur, TypeOptionsVerification AOptions) {
    const IPtr<IOptionsVerification> options = CreerOptionsVerification(AOptions);
    IPtr<IErreur> erreur;
    AVerificateur.Verifier(options.get(), erreur);
    return erreur;
  }

  TScenario FScenario;
  bool FTravailEnAttente = false;
  std::vector<std::string> FTrace;
  std::unique_ptr<TBaseVerificationEssai> FBase;
  std::unique_ptr<TDeclarationsVerification> FDeclarations;
  uint32_t FClasse = 0;
};

constexpr char16_t kEleves[] =
    u"verificateur TVerificateurEleveV\n table TXiEleveV\n couche CP\n zero NumeroClasse\n"
    u" article TVerificateurScenario\n";

}  // namespace

// Both phases found faults: the tree's titles, the article skipped by the
// business phase, and the verifier switched off afterwards.
TEST_F(VerificateurBase, ArbreDesDeuxPhases) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(kEleves);
  const uint32_t ana = FBase->CreerEleve(u"Ana", FClasse);
  FBase->CreerEleve(u"", FClasse);
  InjecterValeur(FBase->Eleves, ana, u"NumeroClasse", 9);
  FScenario.EnFaute = [](uint32_t ANumero) { return ANumero == 2; };
  const IPtr<IErreur> erreur = Verifier(*verificateur, 4);
  EXPECT_EQ(Arbre(erreur),
            "DETECTION PROBLEMES !!\n"
            "  DETECTION DE PROBLEMES DE REFERENCEMENTS\n"
            "    ---------------------------\r\nTABLE TXiEleveV\r\n---------------------------\r\n"
            "Article numéro 1 :  TXiEleveV : (null_ok) NumeroClasse -> TXiClasseV\r\n\n"
            "  DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleveV)\n"
            "    TVerificateurEleveV - Article n°1 non vérifié à cause d'erreurs de référencements\r\n"
            "\r\nNom vide (Table TXiEleveV ArticleNumero 2)\n");
  EXPECT_EQ(FScenario.Testes, std::vector<uint32_t>({2}));
  EXPECT_FALSE(verificateur->GetVerificationActive());
  // Off: an automatic run does nothing; a person's runs still do.
  IPtr<IErreur> automatique;
  verificateur->Verifier(nullptr, automatique);
  EXPECT_FALSE(automatique);
  EXPECT_TRUE(Verifier(*verificateur, 12));
  EXPECT_FALSE(verificateur->GetVerificationActive());
  // With correction the article is verified in the business phase too.
  FScenario.Testes.clear();
  Verifier(*verificateur, 13);
  EXPECT_EQ(FScenario.Testes, std::vector<uint32_t>({1, 2}));
  EXPECT_EQ(LireValeur(FBase->Eleves, ana, u"NumeroClasse"), 0u);
  verificateur->SetVerificationActive(true);
  EXPECT_EQ(Texte(Verifier(*verificateur, 12)), "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleveV)");
}

// One phase only: its error is the answer; nothing found, nil, the verifier on.
TEST_F(VerificateurBase, UnePhaseOuAucune) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(kEleves);
  FBase->CreerEleve(u"Ana", FClasse);
  EXPECT_FALSE(Verifier(*verificateur, 4));
  EXPECT_TRUE(verificateur->GetVerificationActive());
  InjecterValeur(FBase->Eleves, 1, u"NumeroClasse", 9);
  // With checks, the skipped article is a line of the business phase too.
  EXPECT_EQ(Texte(Verifier(*verificateur, 4)), "DETECTION PROBLEMES !!");
  const std::unique_ptr<TVerificateurBaseCP> sansVerifications =
      Verificateur(u"verificateur TVerificateurEleveV\n table TXiEleveV\n couche CP\n");
  EXPECT_EQ(Texte(Verifier(*sansVerifications, 4)), "DETECTION DE PROBLEMES DE REFERENCEMENTS");
  // Default options empty: an automatic run does nothing.
  const std::unique_ptr<TVerificateurBaseCP> sansOptions = Verificateur(kEleves, 0);
  IPtr<IErreur> erreur;
  sansOptions->Verifier(nullptr, erreur);
  EXPECT_FALSE(erreur);
}

// OV_ArretSurErreur: the first broken reference of the first table in the
// base's order answers alone, and no business check runs.
TEST_F(VerificateurBase, ArretSurErreur) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur =
      Verificateur(std::u16string(u"verificateur TVerificateurNoteV\n table TXiNoteV\n couche CP\n") + kEleves);
  const uint32_t ana = FBase->CreerEleve(u"Ana", FClasse);
  FBase->CreerEleve(u"Bob", FClasse);
  const uint32_t note = FBase->CreerNote(ana, 10);
  InjecterValeur(FBase->Eleves, 1, u"NumeroClasse", 9);
  InjecterValeur(FBase->Eleves, 2, u"NumeroClasse", 9);
  InjecterValeur(FBase->Notes, note, u"NumeroEleve", 9);
  FScenario.EnFaute = [](uint32_t) { return true; };
  const IPtr<IErreur> erreur = Verifier(*verificateur, 2);
  EXPECT_EQ(Arbre(erreur),
            "DETECTION DE PROBLEMES DE REFERENCEMENTS\n"
            "  ---------------------------\r\nTABLE TXiEleveV\r\n---------------------------\r\n"
            "Article numéro 1 :  TXiEleveV : (null_ok) NumeroClasse -> TXiClasseV\r\n\n");
  EXPECT_TRUE(FScenario.Testes.empty());
}

// Pending work stops the business phase of a table after article 149 when
// nobody asked and nothing is corrected.
TEST_F(VerificateurBase, TravailEnAttente) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(kEleves);
  for (int32_t i = 0; i < 200; ++i) FBase->CreerEleve(u"E" + IntToStr(i), FClasse);
  FTravailEnAttente = true;
  const struct {
    TypeOptionsVerification options;
    size_t testes;
  } cas[] = {{4, 149}, {13, 200}, {12, 200}};
  for (const auto& c : cas) {
    FScenario.Testes.clear();
    Verifier(*verificateur, c.options);
    EXPECT_EQ(FScenario.Testes.size(), c.testes) << int(c.options);
  }
}

// A run nobody asked for goes through the base again only once it has
// changed since the last pass that ended without faults and without giving
// way; a person's runs always go through it.
TEST_F(VerificateurBase, NouvellePasseSurChangement) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(kEleves);
  for (int32_t i = 0; i < 200; ++i) FBase->CreerEleve(u"E" + IntToStr(i), FClasse);
  auto automatique = [&] {
    FScenario.Testes.clear();
    IPtr<IErreur> erreur;
    verificateur->Verifier(nullptr, erreur);
    EXPECT_FALSE(erreur);
    return FScenario.Testes.size();
  };
  // Given way after article 149: the pass is not complete, the next goes again.
  FTravailEnAttente = true;
  EXPECT_EQ(automatique(), 149u);
  EXPECT_EQ(automatique(), 149u);
  FTravailEnAttente = false;
  EXPECT_EQ(automatique(), 200u);
  EXPECT_EQ(automatique(), 0u);
  EXPECT_EQ(automatique(), 0u);
  EXPECT_TRUE(verificateur->GetVerificationActive());
  // A person's verification still goes through.
  FScenario.Testes.clear();
  EXPECT_FALSE(Verifier(*verificateur, 12));
  EXPECT_EQ(FScenario.Testes.size(), 200u);
  EXPECT_EQ(automatique(), 0u);
  // Any change of a base, then another pass.
  FBase->CreerEleve(u"Nouveau", FClasse);
  EXPECT_EQ(automatique(), 201u);
  EXPECT_EQ(automatique(), 0u);
  // A pass that found faults leaves the verifier off; switched on again
  // over the same base, it goes through it and finds them again.
  FScenario.EnFaute = [](uint32_t) { return true; };
  FBase->CreerEleve(u"Fautif", FClasse);
  IPtr<IErreur> erreur;
  verificateur->Verifier(nullptr, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_FALSE(verificateur->GetVerificationActive());
  verificateur->SetVerificationActive(true);
  verificateur->Verifier(nullptr, erreur);
  EXPECT_TRUE(erreur);
}

// The stop flag is lowered before each article: a check that raises it
// (without OV_ArretSurErreur) skips the next checks of that article only.
// A check that clears ContinuerTable ends the table after its article.
TEST_F(VerificateurBase, DrapeauArretEtFinDeTable) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(
      u"verificateur TVerificateurEleveV\n table TXiEleveV\n couche CP\n article TVerificateurScenario cout=1\n"
      u" article TVerificateurScenario cout=100\n");
  for (const char16_t* nom : {u"Ana", u"Bob", u"Cyd"}) FBase->CreerEleve(nom, FClasse);
  FScenario.EnFaute = [](uint32_t) { return true; };
  FScenario.Correction = [](uint32_t, TOptionsVerificationArticle* AOptions) { AOptions->SetArret(true); };
  Verifier(*verificateur, 13);
  EXPECT_EQ(FScenario.Testes, std::vector<uint32_t>({1, 2, 3}));
  FScenario.Testes.clear();
  FScenario.Correction = [](uint32_t ANumero, TOptionsVerificationArticle* AOptions) {
    AOptions->ContinuerArticle = false;
    if (ANumero == 2) AOptions->ContinuerTable = false;
  };
  Verifier(*verificateur, 13);
  EXPECT_EQ(FScenario.Testes, std::vector<uint32_t>({1, 1, 2, 2}));
}

// A correction that never ends its loop is cut after ten passes, reported,
// and the verification goes on with the next article and check.
TEST_F(VerificateurBase, CorrectionsBornees) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(
      u"verificateur TVerificateurEleveV\n table TXiEleveV\n couche CP\n article TVerificateurScenario\n"
      u" table-entiere TVerificateurTableSansFin\n");
  FBase->CreerEleve(u"Ana", FClasse);
  FBase->CreerEleve(u"Bob", FClasse);
  FScenario.EnFaute = [](uint32_t ANumero) { return ANumero == 1; };
  FScenario.Correction = [](uint32_t, TOptionsVerificationArticle*) {};
  TVerificationTableSansFin::Corrections = 0;
  const std::string texte = Utf8V(Verifier(*verificateur, 13)->GetResultats()[0]->GetMessage());
  EXPECT_EQ(std::count(FScenario.Testes.begin(), FScenario.Testes.end(), 1u), 11);
  EXPECT_EQ(FScenario.Testes.back(), 2u);
  EXPECT_NE(texte.find("Corrections abandonnées après 10 passages (Table TXiEleveV ArticleNumero 1)"),
            std::string::npos)
      << texte;
  EXPECT_EQ(TVerificationTableSansFin::Corrections, 10);
  EXPECT_NE(texte.find("Table incohérente (Table TXiEleveV)"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Corrections abandonnées après 10 passages (Table TXiEleveV)"), std::string::npos) << texte;
}

// An article check's standard error with number 0 is no error.
TEST_F(VerificateurBase, ErreurStandardNumeroZero) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(kEleves);
  TVerificationScenario verification(0);
  verification.Init(FBase.get(), FBase->Eleves);
  IPtr<IErreur> erreur;
  verification.GenerationErreurStandard(u"Nom vide", 0, erreur);
  EXPECT_FALSE(erreur);
  TVerificationTableSansFin table;
  table.Init(FBase.get(), FBase->Eleves);
  table.GenerationErreurStandard(u"Vide", 0, erreur);
  EXPECT_EQ(Texte(erreur), "Vide (Table TXiEleveV)");
}

// With the cost option the checks are timed by the clock and ranked.
TEST_F(VerificateurBase, ClassementDesCouts) {
  GOptionsLibrairies.database.coutVerificateurs = true;
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(
      u"verificateur TVerificateurEleveV\n table TXiEleveV\n couche CP\n article TVerificateurScenario cout=2\n"
      u" article TVerificateurScenario cout=7\n"
      u"verificateur TVerificateurClasseV\n table TXiClasseV\n couche CP\n article TVerificateurScenario cout=5\n");
  for (const char16_t* nom : {u"Ana", u"Bob", u"Cyd"}) FBase->CreerEleve(nom, FClasse);
  Verifier(*verificateur, 4);
  EXPECT_EQ(FTrace, std::vector<std::string>({"TOP 10 des durées de vérificateurs (total = 32 ms) :",
                                              "   1 : 21 ms pour le vérificateur n°2 de la table TXiEleveV",
                                              "   2 : 6 ms pour le vérificateur n°1 de la table TXiEleveV",
                                              "   3 : 5 ms pour le vérificateur n°1 de la table TXiClasseV"}));
}

// A school layer's verifier needs a school base: the common layer's are made
// first, then the cast fails.
TEST_F(VerificateurBase, CoucheScolaireSurAutreBase) {
  FDeclarations = TDeclarationsVerification::Lire(kEleves);
  EXPECT_THROW(TVerificateurBase::Creer<TVerificateurBaseTrv>(FBase.get(), 4, FDeclarations.get()), EInvalidCast);
  // A completion names a table without a verifier.
  FDeclarations = TDeclarationsVerification::Lire(u"completer TXiNoteV\n couche CP\n article TVerificateurScenario\n");
  EXPECT_THROW(TVerificateurBase::Creer<TVerificateurBaseCP>(FBase.get(), 4, FDeclarations.get()), EListError);
  // A completion adds its checks after the verifier's own.
  const std::unique_ptr<TVerificateurBaseCP> verificateur =
      Verificateur(std::u16string(kEleves) + u"completer TXiEleveV\n couche CP\n article TVerificateurScenario\n");
  EXPECT_EQ(verificateur->NombreVerificateursTables(), 1);
  EXPECT_EQ(verificateur->GetVerificateurTable(FBase->Eleves)->NombreVerificationsArticles(), 2);
}

// The trace of a verifiable: its switch and its default options, only while
// tracing is on; it is reached through ITracable.
TEST_F(VerificateurBase, TraceDuVerifiable) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur = Verificateur(kEleves, 12);
  const IPtr<ITracable> tracable = Supports<ITracable>(verificateur->CommeInterface());
  ASSERT_TRUE(tracable);
  TCustomTraceur traceur;
  const std::string trace = Utf8V(tracable->Tracer(false, &traceur));
  EXPECT_NE(trace.find("TVerificateurBaseCP"), std::string::npos) << trace;
  EXPECT_NE(trace.find("VerificationActive"), std::string::npos) << trace;
  EXPECT_NE(trace.find("[OV_AvecMessage..OV_InvocationManuelle]"), std::string::npos) << trace;
  tracable->SetTraceActive(false);
  EXPECT_EQ(Utf8V(tracable->Tracer(false, &traceur)), "");
}

// A check that raises leaves the base verifier.
TEST_F(VerificateurBase, VerificationQuiLeve) {
  const std::unique_ptr<TVerificateurBaseCP> verificateur =
      Verificateur(u"verificateur TVerificateurEleveV\n table TXiEleveV\n couche CP\n article TVerificateurLevant\n");
  FBase->CreerEleve(u"Ana", FClasse);
  EXPECT_THROW(Verifier(*verificateur, 4), Exception);
}

namespace {

// The application's display of the verification errors, recorded.
class TApplicationVerificationEssai : public TApplicationCommuneMorvane {
 public:
  void AfficherMessage(const Chaine& ATitre, const Chaine& AMessage) override {
    Messages.push_back(Utf8V(ATitre) + " : " + Utf8V(AMessage));
  }
  std::vector<std::string> Messages;
};

}  // namespace

// The registry: registered off, a verifiable kept once, run from the
// application's idle pass once on; a fault reaches the application and
// switches the verifier off; a verifier that raises is reported and off.
TEST_F(VerificateurBase, RegistreDesVerifiables) {
  TApplicationVerificationEssai application;
  TVerificateurBaseCP* verificateur = TVerificateurBase::Creer<TVerificateurBaseCP>(
      FBase.get(), 4, (FDeclarations = TDeclarationsVerification::Lire(kEleves)).get());
  const IPtr<IInterface> interface(verificateur->CommeInterface());
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(interface));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(interface));
  EXPECT_FALSE(TSingletonVerifiables::Ajouter(IPtr<IInterface>(new TErreur(u"pas un vérifiable"))));
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
  FBase->CreerEleve(u"Ana", FClasse);
  InjecterValeur(FBase->Eleves, 1, u"NumeroClasse", 9);
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_TRUE(application.Messages.empty());

  TSingletonVerifiables::SetServiceActif(true);
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  ASSERT_EQ(application.Messages.size(), 1u);
  EXPECT_EQ(application.Messages[0],
            "Erreur Base de données : TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\n"
            "DETECTION PROBLEMES !!\r\nDETECTION DE PROBLEMES DE REFERENCEMENTS\r\n"
            "---------------------------\r\nTABLE TXiEleveV\r\n---------------------------\r\n"
            "Article numéro 1 :  TXiEleveV : (null_ok) NumeroClasse -> TXiClasseV\r\n\r\n"
            "DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEleveV)\r\n"
            "TVerificateurEleveV - Article n°1 non vérifié à cause d'erreurs de référencements\r\n");
  EXPECT_FALSE(verificateur->GetVerificationActive());
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(application.Messages.size(), 1u);

  EXPECT_TRUE(TSingletonVerifiables::Enlever(interface));
  EXPECT_FALSE(TSingletonVerifiables::Enlever(interface));
  delete verificateur;

  // A verifier whose check raises: the run ends, its message is reported
  // and the verifier is off; nothing leaves the idle pass.
  TVerificateurBaseCP* levant = TVerificateurBase::Creer<TVerificateurBaseCP>(
      FBase.get(), 4,
      (FDeclarations = TDeclarationsVerification::Lire(
           u"verificateur TVerificateurEleveV\n table TXiEleveV\n couche CP\n article TVerificateurLevant\n"))
          .get());
  InjecterValeur(FBase->Eleves, 1, u"NumeroClasse", FClasse);
  TSingletonVerifiables::Ajouter(IPtr<IInterface>(levant->CommeInterface()));
  EXPECT_NO_THROW(TServicesApplication::Invoquer(TServicesApplication::S_Defaut));
  ASSERT_EQ(application.Messages.size(), 2u);
  EXPECT_EQ(application.Messages[1],
            "Erreur Base de données : TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\nvérification en panne");
  EXPECT_FALSE(levant->GetVerificationActive());
  TSingletonVerifiables::Enlever(IPtr<IInterface>(levant->CommeInterface()));
  TSingletonVerifiables::SetServiceActif(false);
  delete levant;
}

// The program's factory: its own declarations pass, a bad one is refused
// with its line, and the server's verifier runs from the idle pass over a
// product base.
TEST_F(VerificateurBase, FabriqueDuProgramme) {
  EXPECT_NO_THROW(TFabriqueVerificateurBaseVlm::Enregistrer());
  TFabriqueVerificateurBaseVlm::Retirer();
  try {
    TFabriqueVerificateurBaseVlm::Enregistrer(u"verificateur TVerificateurVille\n table TXiVille\n"
                                              u" zero NumeroDepartementAbsent\n");
    ADD_FAILURE();
  } catch (const EExceptionDeclarationVerification& e) {
    EXPECT_EQ(Utf8V(e.Message()),
              "Déclarations des vérificateurs, ligne 3 : champ inconnu NumeroDepartementAbsent de la table TXiVille");
  }
  TFabriqueVerificateurBaseVlm::Enregistrer(u"verificateur TVerificateurVille\n table TXiVille\n"
                                            u" zero NumeroDepartement\n");
  const IPtr<IFabriqueVerificateurBaseVlm> fabrique = GetExtensionTypee<IFabriqueVerificateurBaseVlm>();
  ASSERT_TRUE(fabrique);
  const std::unique_ptr<TBaseXiVlm> base(TBaseXi::Creer<TBaseXiVlm>(0));
  TXiClientServeur_* villes = TDeclarationsVerification::TableDeClasse(base.get(), u"TXiVille");
  TypeVille ville{0, u"Lyon", 0, u"69123"};
  const uint32_t lyon = villes->Creer(&ville);
  InjecterValeur(villes, lyon, u"NumeroDepartement", 77);
  std::unique_ptr<TObjetInterfacable> verificateur(fabrique->CreerVerificateur(base.get(), 4));
  EXPECT_NE(dynamic_cast<TVerificateurBaseVlm*>(verificateur.get()), nullptr);
  std::vector<std::string> erreurs;
  struct TAbonne {
    void Sur(IErreur* AErreur) { Erreurs->push_back(Utf8V(AErreur->GetTousLesResultats()[1]->GetMessage())); }
    std::vector<std::string>* Erreurs;
  } abonne{&erreurs};
  const TErreurVerificationEvent gestionnaire(&abonne, &TAbonne::Sur);
  GestionnaireEvenementsProgramme().Event<TErreurVerificationEvent>().Add(gestionnaire);
  TSingletonVerifiables::Ajouter(IPtr<IInterface>(verificateur->CommeInterface()));
  TSingletonVerifiables::SetServiceActif(true);
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  TSingletonVerifiables::SetServiceActif(false);
  TSingletonVerifiables::Enlever(IPtr<IInterface>(verificateur->CommeInterface()));
  GestionnaireEvenementsProgramme().Event<TErreurVerificationEvent>().Remove(gestionnaire);
  TFabriqueVerificateurBaseVlm::Retirer();
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_EQ(erreurs[0], "---------------------------\r\nTABLE TXiVille\r\n---------------------------\r\n"
                        "Article numéro 1 :  TXiVille : (null_ok) NumeroDepartement -> TXiDepartement\r\n");
  EXPECT_EQ(LireValeur(villes, lyon, u"NumeroDepartement"), 77u);
}

}  // namespace VerificateurBaseTest
