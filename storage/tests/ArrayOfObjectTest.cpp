#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/Comparable.h"
#include "storage/common/ArrayOfObject.h"

namespace ArrayOfObjectTest {

namespace {

// An object that compares by its number (mode 1 reverses the order); a
// negative number makes it incomparable with anything.
class TArrayOfObjectTest_Nombre : public TCustomComparable {
  MK_CLASSE(TArrayOfObjectTest_Nombre);

 public:
  explicit TArrayOfObjectTest_Nombre(int32_t ANombre) : FNombre(ANombre) {}
  TypeResultatComparaison CompareTo(TObject* AObjet, int32_t AMode) override {
    const auto* autre = static_cast<TArrayOfObjectTest_Nombre*>(AObjet);
    if (FNombre < 0 || autre->FNombre < 0) return 2;
    TypeResultatComparaison resultat = FNombre < autre->FNombre ? -1 : (FNombre > autre->FNombre ? 1 : 0);
    return AMode == 1 ? static_cast<TypeResultatComparaison>(-resultat) : resultat;
  }
  int32_t FNombre;
};

// Owns the objects that the arrays of a test hold by address.
class ArrayOfObjectTest_Objets {
 public:
  TObject* operator()(int32_t ANombre) {
    FObjets.push_back(std::make_unique<TArrayOfObjectTest_Nombre>(ANombre));
    return FObjets.back().get();
  }

 private:
  std::vector<std::unique_ptr<TArrayOfObjectTest_Nombre>> FObjets;
};

std::vector<int32_t> ArrayOfObjectTest_Nombres(const TArrayOfObject& ATableau) {
  std::vector<int32_t> nombres;
  for (int32_t i = 0; i < ATableau.GetNombreElements(); ++i)
    nombres.push_back(static_cast<TArrayOfObjectTest_Nombre*>(ATableau.GetElement(i))->FNombre);
  return nombres;
}

}  // namespace

MK_DEFINIR_CLASSE(TArrayOfObjectTest_Nombre, TCustomComparable, nullptr)

TEST(ArrayOfObject, AjouterSansTriAjouteALaFin) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau;
  EXPECT_TRUE(tableau.Trie());
  EXPECT_EQ(tableau.Ajouter(objet(2)), 0);
  EXPECT_FALSE(tableau.Trie());
  EXPECT_EQ(tableau.Ajouter(objet(1)), 1);
  // Even an equal object is appended.
  EXPECT_EQ(tableau.Ajouter(objet(2)), 2);
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{2, 1, 2}));
  EXPECT_FALSE(tableau.Trie());
}

TEST(ArrayOfObject, AjouterToujoursTrieSansDoublons) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau;
  tableau.SetDoublonsAutorises(false);
  EXPECT_TRUE(tableau.ToujoursTrie());
  for (int32_t n : {3, 1, 2}) tableau.Ajouter(objet(n));
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{1, 2, 3}));
  // The equal element's index comes back and nothing is inserted.
  TObject* egal = objet(2);
  EXPECT_EQ(tableau.Ajouter(egal), 1);
  EXPECT_EQ(tableau.GetNombreElements(), 3);
  EXPECT_NE(tableau.GetElement(1), egal);
}

TEST(ArrayOfObject, AjouterToujoursTrieAvecDoublons) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau;
  tableau.SetToujoursTrie(true);
  for (int32_t n : {5, 1, 3}) tableau.Ajouter(objet(n));
  TObject* egal = objet(3);
  // At the first place whose element does not sort before it.
  EXPECT_EQ(tableau.Ajouter(egal), 1);
  EXPECT_EQ(tableau.GetElement(1), egal);
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{1, 3, 3, 5}));
  EXPECT_TRUE(tableau.Trie());
}

