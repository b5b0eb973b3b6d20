#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Publisher.h"
#include "platform/Exceptions.h"

namespace PublisherTest {

namespace {

using Sujet = std::vector<Chaine>;

// A subscriber that records each notification it receives (its name, the
// suffix, the data) and may act on the publisher while it is called.
struct Abonne {
  Abonne(const char* ANom, std::vector<std::pair<std::string, Sujet>>* AJournal)
      : Nom(ANom), Journal(AJournal) {}
  const char* Nom;
  std::vector<std::pair<std::string, Sujet>>* Journal;
  TPublisher* Publisher = nullptr;
  std::vector<std::pair<Sujet, TypeCallbackNotification>> ADesabonner;
  void* DerniereData = nullptr;

  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &Abonne::Recevoir); }
  TypeCallbackNotification CallbackQuiDesabonne() {
    return TypeCallbackNotification(this, &Abonne::RecevoirEtDesabonner);
  }

  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    Journal->emplace_back(Nom, Sujet(ASuffixe.begin(), ASuffixe.end()));
    DerniereData = AData;
  }
  void RecevoirEtDesabonner(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData) {
    Recevoir(APublisher, ASuffixe, AData);
    for (const auto& [sujet, callback] : ADesabonner) APublisher->Desabonner(sujet, callback);
  }
  void RecevoirEtLever(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData) {
    RecevoirEtDesabonner(APublisher, ASuffixe, AData);
    throw std::runtime_error("échec de l'abonné");
  }
};

using Journal = std::vector<std::pair<std::string, Sujet>>;

const Sujet kChemin{u"API", u"TableX", u"AvantCreation", u"12"};

}  // namespace

TEST(Publisher, HashDuContenu) {
  struct Cas {
    Chaine contenu;
    uint32_t hash;
  };
  const Cas cas[] = {
      {u"", 0u},
      {u"A", (1u << 24) + 65},
      {u"AB", (2u << 24) + 66 + (65u << 8)},
      {u"ABC", (3u << 24) + 67 + (66u << 8) + (65u << 16)},
      {u"XABC", (4u << 24) + 67 + (66u << 8) + (65u << 16)},
      {u"é", (1u << 24) + 0xE9},
      // The length wraps within the top byte: 300 << 24 keeps 300 mod 256.
      {Chaine(299, u'x') + u"A", (44u << 24) + 65 + (120u << 8) + (120u << 16)},
      // Three code units of 0xFFFF add up past 32 bits and wrap.
      {u"\uFFFF\uFFFF\uFFFF", (3u << 24) + 0xFFFFu + (0xFFFFu << 8) + (0xFFFFu << 16)},
  };
  for (const Cas& c : cas) EXPECT_EQ(TNoeudEvenement::CalculerHash(c.contenu), c.hash) << VersUtf8(c.contenu);
}

TEST(Publisher, SuffixesSelonLeNiveauDAbonnement) {
  Journal journal;
  Abonne api{"api", &journal}, complet{"complet", &journal}, racine{"racine", &journal},
      table{"table", &journal};
  TPublisher pub;
  EXPECT_TRUE(pub.Abonner(Sujet{u"API"}, api.Callback()));
  EXPECT_TRUE(pub.Abonner(kChemin, complet.Callback()));
  EXPECT_TRUE(pub.AbonnerATout(racine.Callback()));
  EXPECT_TRUE(pub.Abonner(Sujet{u"API", u"TableX"}, table.Callback()));
  int donnee = 0;
  pub.Notifier(kChemin, &donnee);
  // Deepest node first, up to the root.
  const Journal attendu{{"complet", {}},
                        {"table", {u"AvantCreation", u"12"}},
                        {"api", {u"TableX", u"AvantCreation", u"12"}},
                        {"racine", kChemin}};
  EXPECT_EQ(journal, attendu);
  EXPECT_EQ(api.DerniereData, &donnee);
  EXPECT_EQ(racine.DerniereData, &donnee);
}

