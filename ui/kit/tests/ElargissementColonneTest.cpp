#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "ui/kit/ElargissementColonne.h"
#include "ui/kit/QeLStringList.h"
#include "ui/kit/tests/KitEssai.h"

namespace ElargissementColonneTest {

// A grid's columns by name: width, shown; an unknown name reads as the
// first column's width (as the kit's grid answers) and is never written.
class TGrilleEssai : public IColonnesParNom {
 public:
  struct TColonne {
    Chaine Nom;
    int32_t Largeur;
    bool Affichee;
  };
  explicit TGrilleEssai(std::vector<TColonne> AColonnes) : FColonnes(std::move(AColonnes)) {}

  int32_t LargeurColonne(const Chaine& ANom) const override {
    const TColonne* c = Chercher(ANom);
    return c != nullptr ? c->Largeur : FColonnes.front().Largeur;
  }
  void SetLargeurColonne(const Chaine& ANom, int32_t ALargeur) override {
    ++Ecritures;
    if (TColonne* c = const_cast<TColonne*>(Chercher(ANom))) c->Largeur = ALargeur;
  }
  bool ColonneAffichee(const Chaine& ANom) const override {
    const TColonne* c = Chercher(ANom);
    return c != nullptr && c->Affichee;
  }
  std::vector<int32_t> Largeurs() const {
    std::vector<int32_t> largeurs;
    for (const TColonne& c : FColonnes) largeurs.push_back(c.Largeur);
    return largeurs;
  }
  int32_t Ecritures = 0;

 private:
  const TColonne* Chercher(const Chaine& ANom) const {
    for (const TColonne& c : FColonnes)
      if (c.Nom == ANom) return &c;
    return nullptr;
  }
  std::vector<TColonne> FColonnes;
};

struct TDefinition {
  Chaine Nom;
  int32_t Coeff;
  int32_t Maximum;
};

TEST(ElargissementColonne, PartageDeLaPlaceDisponible) {
  struct TCas {
    const char* Nom;
    std::vector<TDefinition> Definitions;
    std::vector<TGrilleEssai::TColonne> Colonnes;
    int32_t Disponible;
    std::vector<int32_t> Largeurs;
    int32_t Reponse;
  };
  const std::vector<TCas> cas = {
      {"poids 3 et 2", {{u"A", 3, 0}, {u"B", 2, 0}}, {{u"A", 50, true}, {u"B", 70, true}}, 100, {110, 110}, 100},
      {"premiere au plus 10", {{u"A", 1, 10}, {u"B", 1, 0}}, {{u"A", 50, true}, {u"B", 50, true}}, 100, {60, 140},
       100},
      // The bounded one is served first even when defined after.
      {"maximum defini apres", {{u"B", 1, 0}, {u"A", 1, 10}}, {{u"A", 50, true}, {u"B", 50, true}}, 100, {60, 140},
       100},
      {"trois de poids 1, 7 pixels", {{u"A", 1, 0}, {u"B", 1, 0}, {u"C", 1, 0}},
       {{u"A", 10, true}, {u"B", 10, true}, {u"C", 10, true}}, 7, {12, 12, 13}, 7},
      {"colonne cachee", {{u"A", 3, 0}, {u"B", 2, 0}}, {{u"A", 50, true}, {u"B", 70, false}}, 100, {150, 70}, 100},
      {"colonne inconnue", {{u"A", 1, 0}, {u"X", 4, 0}, {u"B", 1, 0}}, {{u"A", 50, true}, {u"B", 50, true}}, 10,
       {55, 55}, 10},
      {"aucune colonne affichee", {{u"A", 1, 0}}, {{u"A", 50, false}}, 100, {50}, 0},
      // Every column bounded: what they cannot take stays.
      {"toutes bornees", {{u"A", 1, 10}, {u"B", 1, 20}}, {{u"A", 0, true}, {u"B", 0, true}}, 100, {10, 20}, 30},
      // 20 / 2 = 10 before 30 / 1: the second column defined is served first,
      // the rest shared among the two others by weight.
      {"ordre des priorites", {{u"A", 1, 30}, {u"B", 2, 20}, {u"C", 1, 0}},
       {{u"A", 0, true}, {u"B", 0, true}, {u"C", 0, true}}, 100, {30, 20, 50}, 100},
      {"rien a partager", {{u"A", 1, 0}}, {{u"A", 40, true}}, 0, {40}, 0},
  };
  for (const TCas& c : cas) {
    TTableElargissementsColonnes table;
    for (const TDefinition& d : c.Definitions) table.DefinirElargissement(d.Nom, d.Coeff, d.Maximum);
    TGrilleEssai grille(c.Colonnes);
    EXPECT_EQ(table.Elargir(grille, c.Disponible), c.Reponse) << c.Nom;
    EXPECT_EQ(grille.Largeurs(), c.Largeurs) << c.Nom;
  }
}

TEST(ElargissementColonne, SansColonneRienNEstDonne) {
  TTableElargissementsColonnes table;
  TGrilleEssai grille({{u"A", 40, true}});
  EXPECT_EQ(table.Elargir(grille, 100), 0);
  EXPECT_EQ(grille.Largeurs(), std::vector<int32_t>({40}));
  EXPECT_EQ(grille.Ecritures, 0);
}

TEST(ElargissementColonne, UnPoidsNulNeChangeRien) {
  TTableElargissementsColonnes table;
  table.DefinirElargissement(u"A", 0, 10);
  table.DefinirElargissement(u"B", 0, 0);
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.Capacite(), 1);
  TGrilleEssai grille({{u"A", 40, true}, {u"B", 40, true}});
  EXPECT_EQ(table.Elargir(grille, 100), 0);
  EXPECT_EQ(grille.Largeurs(), std::vector<int32_t>({40, 40}));
  // Beside other columns, it takes nothing either.
  table.DefinirElargissement(u"A", 1, 0);
  table.DefinirElargissement(u"B", 0, 0);
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(table.Elargir(grille, 100), 100);
  EXPECT_EQ(grille.Largeurs(), std::vector<int32_t>({140, 40}));
}

