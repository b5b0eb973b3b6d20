#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "foundation/AssociationStringObject.h"

namespace AssociationStringObjectTest {

namespace {

// An object that reports its destruction.
class Suivi : public TObject {
 public:
  explicit Suivi(std::set<const Suivi*>& ADetruits) : FDetruits(ADetruits) {}
  ~Suivi() override { FDetruits.insert(this); }

  // Destroyed objects are counted by address: their memory is never given
  // back during the run, so a new object cannot take the address of one
  // already counted (an optimised build without the sanitizers' quarantine
  // reuses it at once).
  static void* operator new(std::size_t ATaille) {
    static std::vector<std::unique_ptr<std::byte[]>> reserve;
    return reserve.emplace_back(std::make_unique<std::byte[]>(ATaille)).get();
  }
  static void operator delete(void*) noexcept {}

 private:
  std::set<const Suivi*>& FDetruits;
};

// An interfaced value, freed through its own deletion rules.
class SuiviInterfacable : public TObjetInterfacable {
 public:
  explicit SuiviInterfacable(int& ADetruits) : FDetruits(ADetruits) {}
  ~SuiviInterfacable() override { ++FDetruits; }

 private:
  int& FDetruits;
};

}  // namespace

TEST(AssociationStringObject, ProprietaireLibereLObjetDUneCleRetiree) {
  for (const bool parValeur : {false, true}) {
    std::set<const Suivi*> detruits;
    TAssociationStringObject a(true, parValeur);
    Suivi* objet = new Suivi(detruits);
    a.Associer(u"k", objet);
    EXPECT_EQ(a.Valeur(u"k"), objet);
    a.Associer(u"k", nullptr);
    EXPECT_EQ(detruits.count(objet), 1u) << parValeur;
    EXPECT_EQ(a.Valeur(u"k"), nullptr);
    EXPECT_EQ(a.NombreCles(), 0);
  }
}

// Changing the value of a present key does not release the previous value,
// even in an owning association: the caller that replaces it still holds it,
// and may free it or associate it again, which a release would turn into a
// second free.
TEST(AssociationStringObject, ObjetRemplaceNonLibereMemeProprietaire) {
  for (const bool parValeur : {false, true}) {
    std::set<const Suivi*> detruits;
    {
      TAssociationStringObject a(true, parValeur);
      Suivi* premier = new Suivi(detruits);
      Suivi* second = new Suivi(detruits);
      a.Associer(u"k", premier);
      a.Associer(u"k", second);
      EXPECT_TRUE(detruits.empty()) << parValeur;
      EXPECT_EQ(a.Valeur(u"k"), second);
      // The same object again changes nothing.
      a.Associer(u"k", second);
      EXPECT_TRUE(detruits.empty());
      // The replaced object is its caller's: associated again elsewhere, it
      // is released once, with the association.
      a.Associer(u"j", premier);
      EXPECT_EQ(a.Valeur(u"j"), premier);
      EXPECT_TRUE(detruits.empty());
    }
    EXPECT_EQ(detruits.size(), 2u) << parValeur;
  }
}

// The caller frees what it replaced: exactly once.
TEST(AssociationStringObject, ObjetRemplaceLibereParSonAppelant) {
  std::set<const Suivi*> detruits;
  {
    TAssociationStringObject a(true, false);
    Suivi* premier = new Suivi(detruits);
    a.Associer(u"k", premier);
    TObject* remplace = a.Valeur(u"k");
    a.Associer(u"k", new Suivi(detruits));
    delete remplace;
    EXPECT_EQ(detruits.count(premier), 1u);
  }
  EXPECT_EQ(detruits.size(), 2u);
}

TEST(AssociationStringObject, ObjetRemplacePartageParUneAutreCleReste) {
  std::set<const Suivi*> detruits;
  TAssociationStringObject a(true, true);
  Suivi* partage = new Suivi(detruits);
  Suivi* autre = new Suivi(detruits);
  a.Associer(u"a", partage);
  a.Associer(u"b", partage);
  a.Associer(u"a", autre);
  EXPECT_TRUE(detruits.empty());
  // Its last key removed, the shared object goes with it.
  a.Associer(u"b", nullptr);
  EXPECT_EQ(detruits.count(partage), 1u);
  EXPECT_EQ(detruits.count(autre), 0u);
}

TEST(AssociationStringObject, NonProprietaireNeLibereRien) {
  std::set<const Suivi*> detruits;
  Suivi premier(detruits), second(detruits);
  {
    TAssociationStringObject a(false, true);
    a.Associer(u"k", &premier);
    a.Associer(u"k", &second);
    a.Associer(u"j", &premier);
    a.Associer(u"k", nullptr);
    a.Vider();
    a.Associer(u"k", &second);
  }
  EXPECT_TRUE(detruits.empty());
}

TEST(AssociationStringObject, ObjetPartageLibereAvecSaDerniereCle) {
  std::set<const Suivi*> detruits;
  TAssociationStringObject a(true, true);
  Suivi* objet = new Suivi(detruits);
  a.Associer(u"a", objet);
  a.Associer(u"b", objet);
  a.Associer(u"a", nullptr);
  EXPECT_TRUE(detruits.empty());
  a.Associer(u"b", nullptr);
  EXPECT_EQ(detruits.count(objet), 1u);
}

TEST(AssociationStringObject, ViderEtDestructionLiberentChaqueObjetUneFois) {
  std::set<const Suivi*> detruits;
  {
    TAssociationStringObject a(true, true);
    Suivi* partage = new Suivi(detruits);
    a.Associer(u"a", partage);
    a.Associer(u"b", partage);
    a.Associer(u"c", new Suivi(detruits));
    a.Vider();
    EXPECT_EQ(detruits.size(), 2u);
    a.Associer(u"d", new Suivi(detruits));
    a.Associer(u"e", new Suivi(detruits));
    a.Associer(u"e", nullptr);
    EXPECT_EQ(detruits.size(), 3u);
  }
  EXPECT_EQ(detruits.size(), 4u);
  {
    TAssociationStringObject sansIndex(true, false);
    sansIndex.Associer(u"a", new Suivi(detruits));
    sansIndex.Associer(u"b", new Suivi(detruits));
    sansIndex.Associer(u"a", nullptr);
    EXPECT_EQ(detruits.size(), 5u);
  }
  EXPECT_EQ(detruits.size(), 6u);
}

TEST(AssociationStringObject, ValeursInterfaceesLibereesParLeurPropreRegle) {
  int detruits = 0;
  {
    TAssociationStringObject a(true, false);
    a.Associer(u"a", new SuiviInterfacable(detruits));
    a.Associer(u"b", new SuiviInterfacable(detruits));
    a.Associer(u"b", nullptr);
    EXPECT_EQ(detruits, 1);
  }
  EXPECT_EQ(detruits, 2);
}

TEST(AssociationStringObject, ParcoursDesPairesParCleEtDesValeursParAdresse) {
  std::set<const Suivi*> detruits;
  std::vector<Suivi> objets;
  objets.reserve(3);
  for (int i = 0; i < 3; ++i) objets.emplace_back(detruits);
  TAssociationStringObject a(false, true);
  a.Associer(u"b", &objets[0]);
  a.Associer(u"a", &objets[2]);
  a.Associer(u"C", &objets[1]);
  Chaine cle;
  TObject* valeur = nullptr;
  std::vector<Chaine> cles;
  std::vector<TObject*> valeurs;
  for (bool encore = a.PremierePaire(cle, valeur); encore; encore = a.PaireSuivante(cle, valeur)) {
    cles.push_back(cle);
    valeurs.push_back(valeur);
  }
  EXPECT_EQ(cles, (std::vector<Chaine>{u"C", u"a", u"b"}));
  EXPECT_EQ(valeurs, (std::vector<TObject*>{&objets[1], &objets[2], &objets[0]}));
  valeurs.clear();
  for (bool encore = a.PremiereValeur(valeur); encore; encore = a.ValeurSuivante(valeur)) valeurs.push_back(valeur);
  EXPECT_EQ(valeurs, (std::vector<TObject*>{&objets[0], &objets[1], &objets[2]}));
}

}  // namespace AssociationStringObjectTest