TEST(Publisher, PrefixeLePlusProfondExistant) {
  struct Cas {
    const char* nom;
    Sujet notifie;
    Journal attendu;
  };
  const Cas cas[] = {
      {"sous-sujet inconnu", {u"API", u"X"}, {{"api", {u"X"}}}},
      {"deux niveaux inconnus", {u"API", u"X", u"Y"}, {{"api", {u"X", u"Y"}}}},
      {"le sujet lui-même", {u"API"}, {{"api", {}}}},
      {"la casse compte", {u"api", u"X"}, {}},
      {"autre racine", {u"BASE"}, {}},
      {"chemin vide", {}, {}},
  };
  for (const Cas& c : cas) {
    Journal journal;
    Abonne api{"api", &journal};
    TPublisher pub;
    pub.Abonner(Sujet{u"API"}, api.Callback());
    pub.Notifier(c.notifie, nullptr);
    EXPECT_EQ(journal, c.attendu) << c.nom;
  }
}

TEST(Publisher, AbonnementUniqueEtNettoyageDesNoeuds) {
  Journal journal;
  Abonne a{"a", &journal}, b{"b", &journal};
  TPublisher pub;
  EXPECT_TRUE(pub.Abonner(kChemin, a.Callback()));
  EXPECT_FALSE(pub.Abonner(kChemin, a.Callback()));
  EXPECT_TRUE(pub.Abonner(kChemin, b.Callback()));
  ASSERT_EQ(pub.Racine().Suffixes().size(), 1u);
  const TNoeudEvenement* api = pub.Racine().Suffixes()[0];
  EXPECT_EQ(api->Contenu(), u"API");
  EXPECT_EQ(api->Niveau(), 1);
  EXPECT_EQ(api->Parent(), &pub.Racine());
  EXPECT_EQ(api->HashContenu(), TNoeudEvenement::CalculerHash(u"API"));

  EXPECT_TRUE(pub.Desabonner(kChemin, a.Callback()));
  EXPECT_FALSE(pub.Desabonner(kChemin, a.Callback()));
  EXPECT_EQ(pub.Racine().Suffixes().size(), 1u);  // b still holds the path
  EXPECT_TRUE(pub.Desabonner(kChemin, b.Callback()));
  EXPECT_TRUE(pub.Racine().Suffixes().empty());
  pub.Notifier(kChemin, nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST(Publisher, NettoyageGardeLesNoeudsEncoreUtiles) {
  Journal journal;
  Abonne a{"a", &journal}, b{"b", &journal};
  TPublisher pub;
  pub.Abonner(Sujet{u"API", u"T1"}, a.Callback());
  pub.Abonner(Sujet{u"API", u"T2"}, b.Callback());
  pub.Abonner(Sujet{u"API", u"T3", u"Op"}, b.Callback());
  pub.Desabonner(Sujet{u"API", u"T1"}, a.Callback());
  const TNoeudEvenement* api = pub.Racine().Suffixes()[0];
  ASSERT_EQ(api->Suffixes().size(), 2u);
  EXPECT_EQ(api->Suffixes()[0]->Contenu(), u"T2");  // order kept
  EXPECT_EQ(api->Suffixes()[1]->Contenu(), u"T3");
  pub.Desabonner(Sujet{u"API", u"T3", u"Op"}, b.Callback());
  ASSERT_EQ(api->Suffixes().size(), 1u);
  EXPECT_EQ(api->Suffixes()[0]->Contenu(), u"T2");
}

TEST(Publisher, DesabonnerSansNoeudPropreAgitSurLePrefixe) {
  Journal journal;
  Abonne a{"a", &journal};
  TPublisher pub;
  pub.Abonner(Sujet{u"API"}, a.Callback());
  EXPECT_TRUE(pub.Desabonner(Sujet{u"API", u"Inconnu"}, a.Callback()));
  EXPECT_TRUE(pub.Racine().Suffixes().empty());
}

TEST(Publisher, AbonnerOuDesabonner) {
  Journal journal;
  Abonne a{"a", &journal};
  TPublisher pub;
  EXPECT_TRUE(pub.AbonnerOuDesabonner(true, kChemin, a.Callback()));
  EXPECT_FALSE(pub.AbonnerOuDesabonner(true, kChemin, a.Callback()));
  EXPECT_TRUE(pub.AbonnerOuDesabonner(false, kChemin, a.Callback()));
  EXPECT_FALSE(pub.AbonnerOuDesabonner(false, kChemin, a.Callback()));
}

TEST(Publisher, CallbackNonAssigneRefuse) {
  TPublisher pub;
  EXPECT_THROW(pub.Abonner(kChemin, TypeCallbackNotification()), EArgumentException);
  EXPECT_TRUE(pub.Racine().Suffixes().empty());
}

TEST(Publisher, DesactivationDUneBranche) {
  Journal journal;
  Abonne api{"api", &journal}, racine{"racine", &journal};
  TPublisher pub;
  pub.Abonner(Sujet{u"API"}, api.Callback());
  pub.AbonnerATout(racine.Callback());
  const Sujet tableX{u"API", u"TableX"};
  pub.ActivationEvenement(tableX, false);
  pub.ActivationEvenement(tableX, false);
  pub.ActivationEvenement(tableX, true);

  pub.Notifier(kChemin, nullptr);  // passes through the disabled node
  pub.Notifier(tableX, nullptr);
  EXPECT_TRUE(journal.empty());
  pub.Notifier(Sujet{u"API", u"TableY"}, nullptr);  // another branch flows
  EXPECT_EQ(journal.size(), 2u);

  // A disabled node with nothing else in it stays until enabled again.
  ASSERT_EQ(pub.Racine().Suffixes()[0]->Suffixes().size(), 1u);
  EXPECT_EQ(pub.Racine().Suffixes()[0]->Suffixes()[0]->NbDesactivations(), 1);
  pub.ActivationEvenement(tableX, true);
  EXPECT_TRUE(pub.Racine().Suffixes()[0]->Suffixes().empty());
  journal.clear();
  pub.Notifier(kChemin, nullptr);
  EXPECT_EQ(journal.size(), 2u);
}

TEST(Publisher, RacineDesactiveeFaitTaireTout) {
  Journal journal;
  Abonne racine{"racine", &journal};
  TPublisher pub;
  pub.AbonnerATout(racine.Callback());
  pub.ActivationEvenement(Sujet{}, false);
  pub.Notifier(kChemin, nullptr);
  EXPECT_TRUE(journal.empty());
  pub.ActivationEvenement(Sujet{}, true);
  pub.Notifier(kChemin, nullptr);
  EXPECT_EQ(journal.size(), 1u);
}

TEST(Publisher, ViderAbonnesGardeLesNoeuds) {
  Journal journal;
  Abonne a{"a", &journal};
  TPublisher pub;
  pub.Abonner(kChemin, a.Callback());
  pub.AbonnerATout(a.Callback());
  pub.ViderAbonnes();
  pub.Notifier(kChemin, nullptr);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(pub.Racine().Callbacks().empty());
  ASSERT_EQ(pub.Racine().Suffixes().size(), 1u);
  EXPECT_EQ(pub.Racine().Suffixes()[0]->Suffixes().size(), 1u);
  EXPECT_TRUE(pub.Abonner(kChemin, a.Callback()));
}

// A callback that unsubscribes itself empties its node while the walk still
// has to go from that node up to the root: the node must outlive the walk.
TEST(Publisher, DesabonnementPendantLaNotification) {
  Journal journal;
  Abonne feuille{"feuille", &journal}, api{"api", &journal}, racine{"racine", &journal};
  TPublisher pub;
  feuille.ADesabonner = {{kChemin, feuille.CallbackQuiDesabonne()}};
  pub.Abonner(kChemin, feuille.CallbackQuiDesabonne());
  pub.Abonner(Sujet{u"API"}, api.Callback());
  pub.AbonnerATout(racine.Callback());

  pub.Notifier(kChemin, nullptr);
  EXPECT_EQ(journal,
            (Journal{{"feuille", {}}, {"api", {u"TableX", u"AvantCreation", u"12"}}, {"racine", kChemin}}));
  // The emptied branch went once the notification was over.
  const TNoeudEvenement* noeudApi = pub.Racine().Suffixes()[0];
  EXPECT_TRUE(noeudApi->Suffixes().empty());
  journal.clear();
  pub.Notifier(kChemin, nullptr);
  EXPECT_EQ(journal.size(), 2u);
}

TEST(Publisher, DesabonnementDAutresPendantLaNotification) {
  Journal journal;
  Abonne feuille{"feuille", &journal}, voisin{"voisin", &journal}, api{"api", &journal},
      racine{"racine", &journal};
  TPublisher pub;
  // The leaf removes itself, its neighbour on the same node (already copied
  // for this notification: still called) and the only subscriber of "API"
  // (not reached yet: not called), leaving both nodes empty.
  feuille.ADesabonner = {{kChemin, feuille.CallbackQuiDesabonne()},
                         {kChemin, voisin.Callback()},
                         {Sujet{u"API"}, api.Callback()}};
  pub.Abonner(kChemin, feuille.CallbackQuiDesabonne());
  pub.Abonner(kChemin, voisin.Callback());
  pub.Abonner(Sujet{u"API"}, api.Callback());
  pub.AbonnerATout(racine.Callback());

  pub.Notifier(kChemin, nullptr);
  EXPECT_EQ(journal, (Journal{{"feuille", {}}, {"voisin", {}}, {"racine", kChemin}}));
  EXPECT_TRUE(pub.Racine().Suffixes().empty());
}

TEST(Publisher, NotificationImbriquee) {
  Journal journal;
  struct Relais {
    TPublisher* Pub;
    Abonne* Cible;
    void Recevoir(TPublisher* APub, TOpenArray<Chaine>, void*) {
      APub->Desabonner(Sujet{u"API", u"B"}, Cible->Callback());
      APub->Notifier(Sujet{u"API", u"B"}, nullptr);
    }
  };
  Abonne b{"b", &journal}, api{"api", &journal};
  TPublisher pub;
  Relais relais{&pub, &b};
  pub.Abonner(Sujet{u"API", u"A"}, TypeCallbackNotification(&relais, &Relais::Recevoir));
  pub.Abonner(Sujet{u"API", u"B"}, b.Callback());
  pub.Abonner(Sujet{u"API"}, api.Callback());
  pub.Notifier(Sujet{u"API", u"A"}, nullptr);
  // Inner notification: "B" has no subscriber left, "API" gets it; then the
  // outer one reaches "API".
  EXPECT_EQ(journal, (Journal{{"api", {u"B"}}, {"api", {u"A"}}}));
  const TNoeudEvenement* noeudApi = pub.Racine().Suffixes()[0];
  ASSERT_EQ(noeudApi->Suffixes().size(), 1u);
  EXPECT_EQ(noeudApi->Suffixes()[0]->Contenu(), u"A");
}

TEST(Publisher, CallbackQuiLeveTermineLaNotification) {
  Journal journal;
  Abonne feuille{"feuille", &journal}, api{"api", &journal};
  TPublisher pub;
  const TypeCallbackNotification levant(&feuille, &Abonne::RecevoirEtLever);
  feuille.ADesabonner = {{kChemin, levant}};
  pub.Abonner(kChemin, levant);
  pub.Abonner(Sujet{u"API"}, api.Callback());
  EXPECT_THROW(pub.Notifier(kChemin, nullptr), std::runtime_error);
  // The deferred clean-up ran and later notifications work as usual.
  EXPECT_TRUE(pub.Racine().Suffixes()[0]->Suffixes().empty());
  journal.clear();
  pub.Notifier(kChemin, nullptr);
  EXPECT_EQ(journal, (Journal{{"api", {u"TableX", u"AvantCreation", u"12"}}}));
  EXPECT_TRUE(pub.Desabonner(Sujet{u"API"}, api.Callback()));
  EXPECT_TRUE(pub.Racine().Suffixes().empty());
}

}  // namespace PublisherTest
