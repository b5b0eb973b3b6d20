#include "foundation/MergeSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/MergeSortImpl.h"
#include "platform/Exceptions.h"

namespace MergeSortTest {

namespace essai_merge_sort {

// A record sorted by its key alone; its rank tells whether equal keys kept
// their order, its name that no element was lost on the way.
struct Article {
  uint32_t Cle = 0;
  int32_t Rang = 0;
  Chaine Nom;
};

}  // namespace essai_merge_sort

using essai_merge_sort::Article;

}  // namespace MergeSortTest

template class TMergeSort<MergeSortTest::essai_merge_sort::Article>;

namespace MergeSortTest {

namespace {

int32_t ParCle(const Article& A1, const Article& A2) {
  return A1.Cle < A2.Cle ? -1 : (A1.Cle > A2.Cle ? 1 : 0);
}

TDynArray<Article> Articles(const std::vector<uint32_t>& ACles) {
  TDynArray<Article> tableau(static_cast<int32_t>(ACles.size()));
  Article* a = tableau.Modifiable();
  for (size_t i = 0; i < ACles.size(); ++i) {
    a[i].Cle = ACles[i];
    a[i].Rang = static_cast<int32_t>(i);
    a[i].Nom = u"n" + Chaine(std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
  }
  return tableau;
}

std::vector<std::pair<uint32_t, int32_t>> ClesEtRangs(const Article* ADebut, const Article* AFin) {
  std::vector<std::pair<uint32_t, int32_t>> resultat;
  for (const Article* a = ADebut; a != AFin; ++a) resultat.emplace_back(a->Cle, a->Rang);
  return resultat;
}

std::vector<uint32_t> Motif(const std::string& AMotif, int32_t ALongueur) {
  std::mt19937 aleatoire(12345);
  std::vector<uint32_t> cles(static_cast<size_t>(ALongueur));
  const uint32_t n = static_cast<uint32_t>(ALongueur);
  for (uint32_t i = 0; i < n; ++i) {
    if (AMotif == "peu de cles") cles[i] = aleatoire() % 4;
    else if (AMotif == "aleatoire") cles[i] = aleatoire() % (n + 1);
    else if (AMotif == "croissant") cles[i] = i;
    else if (AMotif == "decroissant") cles[i] = n - i;
    else if (AMotif == "decroissant par paliers") cles[i] = (n - i) / 3;
    else if (AMotif == "dents de scie") cles[i] = i % 50;
    else if (AMotif == "pair puis impair") cles[i] = i < n / 2 ? 2 * i : 2 * (i - n / 2) + 1;
    else if (AMotif == "deux moities egales") cles[i] = i < n / 2 ? i : i - n / 2;
    else if (AMotif == "blocs decales") cles[i] = (i / 300) % 2 == 0 ? i + 1000 : i;
    else if (AMotif == "orgue") cles[i] = i < n / 2 ? i : n - i;
  }
  return cles;
}

TEST(MergeSort, StableCommeUnTriStable) {
  const char* kMotifs[] = {"peu de cles",  "aleatoire",        "croissant",           "decroissant",
                           "decroissant par paliers", "dents de scie", "pair puis impair",
                           "deux moities egales", "blocs decales", "orgue"};
  const int32_t kLongueurs[] = {0, 1, 2, 5, 31, 32, 33, 63, 64, 100, 257, 1000, 5000, 20000};
  for (const char* motif : kMotifs) {
    for (int32_t longueur : kLongueurs) {
      TDynArray<Article> tableau = Articles(Motif(motif, longueur));
      std::vector<Article> attendu(tableau.begin(), tableau.end());
      std::stable_sort(attendu.begin(), attendu.end(),
                       [](const Article& A1, const Article& A2) { return A1.Cle < A2.Cle; });
      TMergeSort<Article>::Sort(tableau, ParCle);
      EXPECT_EQ(ClesEtRangs(tableau.begin(), tableau.end()),
                ClesEtRangs(attendu.data(), attendu.data() + attendu.size()))
          << motif << ", " << longueur << " elements";
    }
  }
}

TEST(MergeSort, NomsConserves) {
  TDynArray<Article> tableau = Articles(Motif("aleatoire", 3000));
  std::vector<Chaine> avant;
  for (const Article& a : tableau) avant.push_back(a.Nom + u"#" + Chaine(1, static_cast<char16_t>(a.Rang)));
  TMergeSort<Article>::Sort(tableau, ParCle);
  std::vector<Chaine> apres;
  for (const Article& a : tableau) apres.push_back(a.Nom + u"#" + Chaine(1, static_cast<char16_t>(a.Rang)));
  std::sort(avant.begin(), avant.end());
  std::sort(apres.begin(), apres.end());
  EXPECT_EQ(avant, apres);
}

TEST(MergeSort, LongueurMinimaleDesRuns) {
  struct Cas {
    int32_t longueur;
    int32_t minimum;
  };
  const Cas kCas[] = {{32, 16},  {33, 17},  {63, 32},         {64, 16},          {65, 17},
                      {100, 25}, {512, 16}, {513, 17},        {1000, 32},        {2147483647, 32}};
  for (const auto& c : kCas) EXPECT_EQ(LongueurMinimaleRun(c.longueur), c.minimum) << c.longueur;
  for (int32_t n = 32; n < 5000; ++n) {
    const int32_t minimum = LongueurMinimaleRun(n);
    EXPECT_GE(minimum, 16) << n;
    EXPECT_LE(minimum, 32) << n;
  }
}

TEST(MergeSort, ErreursDePlage) {
  struct Cas {
    int32_t debut, fin;
    const char16_t* message;
  };
  const Cas kCas[] = {
      {3, 2, u"fromIndex > toIndex"},
      {-1, -2, u"fromIndex > toIndex"},
      {-1, 2, u"fromIndex < 0"},
      {-1, 11, u"fromIndex < 0"},
      {0, 11, u"toIndex > arrayLen"},
      {11, 11, u"toIndex > arrayLen"},
  };
  for (const auto& c : kCas) {
    TCardinalDynArray tableau(10);
    try {
      TMergeSort<uint32_t>::SortRange(tableau, c.debut, c.fin, [](const uint32_t&, const uint32_t&) { return 0; });
      ADD_FAILURE() << "Exception attendue pour " << c.debut << ".." << c.fin;
    } catch (const Exception& e) {
      EXPECT_EQ(e.ClassType(), Exception::StaticClass());
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  TCardinalDynArray tableau{2, 1};
  EXPECT_THROW(TMergeSort<uint32_t>::Sort(tableau, nullptr), EArgumentException);
}

TEST(MergeSort, PlagePartielle) {
  struct Cas {
    int32_t debut, fin;
    std::vector<uint32_t> attendu;
  };
  const Cas kCas[] = {
      {0, 0, {9, 8, 7, 6, 5, 4}},
      {2, 3, {9, 8, 7, 6, 5, 4}},
      {1, 4, {9, 6, 7, 8, 5, 4}},
      {3, 6, {9, 8, 7, 4, 5, 6}},
      {0, 6, {4, 5, 6, 7, 8, 9}},
  };
  for (const auto& c : kCas) {
    TCardinalDynArray tableau{9, 8, 7, 6, 5, 4};
    TCardinalDynArray copie = tableau;
    TMergeSort<uint32_t>::SortRange(tableau, c.debut, c.fin,
                                    [](const uint32_t& A1, const uint32_t& A2) { return A1 < A2 ? -1 : (A1 > A2); });
    EXPECT_EQ(std::vector<uint32_t>(tableau.begin(), tableau.end()), c.attendu) << c.debut << ".." << c.fin;
    EXPECT_EQ(std::vector<uint32_t>(copie.begin(), copie.end()), (std::vector<uint32_t>{9, 8, 7, 6, 5, 4}))
        << "a shared array is copied before the sort writes";
  }
}

// A comparison that answers at random: it breaks the contract.
class ComparaisonAleatoire {
 public:
  explicit ComparaisonAleatoire(uint32_t AGraine) : FAleatoire(AGraine) {}
  int32_t operator()(const uint32_t&, const uint32_t&) { return static_cast<int32_t>(FAleatoire() % 3) - 1; }

 private:
  std::mt19937 FAleatoire;
};

// Sorts ALongueur numbers with the random comparison of AGraine; true when
// the sort found the contract broken. The numbers must survive either way.
bool ContratViole(int32_t ALongueur, uint32_t AGraine) {
  TCardinalDynArray tableau(ALongueur);
  for (int32_t i = 0; i < ALongueur; ++i) tableau.Modifiable()[i] = static_cast<uint32_t>(i);
  ComparaisonAleatoire comparaison(AGraine);
  bool viole = false;
  try {
    TMergeSort<uint32_t>::Sort(tableau, comparaison);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Comparison method violates its general contract!");
    viole = true;
  }
  std::vector<uint32_t> valeurs(tableau.begin(), tableau.end());
  std::sort(valeurs.begin(), valeurs.end());
  for (int32_t i = 0; i < ALongueur; ++i) EXPECT_EQ(valeurs[static_cast<size_t>(i)], static_cast<uint32_t>(i));
  return viole;
}

TEST(MergeSort, FusionsAPartirDe32Elements) {
  // Only a merge can find a broken contract: below 32 elements none runs,
  // from 32 on the range is cut into runs that are merged.
  struct Cas {
    int32_t longueur;
    bool violations;
  };
  const Cas kCas[] = {{2, false}, {20, false}, {31, false}, {32, true}, {33, true}, {2000, true}};
  for (const auto& c : kCas) {
    int32_t violations = 0;
    for (uint32_t graine = 0; graine < 300; ++graine) violations += ContratViole(c.longueur, graine) ? 1 : 0;
    EXPECT_EQ(violations > 0, c.violations) << c.longueur << " elements";
  }
}

TEST(MergeSort, ComparaisonQuiEchoueLaisseToutLesElements) {
  for (int32_t echec : {1, 40, 300, 2000, 9000, 15000}) {
    TDynArray<Article> tableau = Articles(Motif("aleatoire", 3000));
    std::vector<std::pair<uint32_t, int32_t>> avant = ClesEtRangs(tableau.begin(), tableau.end());
    int32_t appels = 0;
    try {
      TMergeSort<Article>::Sort(tableau, [&](const Article& A1, const Article& A2) {
        if (++appels == echec) throw EAbort(u"interrompu");
        return ParCle(A1, A2);
      });
      ADD_FAILURE() << "EAbort attendue";
    } catch (const EAbort&) {
    }
    std::vector<std::pair<uint32_t, int32_t>> apres = ClesEtRangs(tableau.begin(), tableau.end());
    std::sort(avant.begin(), avant.end());
    std::sort(apres.begin(), apres.end());
    EXPECT_EQ(avant, apres) << "failure at comparison " << echec;
    for (const Article& a : tableau) EXPECT_FALSE(a.Nom.empty()) << "failure at comparison " << echec;
  }
}

TEST(MergeSort, ObjetsParAdresse) {
  TObject objets[40];
  TObjectDynArray tableau(40);
  for (int32_t i = 0; i < 40; ++i) tableau.Modifiable()[i] = &objets[39 - i];
  TMergeSort<TObject*>::Sort(tableau, [](TObject* const& A1, TObject* const& A2) {
    return std::less<TObject*>()(A1, A2) ? -1 : (std::less<TObject*>()(A2, A1) ? 1 : 0);
  });
  for (int32_t i = 0; i < 40; ++i) EXPECT_EQ(tableau[i], &objets[i]);
}

}  // namespace

}  // namespace MergeSortTest
