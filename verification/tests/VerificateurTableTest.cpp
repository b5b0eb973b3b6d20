#include "verification/VerificateurTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "verification/CorrecteurArticle.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificationUnitaire.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificateurTableTest {

namespace {

constexpr char kEntete[] = "---------------------------\r\nTABLE TXiEleveV\r\n---------------------------\r\n";
constexpr char kClasse[] = "TXiEleveV : (null_ok) NumeroClasse -> TXiClasseV";
constexpr char kRegime[] = "TXiEleveV : (null_ok) Scolarite.NumeroRegime -> TXiRegimeV";

std::string Texte(const IPtr<IErreur>& AErreur) { return AErreur ? Utf8V(AErreur->GetMessage()) : "(nil)"; }

// The verifier of the pupils declared by ATexte (the body of its section).
struct TEssai {
  explicit TEssai(const std::u16string& ACorps)
      : base(TBaseVerificationEssai::Nouvelle()),
        declarations(TDeclarationsVerification::Lire(u"verificateur TVerificateurEleveV\n table TXiEleveV\n" + ACorps)) {
    classe = base->CreerClasse(u"6A");
    regime = base->CreerRegime(u"Externe");
  }
  std::unique_ptr<TVerificateurTable> Verificateur() {
    return std::make_unique<TVerificateurTable>(base.get(), true, base->Eleves, u"TVerificateurEleveV",
                                                &declarations->Verificateurs()[0]);
  }
  std::string References(TypeOptionsVerification AOptions, TArticlesEnErreur* AArticles = nullptr) {
    const IPtr<IOptionsVerification> options = CreerOptionsVerification(AOptions);
    IPtr<IErreur> erreur;
    Verificateur()->VerifierReferencements(options.get(), AArticles, erreur);
    arret = options->GetArret();
    return Texte(erreur);
  }
  std::unique_ptr<TBaseVerificationEssai> base;
  std::unique_ptr<TDeclarationsVerification> declarations;
  uint32_t classe = 0;
  uint32_t regime = 0;
  bool arret = false;
};

}  // namespace

// Without correction two broken references of one article make one line,
// and nothing changes; the numbers in error are kept for the business phase.
TEST(VerificateurTable, SignalementSansCorrection) {
  TEssai essai(u" zero NumeroClasse, Scolarite.NumeroRegime\n");
  const uint32_t ana = essai.base->CreerEleve(u"Ana", essai.classe);
  const uint32_t bob = essai.base->CreerEleve(u"Bob", essai.classe, essai.regime);
  essai.base->CreerEleve(u"Cyd", essai.classe);
  InjecterValeur(essai.base->Eleves, ana, u"NumeroClasse", 9);
  InjecterValeur(essai.base->Eleves, bob, u"NumeroClasse", 9);
  InjecterValeur(essai.base->Eleves, bob, u"Scolarite.NumeroRegime", 8);
  TArticlesEnErreur articles;
  EXPECT_EQ(essai.References(4, &articles), std::string(kEntete) + "Article numéro 1 :  " + kClasse + "\r\n" +
                                                "Article numéro 2 :  " + kClasse + ", " + kRegime + "\r\n");
  EXPECT_EQ(LireValeur(essai.base->Eleves, ana, u"NumeroClasse"), 9u);
  EXPECT_EQ(LireValeur(essai.base->Eleves, bob, u"Scolarite.NumeroRegime"), 8u);
  ASSERT_EQ(articles.count(u"TXiEleveV"), 1u);
  EXPECT_EQ(articles[u"TXiEleveV"].Length(), 2);
  EXPECT_EQ(articles[u"TXiEleveV"][1], bob);
  // A clean table answers nil.
  InjecterValeur(essai.base->Eleves, ana, u"NumeroClasse", essai.classe);
  InjecterValeur(essai.base->Eleves, bob, u"NumeroClasse", essai.classe);
  InjecterValeur(essai.base->Eleves, bob, u"Scolarite.NumeroRegime", 0);
  EXPECT_EQ(essai.References(4), "(nil)");
}

