#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/CompteurModificationsBases.h"
#include "foundation/ObjetInterfacable.h"
#include "link/TableInfosFichierATraiter.h"
#include "platform/DateHeure.h"
#include "shell/I_JournalEvenements.h"

namespace TableInfosFichierATraiterTest {

struct LigneJournal {
  std::u16string Categorie, Priorite, Description, Detail;
};

class TJournalEssai : public TObjetInterfacable, public IJournalEvenementsFichier {
 public:
  TJournalEssai() : TObjetInterfacable(false) {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t) override {
    Lignes.push_back({ACategorie, APriorite, ADescription, ADetail});
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void Afficher() override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  Chaine GetNomFichier() override { return Chaine(); }
  int64_t GetTaille() override { return 0; }
  int32_t GetNombreSauvegardesMax() override { return 0; }
  void SetNombreSauvegardesMax(int32_t) override {}
  std::vector<LigneJournal> Lignes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournalEssai, IJournalEvenements, IJournalEvenementsFichier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class HorlogeFixee {
 public:
  explicit HorlogeFixee(TDateTime AInstant) { FixerHorloge(AInstant); }
  ~HorlogeFixee() { LibererHorloge(); }
};

TypeInfosFichierATraiter Ligne(TTableInfosFichierATraiter& ATable, uint32_t ANumero) {
  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  EXPECT_TRUE(ATable.Chercher(ANumero, article, infos)) << ANumero;
  return infos;
}

bool Existe(TTableInfosFichierATraiter& ATable, uint32_t ANumero) {
  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  return ATable.Chercher(ANumero, article, infos);
}

TEST(TableInfosFichierATraiter, AjouterPuisAjouterOuChanger) {
  HorlogeFixee horloge(46000.5);
  TTableInfosFichierATraiter table;
  table.Ajouter(7, EFX_AAnalyser);
  TypeInfosFichierATraiter infos = Ligne(table, 7);
  EXPECT_EQ(infos.FEtat, EFX_AAnalyser);
  EXPECT_EQ(infos.FNombreErreur, 0u);
  EXPECT_EQ(infos.FPriorite, 0u);
  EXPECT_DOUBLE_EQ(infos.FDate, 46000.5);

  table.SignalerErreur(7, false);
  FixerHorloge(46001.0);
  table.AjouterOuChanger(7, EFX_ATransferer);
  infos = Ligne(table, 7);
  EXPECT_EQ(infos.FEtat, EFX_ATransferer);
  EXPECT_DOUBLE_EQ(infos.FDate, 46001.0);
  // AjouterOuChanger keeps the count; only ChangerEtat clears it.
  EXPECT_EQ(infos.FNombreErreur, 1u);

  table.AjouterOuChanger(9, EFX_ATransferer);
  EXPECT_EQ(table.NbArticles(), 2u);
  EXPECT_EQ(Ligne(table, 9).FEtat, EFX_ATransferer);
}

TEST(TableInfosFichierATraiter, ChangerEtatVersLeMemeEtatNeChangeRien) {
  HorlogeFixee horloge(46000.0);
  TTableInfosFichierATraiter table;
  table.Ajouter(3, EFX_ATransferer);
  table.SignalerErreur(3, false);
  table.SignalerErreur(3, false);
  FixerHorloge(46002.0);
  table.ChangerEtat(3, EFX_ATransferer);
  TypeInfosFichierATraiter infos = Ligne(table, 3);
  EXPECT_EQ(infos.FNombreErreur, 2u);
  EXPECT_DOUBLE_EQ(infos.FDate, 46000.0);

  table.ChangerEtat(3, EFX_AAnalyser);
  infos = Ligne(table, 3);
  EXPECT_EQ(infos.FEtat, EFX_AAnalyser);
  EXPECT_EQ(infos.FNombreErreur, 0u);
  EXPECT_DOUBLE_EQ(infos.FDate, 46002.0);

  // A missing row is not created.
  table.ChangerEtat(4, EFX_AAnalyser);
  EXPECT_FALSE(Existe(table, 4));
}

struct CasLimite {
  TypeEtatFichierExterne Etat;
  uint32_t ErreursToleres;
};

TEST(TableInfosFichierATraiter, LimitesDErreursParEtat) {
  const CasLimite cas[] = {{EFX_ATransferer, 5}, {EFX_AAnalyser, 20}};
  for (const CasLimite& c : cas) {
    TJournalEssai journal;
    TTableInfosFichierATraiter table;
    table.SetJournal(&journal);
    table.Ajouter(1, c.Etat);
    for (uint32_t i = 0; i < c.ErreursToleres; ++i) table.SignalerErreur(1, false);
    ASSERT_TRUE(Existe(table, 1)) << c.Etat;
    EXPECT_EQ(Ligne(table, 1).FNombreErreur, c.ErreursToleres);
    ASSERT_EQ(journal.Lignes.size(), c.ErreursToleres);
    EXPECT_EQ(journal.Lignes.back().Description, u"Mise en erreur");
    const std::u16string attendu = u" - " + TTableInfosFichierATraiter::NomEtat(c.Etat) + u" - " +
                                   std::u16string(c.Etat == EFX_AAnalyser ? u"20" : u"5");
    EXPECT_EQ(journal.Lignes.back().Detail, attendu);

    table.SignalerErreur(1, false);
    EXPECT_FALSE(Existe(table, 1)) << c.Etat;
    EXPECT_EQ(journal.Lignes.back().Categorie, u"TacheDeFond");
    EXPECT_EQ(journal.Lignes.back().Priorite, u"Avertissement");
    EXPECT_EQ(journal.Lignes.back().Description, u"Suppression sur erreurs multiples");
  }
}

TEST(TableInfosFichierATraiter, ErreurFataleSupprimeAussitot) {
  TJournalEssai journal;
  TTableInfosFichierATraiter table;
  table.SetJournal(&journal);
  table.Ajouter(5, EFX_ATransferer);
  table.SignalerErreur(5, true);
  EXPECT_FALSE(Existe(table, 5));
  ASSERT_EQ(journal.Lignes.size(), 1u);
  EXPECT_EQ(journal.Lignes[0].Description, u"Suppression sur erreur fatale");
  EXPECT_EQ(journal.Lignes[0].Detail, u" - EFX_ATransferer");
  // Unknown numbers change nothing and raise nothing.
  EXPECT_NO_THROW(table.SignalerErreur(5, true));
  EXPECT_NO_THROW(table.SignalerErreur(5, false));
  EXPECT_NO_THROW(table.SupprimerFichier(5));
  EXPECT_NO_THROW(table.ChangerPriorite(5, 3));
  EXPECT_EQ(journal.Lignes.size(), 1u);
}

TEST(TableInfosFichierATraiter, ProchainATransfererParPrioriteEtDate) {
  HorlogeFixee horloge(46000.0);
  TTableInfosFichierATraiter table;
  uint32_t numero = 99;
  EXPECT_FALSE(table.ProchainATransferer(numero));
  EXPECT_EQ(numero, 0u);

  table.Ajouter(1, EFX_AAnalyser);
  table.Ajouter(2, EFX_AAnalyser);
  EXPECT_FALSE(table.ProchainATransferer(numero));

  FixerHorloge(46001.0);
  table.Ajouter(10, EFX_ATransferer);
  FixerHorloge(46000.5);
  table.Ajouter(11, EFX_ATransferer);
  ASSERT_TRUE(table.ProchainATransferer(numero));
  EXPECT_EQ(numero, 11u);  // the oldest first

  TJournalEssai journal;
  table.SetJournal(&journal);
  table.ChangerPriorite(10, 4);
  ASSERT_TRUE(table.ProchainATransferer(numero));
  EXPECT_EQ(numero, 10u);  // then the highest priority first
  ASSERT_EQ(journal.Lignes.size(), 1u);
  EXPECT_EQ(journal.Lignes[0].Description, u"Changement priorité");
  EXPECT_EQ(journal.Lignes[0].Detail, u" - EFX_ATransferer - 4");
}

TEST(TableInfosFichierATraiter, NumerosDansEtatEtArticles) {
  TTableInfosFichierATraiter table;
  for (uint32_t n = 1; n <= 5; ++n) table.Ajouter(n * 10, n % 2 == 0 ? EFX_ATransferer : EFX_AAnalyser);
  TypeListeCardinal liste;
  liste.Ajouter(1234);
  table.NumerosDansEtat(EFX_AAnalyser, 0, liste);
  ASSERT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste.Element(0), 10u);
  EXPECT_EQ(liste.Element(1), 30u);
  EXPECT_EQ(liste.Element(2), 50u);
  table.NumerosDansEtat(EFX_AAnalyser, 2, liste);
  EXPECT_EQ(liste.Count(), 2);
  table.NumerosDansEtat(EFX_ATransferer, 0, liste);
  EXPECT_EQ(liste.Count(), 2);

  uint32_t article = 0;
  TypeInfosFichierATraiter infos{};
  ASSERT_TRUE(table.Chercher(40, article, infos));
  EXPECT_EQ(table.NumeroDeArticle(article), 40u);
  table.SupprimerArticle(article);
  EXPECT_FALSE(table.Chercher(40, article, infos));
  EXPECT_ANY_THROW(table.NumeroDeArticle(article));
}

// The queue is the cache's own work list, no content of the bases: its
// rows come and go while pages are served (a background tick drops a file
// once fetched), and none of it may pass for a change of the bases, which
// would make every figure computed from them be computed again.
TEST(TableInfosFichierATraiter, SesChangementsNeComptentPasCommeDesModificationsDesBases) {
  TTableInfosFichierATraiter table;
  for (uint32_t n = 1; n <= 6; ++n) table.Ajouter(n, EFX_ATransferer);
  struct Cas {
    const char* Nom;
    std::function<void()> Changer;
    bool Reste;
  };
  const std::vector<Cas> cas = {
      {"Ajouter", [&] { table.Ajouter(20, EFX_AAnalyser); }, true},
      {"AjouterOuChanger", [&] { table.AjouterOuChanger(1, EFX_AAnalyser); }, true},
      {"ChangerEtat", [&] { table.ChangerEtat(1, EFX_ATransferer); }, true},
      {"ChangerPriorite", [&] { table.ChangerPriorite(2, 7); }, true},
      {"SignalerErreur", [&] { table.SignalerErreur(3, false); }, true},
      {"SignalerErreur fatale", [&] { table.SignalerErreur(4, true); }, false},
      {"SupprimerFichier", [&] { table.SupprimerFichier(5); }, false},
      {"SupprimerArticle",
       [&] {
         uint32_t article = 0;
         TypeInfosFichierATraiter infos{};
         ASSERT_TRUE(table.Chercher(6, article, infos));
         table.SupprimerArticle(article);
       },
       false},
  };
  const uint32_t numeros[] = {20, 1, 1, 2, 3, 4, 5, 6};
  for (size_t i = 0; i < cas.size(); ++i) {
    const uint64_t avant = CompteurModificationsBases::Valeur();
    cas[i].Changer();
    EXPECT_EQ(CompteurModificationsBases::Valeur(), avant) << cas[i].Nom;
    EXPECT_EQ(Existe(table, numeros[i]), cas[i].Reste) << cas[i].Nom;
  }
  // Nothing of it outlives the queue's calls: a change elsewhere counts.
  const uint64_t avant = CompteurModificationsBases::Valeur();
  CompteurModificationsBases::Signaler();
  EXPECT_NE(CompteurModificationsBases::Valeur(), avant);
}

}  // namespace TableInfosFichierATraiterTest
