// Lists and sets of (resource kind, number) pairs: growth and sharing of the
// storage, searches, the sorted insertion of the set, intersection and
// concatenation.
#include "tables/common/ListeGenreRessourceEtNumero.h"

#include <gtest/gtest.h>

#include <string>

namespace ListeGenreRessourceEtNumeroTest {

namespace {

using G = TypeGenreRessource;

TypeGenreRessourceEtNumero P(G AGenre, uint32_t ANumero) { return CreerGenreRessourceEtNumero(AGenre, ANumero); }

// "Classe:3 Groupe:1" and the like.
template <class L>
std::string Texte(const L& AListe) {
  std::string texte;
  for (auto it = AListe.Iterateur(); it.EstValide();) {
    const TypeGenreRessourceEtNumero item = it.Suivant();
    if (!texte.empty()) texte += " ";
    texte += VersUtf8(TypeInfo_TypeGenreRessource.NomsValeurs[static_cast<int>(item.Genre)]) + ":" +
             std::to_string(item.Numero);
  }
  return texte;
}

TEST(ListeGenreRessourceEtNumero, ListeGardeOrdreEtDoublons) {
  TypeListeGenreRessourceEtNumero liste;
  liste.Ajouter(P(G::Classe, 3));
  liste.Ajouter(P(G::Groupe, 1));
  liste.Ajouter(P(G::Classe, 3));
  EXPECT_EQ(Texte(liste), "Classe:3 Groupe:1 Classe:3");
  EXPECT_TRUE(liste.Contient(P(G::Groupe, 1)));
  EXPECT_FALSE(liste.Contient(P(G::Groupe, 3)));
  EXPECT_EQ(liste.VersTableau().Length(), 3);
}

TEST(ListeGenreRessourceEtNumero, IndexDe) {
  TypeListeGenreRessourceEtNumero liste;
  for (uint32_t n = 1; n <= 4; ++n) liste.Ajouter(P(G::Salle, n));
  liste.Ajouter(P(G::Salle, 2));
  const struct {
    TypeGenreRessourceEtNumero item;
    int32_t debut;
    int32_t attendu;
  } kCas[] = {
      {P(G::Salle, 2), 0, 1},  {P(G::Salle, 2), 2, 4},  {P(G::Salle, 2), -1, 4},
      {P(G::Salle, 4), -2, 3}, {P(G::Salle, 9), 0, -6}, {P(G::Professeur, 2), 0, -6},
  };
  for (const auto& c : kCas) EXPECT_EQ(liste.IndexDe(c.item, c.debut), c.attendu) << c.item.Numero << "@" << c.debut;
  // The bitwise complement of the count.
  EXPECT_EQ(liste.IndexDe(P(G::Salle, 9), 0), ~liste.Count());
}

TEST(ListeGenreRessourceEtNumero, CroissanceEtVider) {
  TypeListeGenreRessourceEtNumero liste;
  const int32_t kCapacites[] = {8, 8, 8, 8, 8, 8, 8, 8, 12, 12, 12, 12, 18};
  for (int32_t i = 0; i < 13; ++i) {
    liste.Ajouter(P(G::Professeur, static_cast<uint32_t>(i)));
    EXPECT_EQ(liste.Capacite(), kCapacites[i]) << i;
  }
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacite(), 18);
}

TEST(ListeGenreRessourceEtNumero, CopiesIndependantes) {
  TypeListeGenreRessourceEtNumero liste;
  liste.Ajouter(P(G::Classe, 1));
  TypeListeGenreRessourceEtNumero copie = liste;
  copie.Ajouter(P(G::Classe, 2));
  liste.Ajouter(P(G::Groupe, 5));
  EXPECT_EQ(Texte(liste), "Classe:1 Groupe:5");
  EXPECT_EQ(Texte(copie), "Classe:1 Classe:2");
}

TEST(ListeGenreRessourceEtNumero, Concatener) {
  TypeListeGenreRessourceEtNumero a, b, resultat;
  a.Ajouter(P(G::Classe, 2));
  a.Ajouter(P(G::Classe, 1));
  b.Ajouter(P(G::Classe, 1));
  b.Ajouter(P(G::Salle, 4));
  resultat.Ajouter(P(G::Groupe, 9));
  a.Concatener(b, resultat);
  EXPECT_EQ(Texte(resultat), "Classe:2 Classe:1 Classe:1 Salle:4");
  EXPECT_EQ(Texte(a), "Classe:2 Classe:1");
  EXPECT_EQ(Texte(b), "Classe:1 Salle:4");
  // With itself, and into one of its operands.
  a.Concatener(a, a);
  EXPECT_EQ(Texte(a), "Classe:2 Classe:1 Classe:2 Classe:1");
  TypeListeGenreRessourceEtNumero vide;
  vide.Concatener(b, b);
  EXPECT_EQ(Texte(b), "Classe:1 Salle:4");
}

TEST(ListeGenreRessourceEtNumero, IterateurVide) {
  TypeListeGenreRessourceEtNumero liste;
  auto it = liste.Iterateur();
  EXPECT_FALSE(it.EstValide());
}

TEST(ListeGenreRessourceEtNumero, EnsembleTrieSansDoublon) {
  TypeEnsembleGenreRessourceEtNumero ensemble;
  EXPECT_TRUE(ensemble.Ajouter(P(G::Classe, 5)));
  EXPECT_TRUE(ensemble.Ajouter(P(G::Professeur, 7)));
  EXPECT_TRUE(ensemble.Ajouter(P(G::Classe, 2)));
  EXPECT_TRUE(ensemble.Ajouter(P(G::Salle, 1)));
  EXPECT_TRUE(ensemble.Ajouter(P(G::PartieDivision, 3)));
  EXPECT_EQ(Texte(ensemble), "Professeur:7 Classe:2 Classe:5 PartieDivision:3 Salle:1");
  // Already present: nothing changes.
  EXPECT_FALSE(ensemble.Ajouter(P(G::Classe, 5)));
  EXPECT_EQ(ensemble.Count(), 5);
  EXPECT_EQ(Texte(ensemble), "Professeur:7 Classe:2 Classe:5 PartieDivision:3 Salle:1");
}

TEST(ListeGenreRessourceEtNumero, EnsembleChercher) {
  TypeEnsembleGenreRessourceEtNumero ensemble;
  ensemble.Assigner({P(G::Classe, 5), P(G::Classe, 2), P(G::Salle, 1), P(G::Classe, 2)});
  EXPECT_EQ(Texte(ensemble), "Classe:2 Classe:5 Salle:1");
  const struct {
    TypeGenreRessourceEtNumero item;
    int32_t premier;
    bool trouve;
    int32_t position;
  } kCas[] = {
      {P(G::Classe, 5), 0, true, 1}, {P(G::Classe, 3), 0, false, 1}, {P(G::Professeur, 99), 0, false, 0},
      {P(G::Salle, 2), 0, false, 3}, {P(G::Salle, 1), 1, true, 2},   {P(G::Classe, 2), 1, false, 1},
  };
  for (const auto& c : kCas) {
    int32_t position = -7;
    EXPECT_EQ(ensemble.Chercher(c.item, position, c.premier), c.trouve) << c.item.Numero;
    EXPECT_EQ(position, c.position) << c.item.Numero;
  }
}

TEST(ListeGenreRessourceEtNumero, EnsembleIntersection) {
  TypeEnsembleGenreRessourceEtNumero a, b, resultat;
  a.Assigner({P(G::Classe, 1), P(G::Classe, 2), P(G::PartieDivision, 4), P(G::Salle, 3)});
  b.Assigner({P(G::Groupe, 2), P(G::Classe, 2), P(G::Salle, 3)});
  resultat.Ajouter(P(G::Professeur, 1));
  a.Intersection(b, resultat);
  EXPECT_EQ(Texte(resultat), "Classe:2 Salle:3");
  EXPECT_EQ(a.Count(), 4);
  EXPECT_EQ(b.Count(), 3);
  TypeEnsembleGenreRessourceEtNumero vide;
  a.Intersection(vide, resultat);
  EXPECT_EQ(resultat.Count(), 0);
  // Into one of its operands.
  a.Intersection(b, a);
  EXPECT_EQ(Texte(a), "Classe:2 Salle:3");
}

TEST(ListeGenreRessourceEtNumero, EnsembleViderEtVersTableau) {
  TypeEnsembleGenreRessourceEtNumero ensemble;
  ensemble.Assigner({P(G::Groupe, 3), P(G::Groupe, 1)});
  const TDynArray<TypeGenreRessourceEtNumero> tableau = ensemble.VersTableau();
  ASSERT_EQ(tableau.Length(), 2);
  EXPECT_EQ(tableau[0].Numero, 1u);
  EXPECT_EQ(tableau[1].Numero, 3u);
  ensemble.Vider();
  EXPECT_EQ(ensemble.Count(), 0);
  EXPECT_FALSE(ensemble.Iterateur().EstValide());
}

}  // namespace

}  // namespace ListeGenreRessourceEtNumeroTest