TEST(ElargissementColonne, OrdreDesColonnesEtPriorites) {
  TTableElargissementsColonnes table;
  table.DefinirElargissement(u"SansMax1", 1, 0);
  table.DefinirElargissement(u"Max30", 1, 30);
  table.DefinirElargissement(u"Max10", 2, 20);  // 10
  table.DefinirElargissement(u"SansMax2", 3, 0);
  table.DefinirElargissement(u"AutreMax10", 1, 10);  // before the other of priority 10
  table.DefinirElargissement(u"Max5", 2, 10);
  const std::vector<std::pair<Chaine, double>> attendu = {
      {u"Max5", 5.0},         {u"AutreMax10", 10.0}, {u"Max10", 10.0},
      {u"Max30", 30.0},       {u"SansMax1", std::numeric_limits<double>::infinity()},
      {u"SansMax2", std::numeric_limits<double>::infinity()}};
  ASSERT_EQ(table.Count(), 6);
  for (int32_t i = 0; i < table.Count(); ++i) {
    EXPECT_EQ(table.Colonne(i).Nom, attendu[static_cast<size_t>(i)].first) << i;
    EXPECT_EQ(table.Colonne(i).Priorite, attendu[static_cast<size_t>(i)].second) << i;
  }
  EXPECT_EQ(table.Colonne(2).Coeff, 2);
  EXPECT_EQ(table.Colonne(2).Maximum, 20);
}

TEST(ElargissementColonne, LeTableauGranditDeCinq) {
  TTableElargissementsColonnes table;
  const std::vector<std::pair<int32_t, int32_t>> capacites = {{1, 1}, {2, 6}, {6, 6}, {7, 11}, {12, 16}};
  int32_t definies = 0;
  for (const auto& [nombre, capacite] : capacites) {
    while (definies < nombre) table.DefinirElargissement(u"C" + IntToStr(definies++), 1, 0);
    EXPECT_EQ(table.Count(), nombre);
    EXPECT_EQ(table.Capacite(), capacite) << nombre;
  }
}

// Over the kit's grid: the options editor's columns, the spare width
// shared 3, 2, 2, 2; a hidden column and an unknown name take nothing.
class ElargissementGrille : public KitEssai::TEssaiFenetres {};

TEST_F(ElargissementGrille, LesColonnesDeLaGrille) {
  TQeLStringList grille(nullptr);
  const std::vector<std::pair<Chaine, int32_t>> colonnes = {
      {u"Identifiant", 150}, {u"Description", 250}, {u"Type", 70}, {u"Valeur", 120}, {u"Cachee", 40}};
  for (const auto& [nom, largeur] : colonnes) grille.DeclarerColonne(nom, largeur, nom, {}, {});
  grille.SetColonneAffichee(u"Cachee", false);
  TTableElargissementsColonnes table;
  table.DefinirElargissement(u"Identifiant", 3, 0);
  table.DefinirElargissement(u"Description", 2, 0);
  table.DefinirElargissement(u"Type", 2, 0);
  table.DefinirElargissement(u"Valeur", 2, 0);
  table.DefinirElargissement(u"Cachee", 5, 0);
  table.DefinirElargissement(u"Inconnue", 5, 0);
  EXPECT_EQ(table.Elargir(grille, 90), 90);
  const std::vector<int32_t> attendues = {180, 270, 90, 140, 40};
  for (size_t i = 0; i < colonnes.size(); ++i)
    EXPECT_EQ(grille.LargeurColonne(colonnes[i].first), attendues[i]) << VersUtf8(colonnes[i].first);
}

}  // namespace ElargissementColonneTest
