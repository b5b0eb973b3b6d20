#include <gtest/gtest.h>

#include <string>

#include "foundation/Methode.h"

namespace MethodeTest {

namespace {

struct Compteur {
  int Total = 0;
  void Ajouter(int AValeur) { Total += AValeur; }
  void Retirer(int AValeur) { Total -= AValeur; }
  int Lire() const { return Total; }
  virtual void Virtuelle(int AValeur) { Total += 100 * AValeur; }
  virtual ~Compteur() = default;
};

struct CompteurDerive : Compteur {
  void Virtuelle(int AValeur) override { Total += 1000 * AValeur; }
};

int gDernier = 0;
void Fonction(int AValeur) { gDernier = AValeur; }
void AutreFonction(int AValeur) { gDernier = -AValeur; }

void Doubler(std::string& ATexte) { ATexte += ATexte; }

using TMethodeEntier = TMethode<void(int)>;

}  // namespace

TEST(Methode, AppelleLaMethodeDeLInstance) {
  Compteur c;
  TMethodeEntier m(&c, &Compteur::Ajouter);
  m(5);
  m(2);
  EXPECT_EQ(c.Total, 7);
  EXPECT_EQ(m.Instance(), &c);
  EXPECT_TRUE(static_cast<bool>(m));
}

TEST(Methode, AppelleUneFonction) {
  TMethodeEntier m(&Fonction);
  m(42);
  EXPECT_EQ(gDernier, 42);
  EXPECT_EQ(m.Instance(), nullptr);
}

TEST(Methode, MethodeConstEtResultat) {
  Compteur c;
  c.Total = 9;
  TMethode<int()> lire(&c, &Compteur::Lire);
  EXPECT_EQ(lire(), 9);
}

TEST(Methode, VirtuelleResolueALAppel) {
  CompteurDerive d;
  TMethodeEntier m(&d, &Compteur::Virtuelle);
  m(1);
  EXPECT_EQ(d.Total, 1000);
}

TEST(Methode, ParametreParReferenceTransmis) {
  std::string texte = "ab";
  TMethode<void(std::string&)> m(&Doubler);
  m(texte);
  EXPECT_EQ(texte, "abab");
}

TEST(Methode, EgaliteParInstanceEtMethode) {
  Compteur a, b;
  struct Cas {
    const char* nom;
    TMethodeEntier gauche, droite;
    bool egales;
  };
  const Cas cas[] = {
      {"même instance, même méthode", {&a, &Compteur::Ajouter}, {&a, &Compteur::Ajouter}, true},
      {"autre instance", {&a, &Compteur::Ajouter}, {&b, &Compteur::Ajouter}, false},
      {"autre méthode", {&a, &Compteur::Ajouter}, {&a, &Compteur::Retirer}, false},
      {"même fonction", {&Fonction}, {&Fonction}, true},
      {"autre fonction", {&Fonction}, {&AutreFonction}, false},
      {"vides", {}, {}, true},
      {"vide et assignée", {}, {&Fonction}, false},
      {"même virtuelle", {&a, &Compteur::Virtuelle}, {&a, &Compteur::Virtuelle}, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.gauche == c.droite, c.egales) << c.nom;
}

TEST(Methode, InstanceDeriveeVueCommeLaClasseDeLaMethode) {
  CompteurDerive d;
  TMethodeEntier parDerive(&d, &Compteur::Ajouter);
  TMethodeEntier parBase(static_cast<Compteur*>(&d), &Compteur::Ajouter);
  EXPECT_TRUE(parDerive == parBase);
}

TEST(Methode, VideNonAssignee) {
  TMethodeEntier m;
  EXPECT_FALSE(static_cast<bool>(m));
  TMethodeEntier nulle(static_cast<void (*)(int)>(nullptr));
  EXPECT_FALSE(static_cast<bool>(nulle));
}

TEST(Methode, EtiquettesDistinguentLesTypes) {
  using TA = TMethode<void(int), struct EtiquetteA>;
  using TB = TMethode<void(int), struct EtiquetteB>;
  static_assert(!std::is_same_v<TA, TB>);
  TA a(&Fonction);
  a(3);
  EXPECT_EQ(gDernier, 3);
}

}  // namespace MethodeTest
