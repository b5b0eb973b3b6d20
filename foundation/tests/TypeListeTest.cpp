#include "foundation/TypeListe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/ComparaisonElements.h"
#include "foundation/TypeListeImpl.h"
#include "platform/Exceptions.h"

namespace essai_type_liste {

// A record element, to check that the list keeps equal items in the order its
// own quicksort leaves them.
struct Fiche {
  uint32_t Cle = 0;
  char Etiquette = ' ';
};

}  // namespace essai_type_liste

template <>
struct TComparaisonElements<essai_type_liste::Fiche> {
  using Fiche = essai_type_liste::Fiche;
  static bool Egal(const Fiche& A1, const Fiche& A2) noexcept {
    return A1.Cle == A2.Cle && A1.Etiquette == A2.Etiquette;
  }
  static int32_t Comparer(const Fiche& A1, const Fiche& A2) noexcept {
    return TComparaisonElements<uint32_t>::Comparer(A1.Cle, A2.Cle);
  }
};
template class TypeListe<essai_type_liste::Fiche>;

namespace TypeListeTest {

using essai_type_liste::Fiche;

namespace {

template <class T>
std::vector<T> Items(const TypeListe<T>& AListe) {
  std::vector<T> items;
  for (auto it = AListe.Iterateur(); it.EstValide();) items.push_back(it.Suivant());
  return items;
}

using Nombres = std::vector<uint32_t>;

TypeListeCardinal Liste(TOpenArray<uint32_t> AValeurs) {
  TypeListeCardinal liste;
  liste.AjouterTableau(AValeurs);
  return liste;
}

std::string Etiquettes(const TypeListe<Fiche>& AListe) {
  std::string texte;
  for (const Fiche& f : Items(AListe)) texte += f.Etiquette;
  return texte;
}

#define EXPECT_ERREUR_ETENDUE(instruction)                             \
  try {                                                                \
    instruction;                                                       \
    ADD_FAILURE() << "ERangeError attendue : " #instruction;           \
  } catch (const ERangeError& e) {                                     \
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");       \
  }

TEST(TypeListe, ListeMiseAZeroEstVide) {
  TypeListeCardinal liste;
  std::memset(static_cast<void*>(&liste), 0, sizeof(liste));
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_FALSE(liste.Contient(0));
  EXPECT_EQ(liste.IndexDe(0, 0), -1);
  EXPECT_EQ(liste.IndexDeDernier(0, 0), -1);
  EXPECT_FALSE(liste.Iterateur().EstValide());
  EXPECT_ERREUR_ETENDUE(liste.Element(0));
  EXPECT_EQ(liste.VersTableau().Length(), 0);
  EXPECT_EQ(liste.Ajouter(4), 0);
  EXPECT_EQ(Items(liste), Nombres{4});
}

TEST(TypeListe, CroissanceDeLaCapacite) {
  struct Cas {
    int32_t ajouts;
    int32_t capacite;
  };
  const Cas kCas[] = {{1, 8}, {8, 8}, {9, 12}, {12, 12}, {13, 18}, {18, 18}, {19, 27}, {28, 40}, {41, 60}};
  for (const auto& c : kCas) {
    TypeListeCardinal liste;
    for (int32_t i = 0; i < c.ajouts; ++i) EXPECT_EQ(liste.Ajouter(static_cast<uint32_t>(i)), i);
    EXPECT_EQ(liste.Capacite(), c.capacite) << c.ajouts << " ajouts";
    EXPECT_EQ(liste.Count(), c.ajouts);
  }
}

TEST(TypeListe, CopieIndependanteApresEcriture) {
  TypeListeCardinal a = Liste({1, 2, 3});
  auto itAvant = a.Iterateur();
  TypeListeCardinal b = a;
  EXPECT_EQ(itAvant.FItems.NombreReferences(), 3) << "list, iterator and copy share one array";
  b.Ajouter(9);
  EXPECT_EQ(Items(a), (Nombres{1, 2, 3}));
  EXPECT_EQ(Items(b), (Nombres{1, 2, 3, 9}));
  // An iterator made before a change walks the items as they were.
  a.SetElement(0, 7);
  a.Ajouter(8);
  std::vector<uint32_t> vus;
  while (itAvant.EstValide()) vus.push_back(itAvant.Suivant());
  EXPECT_EQ(vus, (Nombres{1, 2, 3}));
  EXPECT_EQ(Items(a), (Nombres{7, 2, 3, 8}));
  EXPECT_ERREUR_ETENDUE(itAvant.Suivant());
}

TEST(TypeListe, CopieParValeurDansLesEcritures) {
  struct Cas {
    const char* nom;
    void (*ecrire)(TypeListeCardinal&);
  };
  const Cas kCas[] = {
      {"Ajouter", [](TypeListeCardinal& l) { l.Ajouter(5); }},
      {"Inserer", [](TypeListeCardinal& l) { l.Inserer(0, 5); }},
      {"Extraire", [](TypeListeCardinal& l) { l.Extraire(0); }},
      {"Enlever", [](TypeListeCardinal& l) { l.Enlever(2, false); }},
      {"EnleverTous", [](TypeListeCardinal& l) { l.EnleverTous(1); }},
      {"SetElement", [](TypeListeCardinal& l) { l.SetElement(1, 6); }},
      {"Trier", [](TypeListeCardinal& l) { l.Trier(nullptr); }},
      {"AjouterListe", [](TypeListeCardinal& l) { l.AjouterListe(l); }},
      {"AjouterAbsents", [](TypeListeCardinal& l) { l.AjouterAbsents({0}); }},
      {"SetCapacite", [](TypeListeCardinal& l) { l.SetCapacite(2); }},
      {"Assigner", [](TypeListeCardinal& l) { l.Assigner({4}); }},
  };
  for (const auto& c : kCas) {
    TypeListeCardinal a = Liste({3, 1, 2});
    TypeListeCardinal b = a;
    c.ecrire(b);
    EXPECT_EQ(Items(a), (Nombres{3, 1, 2})) << c.nom;
  }
}

TEST(TypeListe, IndicesNegatifsDepuisLaFin) {
  const TypeListeCardinal liste = Liste({10, 20, 30, 40, 50});
  struct Cas {
    int32_t indice;
    int64_t attendu;  // -1: ERangeError
  };
  const Cas kCas[] = {{0, 10}, {4, 50}, {-1, 50}, {-5, 10}, {-2, 40}, {-6, -1}, {5, -1}, {100, -1}};
  for (const auto& c : kCas) {
    if (c.attendu < 0) {
      EXPECT_ERREUR_ETENDUE(liste.Element(c.indice));
    } else {
      EXPECT_EQ(liste.Element(c.indice), c.attendu) << c.indice;
    }
  }
  // ElementDirect takes the index as it is.
  EXPECT_EQ(liste.ElementDirect(3), 40u);
  EXPECT_ERREUR_ETENDUE(liste.ElementDirect(-1));
  EXPECT_ERREUR_ETENDUE(liste.ElementDirect(5));
}

TEST(TypeListe, SetElement) {
  TypeListeCardinal liste = Liste({1, 2, 3});
  liste.SetElement(-1, 9);
  liste.SetElement(0, 7);
  EXPECT_EQ(Items(liste), (Nombres{7, 2, 9}));
  EXPECT_ERREUR_ETENDUE(liste.SetElement(3, 0));
  EXPECT_ERREUR_ETENDUE(liste.SetElement(-4, 0));
}

TEST(TypeListe, Recherches) {
  const TypeListeCardinal liste = Liste({5, 7, 5, 9, 5});
  struct Cas {
    const char* nom;
    int32_t (*chercher)(const TypeListeCardinal&);
    int32_t attendu;
  };
  const Cas kCas[] = {
      {"absent", [](const TypeListeCardinal& l) { return l.IndexDe(4, 0); }, -6},
      {"premier", [](const TypeListeCardinal& l) { return l.IndexDe(5, 0); }, 0},
      {"depuis 1", [](const TypeListeCardinal& l) { return l.IndexDe(5, 1); }, 2},
      {"depuis -2", [](const TypeListeCardinal& l) { return l.IndexDe(5, -2); }, 4},
      {"depuis la fin", [](const TypeListeCardinal& l) { return l.IndexDe(5, 5); }, -6},
      {"dernier depuis 0", [](const TypeListeCardinal& l) { return l.IndexDeDernier(5, 0); }, 4},
      {"dernier avant 4", [](const TypeListeCardinal& l) { return l.IndexDeDernier(5, 4); }, 2},
      {"dernier avant -3", [](const TypeListeCardinal& l) { return l.IndexDeDernier(7, -3); }, 1},
      {"dernier avant 1", [](const TypeListeCardinal& l) { return l.IndexDeDernier(9, 1); }, -6},
      {"dernier absent", [](const TypeListeCardinal& l) { return l.IndexDeDernier(4, 0); }, -6},
  };
  for (const auto& c : kCas) EXPECT_EQ(c.chercher(liste), c.attendu) << c.nom;
  EXPECT_TRUE(liste.Contient(9));
  EXPECT_FALSE(liste.Contient(8));
  // A start that would fall outside the list is refused.
  EXPECT_ERREUR_ETENDUE(liste.IndexDe(5, -6));
  EXPECT_ERREUR_ETENDUE(liste.IndexDeDernier(5, 6));
}

TEST(TypeListe, Enlever) {
  struct Cas {
    Nombres depart;
    uint32_t valeur;
    bool depuisFin;
    int32_t resultat;
    Nombres reste;
  };
  const Cas kCas[] = {
      {{1, 2, 1}, 1, true, 2, {1, 2}},
      {{1, 2, 1}, 1, false, 0, {2, 1}},
      {{1, 2, 1}, 3, false, -4, {1, 2, 1}},
      {{1, 2, 1}, 3, true, -4, {1, 2, 1}},
      {{}, 3, true, -1, {}},
  };
  for (const auto& c : kCas) {
    TypeListeCardinal liste = Liste(c.depart);
    EXPECT_EQ(liste.Enlever(c.valeur, c.depuisFin), c.resultat);
    EXPECT_EQ(Items(liste), c.reste);
  }
  TypeListeCardinal liste = Liste({1, 2, 3, 2, 1});
  liste.EnleverTableau({2, 1, 8}, true);
  EXPECT_EQ(Items(liste), (Nombres{1, 2, 3}));
}

TEST(TypeListe, EnleverTousRepartDUnStockageNeuf) {
  TypeListeCardinal liste;
  for (uint32_t i = 0; i < 30; ++i) liste.Ajouter(i % 3);
  EXPECT_EQ(liste.EnleverTous(1), 10);
  EXPECT_EQ(liste.Count(), 20);
  EXPECT_EQ(liste.Capacite(), 27) << "20 items appended one by one";
  EXPECT_EQ(liste.Element(0), 0u);
  EXPECT_EQ(liste.Element(1), 2u);
  EXPECT_EQ(liste.EnleverTous(7), 0);
}

TEST(TypeListe, InsererEtExtraire) {
  TypeListeCardinal liste = Liste({1, 2, 3});
  liste.Inserer(0, 10);
  liste.Inserer(4, 40);
  liste.Inserer(-1, 30);
  EXPECT_EQ(Items(liste), (Nombres{10, 1, 2, 3, 30, 40}));
  EXPECT_EQ(liste.Extraire(-1), 40u);
  EXPECT_EQ(liste.Extraire(1), 1u);
  EXPECT_EQ(Items(liste), (Nombres{10, 2, 3, 30}));
  EXPECT_ERREUR_ETENDUE(liste.Inserer(5, 0));
  EXPECT_ERREUR_ETENDUE(liste.Inserer(-5, 0));
  EXPECT_ERREUR_ETENDUE(liste.Extraire(4));
  TypeListeCardinal pleine = Liste({1, 2, 3, 4, 5, 6, 7, 8});
  pleine.Inserer(3, 0);
  EXPECT_EQ(pleine.Capacite(), 12);
  EXPECT_EQ(Items(pleine), (Nombres{1, 2, 3, 0, 4, 5, 6, 7, 8}));
}

TEST(TypeListe, CapaciteViderLibererCopier) {
  TypeListeCardinal liste = Liste({1, 2, 3, 4, 5});
  liste.SetCapacite(2);
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.Capacite(), 2);
  EXPECT_EQ(Items(liste), (Nombres{1, 2}));
  liste.SetCapacite(10);
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.Capacite(), 10);
  EXPECT_ERREUR_ETENDUE(liste.SetCapacite(-1));

  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacite(), 10);
  liste.Liberer();
  EXPECT_EQ(liste.Capacite(), 0);