// With correction each broken reference gets its corrector's account; a
// deleted article gets none for its other references; then a verification
// finds nothing.
TEST(VerificateurTable, CorrectionDesReferences) {
  TEssai essai(u" zero NumeroClasse\n supprimer Scolarite.NumeroRegime\n");
  const uint32_t ana = essai.base->CreerEleve(u"Ana", essai.classe);
  const uint32_t bob = essai.base->CreerEleve(u"Bob", essai.classe, essai.regime);
  InjecterValeur(essai.base->Eleves, ana, u"NumeroClasse", 9);
  InjecterValeur(essai.base->Eleves, bob, u"Scolarite.NumeroRegime", 8);
  EXPECT_EQ(essai.References(13), std::string(kEntete) + "Article numéro 1 :  " + kClasse + "\r\n" + "   " + kClasse +
                                      " - Modification article effectuée\r\n" + "Article numéro 2 :  " + kRegime +
                                      "\r\n" + "   " + kRegime + " - Suppression article effectuée\r\n");
  EXPECT_EQ(LireValeur(essai.base->Eleves, ana, u"NumeroClasse"), 0u);
  EXPECT_FALSE(essai.base->Eleves->ArticleExiste(bob));
  EXPECT_EQ(essai.References(12), "(nil)");

  TEssai supprime(u" supprimer NumeroClasse\n zero Scolarite.NumeroRegime\n");
  const uint32_t cyd = supprime.base->CreerEleve(u"Cyd", supprime.classe, supprime.regime);
  InjecterValeur(supprime.base->Eleves, cyd, u"NumeroClasse", 9);
  InjecterValeur(supprime.base->Eleves, cyd, u"Scolarite.NumeroRegime", 8);
  EXPECT_EQ(supprime.References(13), std::string(kEntete) + "Article numéro 1 :  " + kClasse + ", " + kRegime +
                                         "\r\n" + "   " + kClasse + " - Suppression article effectuée\r\n");
}

// A refused repair is reported with the refusal; a reference without a
// corrector is reported and left; a corrector's exception is written down.
TEST(VerificateurTable, RefusEtExceptionDeCorrection) {
  TEssai essai(u" supprimer NumeroClasse\n propre Scolarite.NumeroRegime = TCorrecteurEchecVerificateurTable\n");
  TRegistreVerification::DeclarerCorrecteur(u"TCorrecteurEchecVerificateurTable", [](const Chaine& AChamp) {
    class TCorrecteurEchec : public TCorrecteurArticle {
     public:
      using TCorrecteurArticle::TCorrecteurArticle;
      void Corriger(uint32_t, IPtr<IErreur>&) override { throw Exception(u"base verrouillée"); }
    };
    return IPtr<ICorrecteurArticle>(new TCorrecteurEchec(AChamp));
  });
  const uint32_t ana = essai.base->CreerEleve(u"Ana", essai.classe, essai.regime);
  essai.base->CreerNote(ana, 15);
  InjecterValeur(essai.base->Eleves, ana, u"NumeroClasse", 9);
  InjecterValeur(essai.base->Eleves, ana, u"Scolarite.NumeroRegime", 8);
  const std::string rapport = essai.References(13);
  EXPECT_NE(rapport.find(std::string("   ") + kClasse + " - Suppression article impossible ("), std::string::npos)
      << rapport;
  EXPECT_NE(rapport.find(std::string("   ") + kRegime + " - Exception sur correction = base verrouillée\r\n"),
            std::string::npos)
      << rapport;
  EXPECT_TRUE(essai.base->Eleves->ArticleExiste(ana));
}

// The first broken reference stops everything under OV_ArretSurErreur.
TEST(VerificateurTable, ArretALaPremiereReference) {
  TEssai essai(u" zero NumeroClasse\n");
  for (const char16_t* nom : {u"Ana", u"Bob"})
    InjecterValeur(essai.base->Eleves, essai.base->CreerEleve(nom, essai.classe), u"NumeroClasse", 9);
  EXPECT_EQ(essai.References(3), std::string(kEntete) + "Article numéro 1 :  " + kClasse + "\r\n");
  EXPECT_TRUE(essai.arret);
  EXPECT_EQ(LireValeur(essai.base->Eleves, 1, u"NumeroClasse"), 9u);
}

