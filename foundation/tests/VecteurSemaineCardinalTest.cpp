#include "foundation/VecteurSemaineCardinal.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Exceptions.h"

namespace VecteurSemaineCardinalTest {

namespace {

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

std::vector<uint32_t> Valeurs(const TVecteurSemaineCardinal& AVecteur) {
  std::vector<uint32_t> valeurs;
  for (uint32_t semaine = 1; semaine <= 52; ++semaine) valeurs.push_back(AVecteur.Valeur(semaine));
  return valeurs;
}

// Week w holds w.
TVecteurSemaineCardinal Rampe() {
  TVecteurSemaineCardinal vecteur;
  for (uint32_t semaine = 1; semaine <= 52; ++semaine) vecteur.Incrementer(semaine, semaine);
  return vecteur;
}

}  // namespace

TEST(VecteurSemaineCardinal, CreeANul) {
  TVecteurSemaineCardinal v;
  EXPECT_EQ(Valeurs(v), std::vector<uint32_t>(52, 0));
  EXPECT_EQ(v.OuEstEgal(0).Image(), DomaineComplet.Image());
  v.Incrementer(3, 4);
  v.Vider();
  EXPECT_EQ(Valeurs(v), std::vector<uint32_t>(52, 0));
}

TEST(VecteurSemaineCardinal, OperationsScalairesFiltrees) {
  struct Cas {
    const char* nom;
    void (*operer)(TVecteurSemaineCardinal&);
    uint32_t semaine2, semaine3, semaine10;
  };
  // Starting from week w = w, with the filter weeks 3 to 9.
  const Cas kCas[] = {
      {"Incrementer", [](TVecteurSemaineCardinal& v) { v.Incrementer(Semaines(3, 9), 100); }, 2, 103, 10},
      {"Decrementer", [](TVecteurSemaineCardinal& v) { v.Decrementer(Semaines(3, 9), 4); }, 2, 0xFFFFFFFF, 10},
      {"GarderMin", [](TVecteurSemaineCardinal& v) { v.GarderMin(5, Semaines(3, 9)); }, 2, 3, 10},
      {"GarderMax", [](TVecteurSemaineCardinal& v) { v.GarderMax(5, Semaines(3, 9)); }, 2, 5, 10},
      {"GarderMinTout", [](TVecteurSemaineCardinal& v) { v.GarderMin(5); }, 2, 3, 5},
      {"GarderMaxTout", [](TVecteurSemaineCardinal& v) { v.GarderMax(5); }, 5, 5, 10},
      {"Multiplier", [](TVecteurSemaineCardinal& v) { v.Multiplier(3); }, 6, 9, 30},
      {"MultiplierDebordement", [](TVecteurSemaineCardinal& v) { v.Multiplier(0x80000000); }, 0, 0x80000000, 0},
      {"OpererScalaireDepuis", [](TVecteurSemaineCardinal& v) {
         v.OpererScalaire(TVecteurSemaineCardinal::opAjouter, 1, DomaineComplet, 3);
       }, 2, 4, 11},
      {"OpererScalaireFiltreVide", [](TVecteurSemaineCardinal& v) {
         v.OpererScalaire(TVecteurSemaineCardinal::opMultiplier, 0, DomaineVide);
       }, 2, 3, 10},
      {"IncrementerUneSemaine", [](TVecteurSemaineCardinal& v) { v.Incrementer(10, 0xFFFFFFFF); }, 2, 3, 9},
      {"DecrementerUneSemaine", [](TVecteurSemaineCardinal& v) { v.Decrementer(2, 3); }, 0xFFFFFFFF, 3, 10},
  };
  for (const Cas& c : kCas) {
    TVecteurSemaineCardinal v = Rampe();
    c.operer(v);
    EXPECT_EQ(v.Valeur(2), c.semaine2) << c.nom;
    EXPECT_EQ(v.Valeur(3), c.semaine3) << c.nom;
    EXPECT_EQ(v.Valeur(10), c.semaine10) << c.nom;
  }
}

TEST(VecteurSemaineCardinal, OperationsEntreVecteurs) {
  TVecteurSemaineCardinal cinq;
  cinq.Incrementer(DomaineComplet, 5);
  struct Cas {
    const char* nom;
    void (*operer)(TVecteurSemaineCardinal&, const TVecteurSemaineCardinal&);
    uint32_t semaine1, semaine6, semaine52;
  };
  const Cas kCas[] = {
      {"Ajouter", [](auto& v, const auto& s) { v.Ajouter(s); }, 6, 11, 57},
      {"AjouterFiltre", [](auto& v, const auto& s) { v.Ajouter(s, Semaines(6, 6)); }, 1, 11, 52},
      {"Soustraire", [](auto& v, const auto& s) { v.Soustraire(s); }, 0xFFFFFFFC, 1, 47},
      {"SoustraireFiltre", [](auto& v, const auto& s) { v.Soustraire(s, Semaines(50, 52)); }, 1, 6, 47},
      {"GarderMin", [](auto& v, const auto& s) { v.GarderMin(s); }, 1, 5, 5},
      {"GarderMinFiltre", [](auto& v, const auto& s) { v.GarderMin(s, Semaines(1, 6)); }, 1, 5, 52},
      {"GarderMax", [](auto& v, const auto& s) { v.GarderMax(s); }, 5, 6, 52},
      {"GarderMaxFiltre", [](auto& v, const auto& s) { v.GarderMax(s, Semaines(2, 52)); }, 1, 6, 52},
  };
  for (const Cas& c : kCas) {
    TVecteurSemaineCardinal v = Rampe();
    c.operer(v, cinq);
    EXPECT_EQ(v.Valeur(1), c.semaine1) << c.nom;
    EXPECT_EQ(v.Valeur(6), c.semaine6) << c.nom;
    EXPECT_EQ(v.Valeur(52), c.semaine52) << c.nom;
  }
}

TEST(VecteurSemaineCardinal, SoustraireUnePlusGrandeValeurBoucle) {
  TVecteurSemaineCardinal v, deux;
  v.Incrementer(7, 1);
  deux.Incrementer(7, 2);
  v.Soustraire(deux);
  EXPECT_EQ(v.Valeur(7), 4294967295u);
}

TEST(VecteurSemaineCardinal, OpererVecteurSurUnePlage) {
  TVecteurSemaineCardinal::TTableauSemaines dix;
  dix.fill(10);
  struct Cas {
    uint32_t debut, nombre;
    std::vector<uint32_t> semainesTouchees;
  };
  const Cas kCas[] = {
      {5, 2, {5, 6, 7}},   // count + 1 weeks
      {50, 10, {50, 51, 52}},  // none above 52
      {52, 0, {52}},
      {0, 1, {1}},         // week 0 does not exist
      {53, 3, {}},
  };
  for (const Cas& c : kCas) {
    TVecteurSemaineCardinal v;
    v.OpererVecteur(TVecteurSemaineCardinal::opAjouter, dix, c.debut, DomaineComplet, c.nombre);
    std::vector<uint32_t> touchees;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
      if (v.Valeur(semaine) == 10) touchees.push_back(semaine);
    EXPECT_EQ(touchees, c.semainesTouchees) << c.debut << " " << c.nombre;
  }
  // Only the weeks of the filter.
  TVecteurSemaineCardinal v;
  TypeDomaine filtre;
  filtre.Inclure(6);
  filtre.Inclure(9);
  v.OpererVecteur(TVecteurSemaineCardinal::opAjouter, dix, 5, filtre, 3);
  EXPECT_EQ(v.OuEstEgal(10).VersChaineCourte(), u"[6]");
}

TEST(VecteurSemaineCardinal, ValeurHomogene) {
  TVecteurSemaineCardinal v;
  v.Incrementer(Semaines(3, 5), 2);
  v.Incrementer(8, 1);
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(53);
  struct Cas {
    TypeDomaine filtre;
    bool attendu;
    uint32_t valeur;
  };
  const Cas kCas[] = {
      {Semaines(3, 5), true, 2},
      {Semaines(3, 6), false, 0},
      {Semaines(8, 8), true, 1},
      {Semaines(9, 52), true, 0},
      {DomaineVide, true, 0},
      {horsAnnee, false, 0},
  };
  for (const Cas& c : kCas) {
    uint32_t valeur = 77;
    EXPECT_EQ(v.ValeurHomogene(c.filtre, valeur), c.attendu) << VersUtf8(c.filtre.VersChaineCourte());
    if (c.attendu) {
      EXPECT_EQ(valeur, c.valeur);
    }
  }
}

TEST(VecteurSemaineCardinal, OuEst) {
  TVecteurSemaineCardinal v = Rampe();
  EXPECT_EQ(v.OuEstPlusGrand(50).VersChaineCourte(), u"[51..52]");
  EXPECT_EQ(v.OuEstPlusPetit(3).VersChaineCourte(), u"[1..2]");
  EXPECT_EQ(v.OuEstEgal(7).VersChaineCourte(), u"[7]");
  EXPECT_EQ(v.OuEstPlusPetit(0).VersChaineCourte(), u"[]");
  v.Decrementer(1, 2);  // week 1 wraps to 0xFFFFFFFF: unsigned, it is the largest
  EXPECT_EQ(v.OuEstPlusGrand(52).VersChaineCourte(), u"[1]");
  TVecteurSemaineCardinal seuils;
  seuils.Incrementer(DomaineComplet, 10);
  EXPECT_EQ(v.OuEstPlusGrand(seuils).VersChaineCourte(), u"[1,11..52]");
  EXPECT_EQ(v.OuEstPlusPetit(seuils).VersChaineCourte(), u"[2..9]");
}

TEST(VecteurSemaineCardinal, SemaineHorsAnneeRefusee) {
  TVecteurSemaineCardinal v;
  EXPECT_THROW(v.Valeur(0), ERangeError);
  EXPECT_THROW(v.Valeur(53), ERangeError);
  EXPECT_THROW(v.Incrementer(53u, 1), ERangeError);
  EXPECT_THROW(v.Decrementer(0u, 1), ERangeError);
}

}  // namespace VecteurSemaineCardinalTest