  TypeListeCardinal source = Liste({1, 2, 3});
  TypeListeCardinal copie;
  copie.Copier(source);
  EXPECT_EQ(copie.Capacite(), 8);
  EXPECT_EQ(copie.Iterateur().FItems.NombreReferences(), 2) << "private: only the copy and the iterator";
  EXPECT_TRUE(copie.EstEgal(source));
  copie.Copier(TypeListeCardinal());
  EXPECT_EQ(copie.Count(), 0);
  EXPECT_EQ(copie.Capacite(), 0);
}

TEST(TypeListe, AssignerRepartDUnStockageNeuf) {
  TypeListeCardinal liste;
  liste.SetCapacite(100);
  liste.Assigner({1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(liste.Capacite(), 12);
  EXPECT_EQ(liste.Count(), 9);
  liste.Assigner({});
  EXPECT_EQ(liste.Capacite(), 0);
}

TEST(TypeListe, AjouterListe) {
  TypeListeCardinal a = Liste({1, 2, 3, 4, 5});
  TypeListeCardinal b = Liste({6, 7, 8});
  a.AjouterListe(b);
  EXPECT_EQ(Items(a), (Nombres{1, 2, 3, 4, 5, 6, 7, 8}));
  a.AjouterListe(a);
  EXPECT_EQ(Items(a), (Nombres{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Items(b), (Nombres{6, 7, 8}));
}

TEST(TypeListe, AjouterAbsents) {
  struct Cas {
    Nombres depart;
    Nombres valeurs;
    Nombres attendu;
  };
  const Cas kCas[] = {
      {{5, 1}, {9, 3, 5}, {5, 1, 3, 9}},
      {{}, {2, 1}, {1, 2}},
      {{4}, {}, {4}},
      {{1, 2}, {2, 1}, {1, 2}},
      {{7}, {3, 3, 7, 1}, {7, 1, 3}},
      {{0}, {4294967295u, 1}, {0, 1, 4294967295u}},
  };
  for (const auto& c : kCas) {
    TypeListeCardinal liste = Liste(c.depart);
    liste.AjouterAbsents(c.valeurs);
    EXPECT_EQ(Items(liste), c.attendu);
  }
}

TEST(TypeListe, EgaliteEtTableaux) {
  struct Cas {
    Nombres a, b;
    bool egal;
  };
  const Cas kCas[] = {
      {{}, {}, true}, {{1, 2}, {1, 2}, true}, {{1, 2}, {2, 1}, false}, {{1}, {1, 1}, false}, {{}, {0}, false}};
  for (const auto& c : kCas) {
    EXPECT_EQ(Liste(c.a).EstEgal(Liste(c.b)), c.egal);
    EXPECT_EQ(Liste(c.a).EstDifferent(Liste(c.b)), !c.egal);
  }
  TypeListeCardinal liste = Liste({1, 2, 3});
  TCardinalDynArray prive = liste.VersTableau();
  EXPECT_EQ(prive.Length(), 3);
  EXPECT_EQ(prive.NombreReferences(), 1);
  TCardinalDynArray partage = liste.Tableau();
  EXPECT_EQ(partage.Length(), 3);
  EXPECT_EQ(liste.Capacite(), 3) << "the storage is cut to the count";
  EXPECT_EQ(partage.NombreReferences(), 2) << "the list's own array";
  liste.SetElement(0, 9);
  EXPECT_EQ(partage[0], 1u);
}

TEST(TypeListe, TrierSansComparaisonEnNonSigne) {
  TypeListeCardinal liste = Liste({4294967295u, 1, 0, 2147483648u, 7});
  liste.Trier(nullptr);
  EXPECT_EQ(Items(liste), (Nombres{0, 1, 7, 2147483648u, 4294967295u}));
  TypeListeCardinal un = Liste({3});
  un.Trier([](const uint32_t&, const uint32_t&) -> int32_t { throw 1; });
  EXPECT_EQ(Items(un), Nombres{3}) << "below two items nothing is compared";
}

TEST(TypeListe, TrierAvecComparaison) {
  TypeListeCardinal liste = Liste({3, 9, 1, 7, 5, 3});
  liste.Trier([](const uint32_t& A1, const uint32_t& A2) -> int32_t { return A1 < A2 ? 1 : (A1 > A2 ? -1 : 0); });
  EXPECT_EQ(Items(liste), (Nombres{9, 7, 5, 3, 3, 1}));
}

TEST(TypeListe, TriRapideNonStableReproduit) {
  // The order of equal keys after the sort is the quicksort's own.
  struct Cas {
    std::vector<Fiche> depart;
    std::string attendu;
  };
  const Cas kCas[] = {
      {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}, "dbac"},
      {{{1, 'a'}, {1, 'b'}, {1, 'c'}}, "cba"},
      {{{3, 'a'}, {1, 'b'}, {2, 'c'}}, "bca"},
  };
  for (const auto& c : kCas) {
    TypeListe<Fiche> liste;
    for (const Fiche& f : c.depart) liste.Ajouter(f);
    liste.Trier(nullptr);
    EXPECT_EQ(Etiquettes(liste), c.attendu);
  }
}

TEST(TypeListe, TriRapideResisteAUneComparaisonIncoherente) {
  TypeListeCardinal liste;
  for (uint32_t i = 0; i < 200; ++i) liste.Ajouter(i);
  liste.Trier([](const uint32_t&, const uint32_t&) -> int32_t { return -1; });
  EXPECT_EQ(liste.Count(), 200);
  TypeListeCardinal autre = liste;
  autre.Trier([](const uint32_t&, const uint32_t&) -> int32_t { return 1; });
  autre.Trier(nullptr);
  for (int32_t i = 0; i < 200; ++i) EXPECT_EQ(autre.Element(i), static_cast<uint32_t>(i));
}

TEST(TypeListe, ListeObjetNePossedePasSesObjets) {
  TObject a, b, c;
  TypeListeObjet liste;
  liste.Ajouter(&a);
  liste.AjouterTableau({&b, &a, &c});
  EXPECT_EQ(liste.EnleverTous(&a), 2);
  TObjectDynArray tableau = liste.VersTableau();
  ASSERT_EQ(tableau.Length(), 2);
  EXPECT_EQ(tableau[0], &b);
  EXPECT_EQ(tableau[1], &c);
  std::vector<TObject*> vus;
  for (auto it = liste.Iterateur(); it.EstValide();) vus.push_back(it.Suivant());
  EXPECT_EQ(vus, (std::vector<TObject*>{&b, &c}));
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacite(), 8);
}

TEST(TypeListe, ListeDeTextes) {
  TypeListeString liste;
  liste.AjouterTableau({u"b", u"é", u"B", u"a", u"z"});
  EXPECT_EQ(liste.IndexDe(u"B", 0), 2);
  EXPECT_EQ(liste.IndexDe(u"Z", 0), -6);
  liste.Trier(nullptr);
  EXPECT_EQ(Items(liste), (std::vector<Chaine>{u"B", u"a", u"b", u"z", u"é"}));
  TypeListeString copie = liste;
  copie.SetElement(0, u"x");
  EXPECT_EQ(liste.Element(0), u"B");
  EXPECT_EQ(liste.Extraire(0), u"B");
  EXPECT_EQ(copie.EnleverTous(u"b"), 1);
  EXPECT_EQ(Items(copie), (std::vector<Chaine>{u"x", u"a", u"z", u"é"}));
}

}  // namespace

#undef EXPECT_ERREUR_ETENDUE

}  // namespace TypeListeTest
