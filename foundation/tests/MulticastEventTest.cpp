#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/MulticastEvent.h"

namespace MulticastEventTest {

namespace {

using TEvenementTexte = TMethode<void(const std::string&)>;
using TEvenementEntier = TMethode<void(int&)>;

// Records the calls it receives, and may act on the event while called.
struct Ecouteur {
  Ecouteur(const char* ANom, std::vector<std::string>* AJournal,
           TMulticastEvent<TEvenementTexte>* AEvenement = nullptr)
      : Nom(ANom), Journal(AJournal), Evenement(AEvenement) {}
  std::string Nom;
  std::vector<std::string>* Journal;
  TMulticastEvent<TEvenementTexte>* Evenement;
  TEvenementTexte AEnlever;
  TEvenementTexte AAjouter;

  void Recevoir(const std::string& ATexte) { Journal->push_back(Nom + ":" + ATexte); }
  void RecevoirEtEnlever(const std::string& ATexte) {
    Journal->push_back(Nom + ":" + ATexte);
    Evenement->Remove(AEnlever);
  }
  void RecevoirEtAjouter(const std::string& ATexte) {
    Journal->push_back(Nom + ":" + ATexte);
    Evenement->Add(AAjouter);
  }
  void RecevoirEtRelancer(const std::string& ATexte) {
    Journal->push_back(Nom + ":" + ATexte);
    if (ATexte == "externe") {
      Evenement->Remove(AEnlever);
      Evenement->Invoke()("interne");
    }
  }
};

void Incrementer(int& AValeur) { ++AValeur; }
void Doubler(int& AValeur) { AValeur *= 2; }

}  // namespace

TEST(MulticastEvent, AppelleChaqueHandlerDansLOrdre) {
  std::vector<std::string> journal;
  Ecouteur a{"a", &journal}, b{"b", &journal};
  TMulticastEvent<TEvenementTexte> evt;
  evt.Add(TEvenementTexte(&a, &Ecouteur::Recevoir));
  evt.Add(TEvenementTexte(&b, &Ecouteur::Recevoir));
  evt.Add(TEvenementTexte(&a, &Ecouteur::Recevoir));  // the same handler twice
  evt.Invoke()("x");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:x", "b:x", "a:x"}));
}

TEST(MulticastEvent, ArgumentsParReferencePartages) {
  TMulticastEvent<TEvenementEntier> evt;
  evt.Add(TEvenementEntier(&Incrementer));
  evt.Add(TEvenementEntier(&Doubler));
  int valeur = 3;
  evt.Invoke()(valeur);
  EXPECT_EQ(valeur, 8);
}

TEST(MulticastEvent, RemoveEtIndexOf) {
  std::vector<std::string> journal;
  Ecouteur a{"a", &journal}, b{"b", &journal};
  const TEvenementTexte ha(&a, &Ecouteur::Recevoir), hb(&b, &Ecouteur::Recevoir);
  TMulticastEvent<TEvenementTexte> evt;
  evt.Add(ha);
  evt.Add(hb);
  evt.Add(ha);
  EXPECT_EQ(evt.IndexOf(hb), 1);
  EXPECT_EQ(evt.Remove(ha), 0);  // the first entry
  EXPECT_EQ(evt.IndexOf(ha), 1);
  EXPECT_EQ(evt.Remove(ha), 1);
  EXPECT_EQ(evt.Remove(ha), -1);
  EXPECT_EQ(evt.IndexOf(ha), -1);
  EXPECT_EQ(evt.Count(), 1);
  evt.Invoke()("y");
  EXPECT_EQ(journal, (std::vector<std::string>{"b:y"}));
}

TEST(MulticastEvent, CompteurDeDesactivation) {
  int valeur = 0;
  TMulticastEvent<TEvenementEntier> evt;
  evt.Add(TEvenementEntier(&Incrementer));
  evt.Disable();
  evt.Disable();
  evt.Enable();
  evt.Invoke()(valeur);
  EXPECT_EQ(valeur, 0);
  evt.Enable();
  evt.Invoke()(valeur);
  EXPECT_EQ(valeur, 1);
}

TEST(MulticastEvent, HandlerQuiSEnleveLuiMeme) {
  std::vector<std::string> journal;
  TMulticastEvent<TEvenementTexte> evt;
  Ecouteur a{"a", &journal, &evt}, b{"b", &journal}, c{"c", &journal};
  a.AEnlever = TEvenementTexte(&a, &Ecouteur::RecevoirEtEnlever);
  evt.Add(TEvenementTexte(&b, &Ecouteur::Recevoir));
  evt.Add(a.AEnlever);
  evt.Add(TEvenementTexte(&c, &Ecouteur::Recevoir));
  evt.Invoke()("1");
  evt.Invoke()("2");
  EXPECT_EQ(journal, (std::vector<std::string>{"b:1", "a:1", "c:1", "b:2", "c:2"}));
}

TEST(MulticastEvent, HandlerQuiEnleveUnAutre) {
  struct Cas {
    const char* nom;
    int enleve;  // the handler that a removes, in the order of addition
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {"un suivant, pas encore appelé", 3, {"z:x", "a:x", "b:x", "d:x"}},
      {"un précédent, déjà appelé", 0, {"z:x", "a:x", "b:x", "c:x", "d:x"}},
  };
  for (const Cas& k : cas) {
    std::vector<std::string> journal;
    TMulticastEvent<TEvenementTexte> evt;
    Ecouteur z{"z", &journal}, a{"a", &journal, &evt}, b{"b", &journal}, c{"c", &journal}, d{"d", &journal};
    const TEvenementTexte handlers[] = {
        TEvenementTexte(&z, &Ecouteur::Recevoir), TEvenementTexte(&a, &Ecouteur::RecevoirEtEnlever),
        TEvenementTexte(&b, &Ecouteur::Recevoir), TEvenementTexte(&c, &Ecouteur::Recevoir),
        TEvenementTexte(&d, &Ecouteur::Recevoir)};
    for (const auto& h : handlers) evt.Add(h);
    a.AEnlever = handlers[k.enleve];
    evt.Invoke()("x");
    EXPECT_EQ(journal, k.attendu) << k.nom;
    EXPECT_EQ(evt.Count(), 4) << k.nom;
  }
}

TEST(MulticastEvent, HandlerAjouteAppeleSeulementEnsuite) {
  std::vector<std::string> journal;
  TMulticastEvent<TEvenementTexte> evt;
  Ecouteur a{"a", &journal, &evt}, b{"b", &journal};
  a.AAjouter = TEvenementTexte(&b, &Ecouteur::Recevoir);
  evt.Add(TEvenementTexte(&a, &Ecouteur::RecevoirEtAjouter));
  evt.Invoke()("1");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
  journal.clear();
  evt.Invoke()("2");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST(MulticastEvent, InvocationImbriqueeAvecRetrait) {
  std::vector<std::string> journal;
  TMulticastEvent<TEvenementTexte> evt;
  Ecouteur a{"a", &journal, &evt}, b{"b", &journal}, c{"c", &journal};
  a.AEnlever = TEvenementTexte(&b, &Ecouteur::Recevoir);
  evt.Add(TEvenementTexte(&a, &Ecouteur::RecevoirEtRelancer));
  evt.Add(a.AEnlever);
  evt.Add(TEvenementTexte(&c, &Ecouteur::Recevoir));
  evt.Invoke()("externe");
  // a removes b, then invokes again: the inner walk calls a and c; the outer
  // one goes on with c.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:externe", "a:interne", "c:interne", "c:externe"}));
}

TEST(MulticastEvent, InvokeEstUnHandlerDuMemeType) {
  int valeur = 1;
  TMulticastEvent<TEvenementEntier> source, relais;
  relais.Add(TEvenementEntier(&Doubler));
  relais.Add(TEvenementEntier(&Doubler));
  source.Add(relais.Invoke());
  source.Add(TEvenementEntier(&Incrementer));
  source.Invoke()(valeur);
  EXPECT_EQ(valeur, 5);
  EXPECT_EQ(source.Remove(relais.Invoke()), 0);
}

TEST(MulticastEventsManager, UnEvenementParType) {
  using TAutreEntier = TMethode<void(int&), struct EtiquetteAutreEntier>;
  TMulticastEventsManager gestionnaire;
  auto& e1 = gestionnaire.Event<TEvenementEntier>();
  auto& e2 = gestionnaire.Event<TEvenementEntier>();
  auto& t = gestionnaire.Event<TEvenementTexte>();
  auto& autre = gestionnaire.Event<TAutreEntier>();
  EXPECT_EQ(&e1, &e2);
  EXPECT_NE(static_cast<void*>(&e1), static_cast<void*>(&t));
  EXPECT_NE(static_cast<void*>(&e1), static_cast<void*>(&autre));
  EXPECT_EQ(e1.Count(), 0);
  e1.Add(TEvenementEntier(&Incrementer));
  int valeur = 0;
  gestionnaire.Event<TEvenementEntier>().Invoke()(valeur);
  EXPECT_EQ(valeur, 1);
  EXPECT_EQ(e1.ClassName(), u"TMulticastEvent");
}

}  // namespace MulticastEventTest