TEST(ArrayOfObject, InsererAGranditParIncrement) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau(0, 2);
  tableau.InsererA(objet(1), 0);
  tableau.InsererA(objet(3), 1);
  EXPECT_EQ(tableau.GetTaille(), 2);
  tableau.InsererA(objet(2), 1);
  EXPECT_EQ(tableau.GetTaille(), 4);
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{1, 2, 3}));
  tableau.InsererA(objet(0), 0);
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{0, 1, 2, 3}));
  // Outside 0..count nothing is written.
  tableau.InsererA(objet(9), 5);
  tableau.InsererA(objet(9), -1);
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(ArrayOfObject, RemplacerUnElement) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau;
  for (int32_t n : {1, 2, 3}) tableau.Ajouter(objet(n));
  TObject* remplacant = objet(7);
  tableau.SetElement(1, remplacant);
  EXPECT_EQ(tableau.GetElement(1), remplacant);
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{1, 7, 3}));
  // The array is no longer known ordered: a binary search would miss 3.
  EXPECT_FALSE(tableau.Trie());
  int32_t index = -1;
  EXPECT_TRUE(tableau.ChercherModeCourant(objet(3), index, true, 0));
  EXPECT_EQ(index, 2);
}

TEST(ArrayOfObject, ChercherDansUnTableauTrie) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau;
  tableau.SetToujoursTrie(true);
  for (int32_t n : {10, 20, 20, 30}) tableau.Ajouter(objet(n));
  struct Cas {
    int32_t nombre;
    bool enAvant;
    int32_t depart;
    bool trouve;
    int32_t index;
  };
  const Cas kCas[] = {
      // Forwards: the first element not lower, from the start to the end.
      {20, true, 0, true, 1},
      {20, true, 2, true, 2},
      {25, true, 0, false, 3},
      {40, true, 0, false, 4},
      {10, true, 1, false, 1},
      // Backwards: the last element not greater, from the beginning to the start.
      {20, false, 3, true, 2},
      {20, false, 1, true, 1},
      {15, false, 3, false, 0},
      {5, false, 3, false, -1},
      {30, false, 2, false, 2},
      // A start outside the array: not found, the index left at the start.
      {20, true, 4, false, 4},
      {20, false, -1, false, -1},
  };
  for (const Cas& c : kCas) {
    int32_t index = -7;
    EXPECT_EQ(tableau.ChercherModeCourant(objet(c.nombre), index, c.enAvant, c.depart), c.trouve)
        << c.nombre << " " << c.enAvant << " " << c.depart;
    EXPECT_EQ(index, c.index) << c.nombre << " " << c.enAvant << " " << c.depart;
  }
}

TEST(ArrayOfObject, ChercherLineaire) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau;
  for (int32_t n : {30, 10, 20, -1, 10}) tableau.Ajouter(objet(n));
  int32_t index = -7;
  EXPECT_TRUE(tableau.Chercher(objet(10), 0, true, 0, index, nullptr));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(tableau.Chercher(objet(10), 0, false, 4, index, nullptr));
  EXPECT_EQ(index, 4);
  EXPECT_TRUE(tableau.Chercher(objet(30), 0, false, 2, index, nullptr));
  EXPECT_EQ(index, 0);
  // The incomparable element stops the search where it stands.
  EXPECT_FALSE(tableau.Chercher(objet(40), 0, true, 0, index, nullptr));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(tableau.Chercher(objet(40), 0, false, 2, index, nullptr));
  EXPECT_EQ(index, -1);
}

TEST(ArrayOfObject, ChercherAvecLeModeDuTableau) {
  ArrayOfObjectTest_Objets objet;
  TArrayOfObject tableau;
  for (int32_t n : {1, 3, 2}) tableau.Ajouter(objet(n));
  tableau.Trier(1, nullptr);
  EXPECT_EQ(ArrayOfObjectTest_Nombres(tableau), (std::vector<int32_t>{3, 2, 1}));
  int32_t index = -1;
  EXPECT_TRUE(tableau.ChercherModeCourant(objet(1), index, true, 0));
  EXPECT_EQ(index, 2);
  // In mode 0 the order is not that of the array: a linear search.
  EXPECT_TRUE(tableau.Chercher(objet(3), 0, true, 0, index, nullptr));
  EXPECT_EQ(index, 0);
}

TEST(ArrayOfObject, DeclarationDeLaClasse) {
  DeclarerArrayOfObject();
  IPtr<IMetaInfoClasse> metaInfo = TArrayOfObject::GetMetaInfoClasse();
  ASSERT_TRUE(metaInfo);
  std::unique_ptr<TCustomArray> copie(TArrayOfObject().NouvelleInstance(0, 5));
  EXPECT_EQ(copie->ClassType(), TArrayOfObject::StaticClass());
  EXPECT_EQ(copie->IncrementTaille(), 5);
}

}  // namespace ArrayOfObjectTest
