#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "datacore/BaseXi.h"
#include "platform/ErreursClasses.h"
#include "storage/tests/NetBaseStockageEssai.h"

namespace GestionnaireArticlesInitiauxTarvikTest {

namespace {

// Records the steps it is given, and lets a test drive the find-or-create
// routine with its own lookups.
class TGestionnaireJournalEssai : public TGestionnaireArticlesInitiauxTarvik {
 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  using TGestionnaireArticlesInitiauxTarvik::TrouverOuCreerArticle;
  using TGestionnaireArticlesInitiauxTarvik::TypeArticleInitial;

  void InitialiserArticlesSpeciaux(bool AServeur) override { Journal += "S" + std::to_string(AServeur) + " "; }
  void InitialiserArticlesPredefinis(bool AServeur) override { Journal += "P" + std::to_string(AServeur) + " "; }
  void InitialiserArticlesParDefaut(uint32_t ANbArticles) override {
    Journal += "D" + std::to_string(ANbArticles) + " ";
  }
  void ArticleInitialTraite(bool AServeur, uint32_t ANumero) override {
    Journal += "T" + std::to_string(AServeur) + ":" + std::to_string(ANumero) + " ";
  }

  std::string Journal;
};

class TBaseXiNonScolaireGestionnaireEssai : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;

 protected:
  void CreerTables() override {}
};

// One find-or-create run over stand-in lookups; the steps taken are logged.
struct CasArticleInitial {
  const char* Nom;
  bool Serveur;
  uint32_t ParGenre;
  uint32_t ParLibelle;
  bool Reetiquetage;
  bool Echecs;  // every change and creation raises
  uint32_t Attendu;
  const char* Journal;
};

const CasArticleInitial kCasArticleInitial[] = {
    {"par genre", false, 4, 0, false, false, 4, "T0:4 "},
    {"par genre reetiquete", false, 4, 0, true, false, 4, "R4 T0:4 "},
    {"par genre copie serveur", true, 4, 0, true, false, 4, "T1:4 "},
    {"par libelle", false, 0, 7, false, false, 7, "G7 T0:7 "},
    {"par libelle copie serveur", true, 0, 7, false, false, 7, "T1:7 "},
    {"creation", false, 0, 0, false, false, 9, "C T0:9 "},
    {"copie serveur jamais de creation", true, 0, 0, false, false, 0, "T1:0 "},
    {"genre refuse", false, 0, 7, false, true, 0, "G7 T0:0 "},
    {"creation refusee", false, 0, 0, false, true, 0, "C T0:0 "},
    {"reetiquetage refuse", false, 4, 0, true, true, 4, "R4 T0:4 "},
};

}  // namespace

TEST(GestionnaireArticlesInitiauxTarvik, ObjetBaseScolaireExige) {
  auto baseXi = NouvelleBaseXiTrvEssai();
  IPtr<IGestionnaireArticlesInitiaux> gestionnaire(new TGestionnaireJournalEssai(baseXi.get()));
  EXPECT_NE(static_cast<TGestionnaireJournalEssai*>(gestionnaire.get())->GetBaseXiTrv(), nullptr);
  std::unique_ptr<TBaseXiNonScolaireGestionnaireEssai> autre(TBaseXi::Creer<TBaseXiNonScolaireGestionnaireEssai>(1));
  EXPECT_THROW(TGestionnaireJournalEssai(autre.get(), false), EInvalidCast);
  EXPECT_THROW(TGestionnaireJournalEssai(nullptr, false), EInvalidCast);
}

TEST(GestionnaireArticlesInitiauxTarvik, EtapesDansLOrdreDeLaBase) {
  TContexteStockageEssai contexte;
  TypeVille ville{0, u"Lyon", 0, Chaine()};
  contexte.Villes()->Creer(&ville);
  auto* gestionnaire = new TGestionnaireJournalEssai(contexte.BaseXi.get());
  contexte.BaseXi->DeclarerGestionnaireArticlesInitiaux(TXiVille::StaticClass(), gestionnaire);
  contexte.BaseXi->InitialiserArticlesInitiaux(TXiVille::StaticClass(), false);
  EXPECT_EQ(gestionnaire->Journal, "S0 P0 D1 ");
  gestionnaire->Journal.clear();
  // Copy of the main server's base: no default rows.
  contexte.BaseXi->InitialiserArticlesInitiaux(TXiVille::StaticClass(), true);
  EXPECT_EQ(gestionnaire->Journal, "S1 P1 ");
}

TEST(GestionnaireArticlesInitiauxTarvik, EtapesDeBaseSansEffet) {
  TContexteStockageEssai contexte;
  IPtr<IGestionnaireArticlesInitiaux> gestionnaire(new TGestionnaireArticlesInitiauxTarvik(contexte.BaseXi.get()));
  const uint32_t avant = contexte.Villes()->NbArticles();
  gestionnaire->PreparerArticlesInitiaux(false);
  gestionnaire->CreerArticlesInitiaux(false);
  gestionnaire->CompleterArticlesInitiaux(0);
  EXPECT_EQ(contexte.Villes()->NbArticles(), avant);
}

TEST(GestionnaireArticlesInitiauxTarvik, TrouverOuCreerArticle) {
  TContexteStockageEssai contexte;
  for (const CasArticleInitial& cas : kCasArticleInitial) {
    SCOPED_TRACE(cas.Nom);
    TGestionnaireJournalEssai gestionnaire(contexte.BaseXi.get(), false);
    std::string& journal = gestionnaire.Journal;
    TGestionnaireJournalEssai::TypeArticleInitial article;
    article.ChercherParGenre = [&cas]() { return cas.ParGenre; };
    article.ChercherParLibelle = [&cas]() { return cas.ParLibelle; };
    if (cas.Reetiquetage)
      article.Reetiqueter = [&cas, &journal](uint32_t ANumero) {
        journal += "R" + std::to_string(ANumero) + " ";
        if (cas.Echecs) throw std::runtime_error("refus");
      };
    article.DonnerGenre = [&cas, &journal](uint32_t ANumero) {
      journal += "G" + std::to_string(ANumero) + " ";
      if (cas.Echecs) throw EInvalidCast(u"refus");
    };
    article.Creer = [&cas, &journal]() -> uint32_t {
      journal += "C ";
      if (cas.Echecs) throw EInvalidCast(u"refus");
      return 9;
    };
    EXPECT_EQ(gestionnaire.TrouverOuCreerArticle(cas.Serveur, article), cas.Attendu);
    EXPECT_EQ(journal, cas.Journal);
  }
}

TEST(GestionnaireArticlesInitiauxTarvik, RecherchesQuiEchouentSansCreation) {
  TContexteStockageEssai contexte;
  TGestionnaireJournalEssai gestionnaire(contexte.BaseXi.get(), false);
  TGestionnaireJournalEssai::TypeArticleInitial article;
  article.ChercherParGenre = []() -> uint32_t { throw std::runtime_error("index"); };
  // No label lookup and no way to create: the row is absent.
  EXPECT_EQ(gestionnaire.TrouverOuCreerArticle(false, article), 0u);
  EXPECT_EQ(gestionnaire.Journal, "T0:0 ");
}

}  // namespace GestionnaireArticlesInitiauxTarvikTest