// A field named in lower case binds; an Integer field is dropped.
TEST(VerificateurTable, ChampsDesCorrecteurs) {
  TEssai essai(u" zero numeroclasse, Rang\n");
  EXPECT_EQ(essai.Verificateur()->NombreCorrecteurs(), 1);
  const uint32_t ana = essai.base->CreerEleve(u"Ana", essai.classe);
  InjecterValeur(essai.base->Eleves, ana, u"NumeroClasse", 9);
  essai.References(13);
  EXPECT_EQ(LireValeur(essai.base->Eleves, ana, u"NumeroClasse"), 0u);
  // Two correctors for one field are a fault of the declaration.
  TEssai double_(u" zero NumeroClasse\n supprimer NUMEROCLASSE\n");
  EXPECT_THROW(double_.Verificateur(), EListError);
}

// A reset value read from the base is read once, when the verifier is made.
TEST(VerificateurTable, ValeurLueALaCreation) {
  static uint32_t valeurSource = 0;
  TRegistreVerification::DeclarerSourceValeur(u"SourceEssaiVerificateurTable",
                                              [](TBaseXi*, const Chaine& AArgument) {
                                                EXPECT_EQ(Utf8V(AArgument), "TXiClasseV");
                                                return valeurSource;
                                              });
  TEssai essai(u" valeur NumeroClasse = SourceEssaiVerificateurTable TXiClasseV\n");
  const uint32_t seconde = essai.base->CreerClasse(u"6B");
  valeurSource = essai.classe;
  const std::unique_ptr<TVerificateurTable> verificateur = essai.Verificateur();
  valeurSource = seconde;
  const uint32_t ana = essai.base->CreerEleve(u"Ana", essai.classe);
  InjecterValeur(essai.base->Eleves, ana, u"NumeroClasse", 9);
  const IPtr<IOptionsVerification> options = CreerOptionsVerification(13);
  IPtr<IErreur> erreur;
  verificateur->VerifierReferencements(options.get(), nullptr, erreur);
  EXPECT_EQ(LireValeur(essai.base->Eleves, ana, u"NumeroClasse"), essai.classe);
}

// A one-off correction with one check runs that check alone: the broken
// reference is reported, not repaired, and the check's account is filed
// under the reference report, the whole under the summary.
TEST(VerificateurTable, CorrectionUnitaire) {
  TEssai essai(u" zero NumeroClasse\n");
  const uint32_t ana = essai.base->CreerEleve(u"Ana", essai.classe);
  essai.base->CreerEleve(u"", essai.classe);
  InjecterValeur(essai.base->Eleves, ana, u"NumeroClasse", 9);
  class TNomVide : public TVerificationArticleTrvCorrectionSuppression {
   public:
    void Tester(uint32_t ANumero, IOptionsVerification*, IPtr<IErreur>& AErreur) override {
      TypeEleveV eleve;
      static_cast<TXiEleveV*>(FXiObj)->LireArticle(ANumero, eleve);
      if (eleve.Nom.empty()) GenerationErreurStandard(u"Nom vide", ANumero, AErreur);
    }
  };
  IPtr<IErreur> resume;
  TVerificateurTable::CorrigerUnitaire(essai.base.get(), essai.base->Eleves, u"TVerificateurEleveV",
                                       &essai.declarations->Verificateurs()[0], resume, {new TNomVide()});
  ASSERT_TRUE(resume);
  EXPECT_EQ(Texte(resume), "RÉSUMÉ CORRECTIONS");
  const IResultats tous = resume->GetTousLesResultats();
  ASSERT_EQ(tous.Length(), 2);
  EXPECT_EQ(Utf8V(tous[0]->GetMessage()), std::string(kEntete) + "Article numéro 1 :  " + kClasse + "\r\n");
  EXPECT_EQ(Utf8V(tous[1]->GetMessage()),
            "Nom vide (Table TXiEleveV ArticleNumero 2)\r\nSuppression article effectuée");
  EXPECT_EQ(LireValeur(essai.base->Eleves, ana, u"NumeroClasse"), 9u);
  EXPECT_FALSE(essai.base->Eleves->ArticleExiste(2));
}

// Costs of 0 rank nothing.
TEST(VerificateurTable, CoutMaximumSansCout) {
  TEssai essai(u"");
  const std::unique_ptr<TVerificateurTable> verificateur = essai.Verificateur();
  verificateur->AjouterVerificationArticle(new TVerificationArticle());
  TVerificationArticle* trouve = nullptr;
  uint32_t maximum = 0;
  int32_t rang = -1;
  verificateur->ChercherCoutMaximum(trouve, maximum, rang);
  EXPECT_EQ(trouve, nullptr);
  EXPECT_EQ(rang, -1);
}

// The walk of the article checks is opened before the first article and
// again after a corrected one, and closed at its end, also when a check
// raises: what a check keeps for the walk never outlives it.
TEST(VerificateurTable, OuvertureEtFermetureDeLaPasse) {
  // Records the walk around its tests and corrections; article AFautif is
  // faulty until corrected, article ALeveur raises.
  class TJournalPasse : public TVerificationArticle {
   public:
    TJournalPasse(std::vector<std::string>& AJournal, uint32_t AFautif, uint32_t ALeveur)
        : FJournal(AJournal), FFautif(AFautif), FLeveur(ALeveur) {}
    void Tester(uint32_t ANumero, IOptionsVerification*, IPtr<IErreur>& AErreur) override {
      AErreur.reset();
      FJournal.push_back("test " + std::to_string(ANumero));
      if (ANumero == FLeveur) throw Exception(u"levée");
      if (ANumero == FFautif && !FCorrige) GenerationErreurStandard(u"Fautif", ANumero, AErreur);
    }
    void Corriger(uint32_t ANumero, IOptionsVerification*, IPtr<IErreur>& AErreur) override {
      AErreur.reset();
      FJournal.push_back("corrige " + std::to_string(ANumero));
      FCorrige = true;
    }
    void DebutPasse() override { FJournal.push_back("debut"); }
    void FinPasse() override { FJournal.push_back("fin"); }

   private:
    std::vector<std::string>& FJournal;
    const uint32_t FFautif;
    const uint32_t FLeveur;
    bool FCorrige = false;
  };
  struct TCas {
    const char* Nom;
    TypeOptionsVerification Options;
    uint32_t Leveur;
    std::vector<std::string> Journal;
  };
  const TCas cas[] = {
      {"signalement seul", 12, 0, {"debut", "test 1", "test 2", "test 3", "fin"}},
      {"correction: rouverte après l'article corrigé", 13, 0,
       {"debut", "test 1", "test 2", "corrige 2", "test 2", "debut", "test 3", "fin"}},
      {"un test qui lève: fermée quand même", 12, 2, {"debut", "test 1", "test 2", "fin"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEssai essai(u"");
    for (const char16_t* nom : {u"Ana", u"Bob", u"Cyd"}) essai.base->CreerEleve(nom, essai.classe);
    std::vector<std::string> journal;
    const std::unique_ptr<TVerificateurTable> verificateur = essai.Verificateur();
    verificateur->AjouterVerificationArticle(new TJournalPasse(journal, 2, c.Leveur));
    const IPtr<IOptionsVerification> options = CreerOptionsVerification(c.Options);
    IPtr<IErreur> erreur;
    if (c.Leveur != 0)
      EXPECT_THROW(verificateur->VerifierSpecifiques(options.get(), nullptr, erreur), Exception);
    else
      verificateur->VerifierSpecifiques(options.get(), nullptr, erreur);
    EXPECT_EQ(journal, c.Journal);
  }
}

}  // namespace VerificateurTableTest
