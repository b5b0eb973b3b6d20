#include "foundation/AssociationCardinalObjet.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace AssociationCardinalObjetTest {

namespace {

class Suivi : public TObject {
 public:
  explicit Suivi(std::set<const Suivi*>& ADetruits) : FDetruits(ADetruits) {}
  ~Suivi() override { FDetruits.insert(this); }

 private:
  std::set<const Suivi*>& FDetruits;
};

std::vector<TObject*> ValeursDe(TAssociationCardinalObjet_BASE& AAssociation, uint32_t ACle) {
  std::vector<TObject*> valeurs;
  TObject* valeur = nullptr;
  for (bool encore = AAssociation.PremiereValeurDe(ACle, valeur); encore;
       encore = AAssociation.ValeurSuivanteDe(ACle, valeur))
    valeurs.push_back(valeur);
  return valeurs;
}

// Two tracked objects, the first at the lower address.
struct DeuxObjets {
  explicit DeuxObjets(std::set<const Suivi*>& ADetruits) : A(new Suivi(ADetruits)), B(new Suivi(ADetruits)) {
    if (B < A) std::swap(A, B);
  }
  Suivi* A;
  Suivi* B;
};

}  // namespace

TEST(AssociationCardinalObjet, UneValeurParCle) {
  std::set<const Suivi*> detruits;
  TAssociationCardinalObjet a(true, false);
  Suivi* premier = new Suivi(detruits);
  Suivi* second = new Suivi(detruits);
  a.Associer(4, premier);
  a.Associer(2, second);
  EXPECT_EQ(a.Valeur(4), premier);
  EXPECT_EQ(a.Valeur(3), nullptr);
  uint32_t cle = 0;
  TObject* valeur = nullptr;
  ASSERT_TRUE(a.PremierePaire(cle, valeur));
  EXPECT_EQ(cle, 2u);
  EXPECT_EQ(valeur, second);
  ASSERT_TRUE(a.PaireSuivante(cle, valeur));
  EXPECT_EQ(cle, 4u);
  EXPECT_FALSE(a.PaireSuivante(cle, valeur));
  // A replaced object is left to the caller, even by an owning association.
  Suivi* troisieme = new Suivi(detruits);
  a.Associer(4, troisieme);
  EXPECT_TRUE(detruits.empty());
  EXPECT_EQ(a.Valeur(4), troisieme);
  delete premier;
  a.Associer(2, nullptr);
  EXPECT_EQ(detruits.count(second), 1u);
}

TEST(AssociationCardinalObjet, MultiAssociationGardePlusieursObjetsParCle) {
  std::set<const Suivi*> detruits;
  DeuxObjets o(detruits);
  TMultiAssociationCardinalObjet a(true, true);
  // Given in reverse address order, walked in address order.
  a.AssocierPaire(5, o.B, true);
  a.AssocierPaire(5, o.A, true);
  a.AssocierPaire(5, o.A, true);
  a.AssocierPaire(3, o.B, true);
  EXPECT_EQ(ValeursDe(a, 5), (std::vector<TObject*>{o.A, o.B}));
  EXPECT_EQ(ValeursDe(a, 3), (std::vector<TObject*>{o.B}));
  EXPECT_TRUE(ValeursDe(a, 4).empty());
  // The first entry of the key.
  EXPECT_EQ(a.Valeur(5), o.A);
  EXPECT_EQ(a.SupprimerCle(5), 2);
  // o.B is still held by key 3; o.A had no other key.
  EXPECT_EQ(detruits.count(o.A), 1u);
  EXPECT_EQ(detruits.count(o.B), 0u);
  EXPECT_EQ(a.SupprimerCle(5), 0);
  EXPECT_EQ(a.SupprimerCle(3), 1);
  EXPECT_EQ(detruits.count(o.B), 1u);
}

TEST(AssociationCardinalObjet, AssocierPaireAbsenteRetireLaPaire) {
  std::set<const Suivi*> detruits;
  DeuxObjets o(detruits);
  {
    TMultiAssociationCardinalObjet a(true, true);
    a.AssocierPaire(5, o.A, true);
    a.AssocierPaire(5, o.B, true);
    a.AssocierPaire(5, o.A, false);
    EXPECT_EQ(detruits.count(o.A), 1u);
    EXPECT_EQ(ValeursDe(a, 5), (std::vector<TObject*>{o.B}));
    // Removing a pair that is not there changes nothing.
    a.AssocierPaire(6, o.B, false);
    EXPECT_EQ(ValeursDe(a, 5), (std::vector<TObject*>{o.B}));
    // A nil value removes every entry of the key.
    a.AssocierPaire(5, nullptr, true);
    EXPECT_TRUE(ValeursDe(a, 5).empty());
    EXPECT_EQ(detruits.count(o.B), 1u);
  }
  EXPECT_EQ(detruits.size(), 2u);
}

TEST(AssociationCardinalObjet, MultiAssociationLibereTout) {
  std::set<const Suivi*> detruits;
  {
    TMultiAssociationCardinalObjet a(true, true);
    Suivi* partage = new Suivi(detruits);
    a.AssocierPaire(1, partage, true);
    a.AssocierPaire(2, partage, true);
    a.AssocierPaire(2, new Suivi(detruits), true);
    a.AssocierPaire(7, new Suivi(detruits), true);
  }
  EXPECT_EQ(detruits.size(), 3u);
}

TEST(AssociationCardinalObjet, ParcoursDesClesEtDesValeursDuneMultiAssociation) {
  std::set<const Suivi*> detruits;
  DeuxObjets o(detruits);
  TMultiAssociationCardinalObjet a(false, true);
  a.AssocierPaire(9, o.A, true);
  a.AssocierPaire(9, o.B, true);
  a.AssocierPaire(2, o.B, true);
  uint32_t cle = 0;
  TObject* valeur = nullptr;
  std::vector<uint32_t> cles;
  for (bool encore = a.PremierePaire(cle, valeur); encore; encore = a.PaireSuivante(cle, valeur)) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<uint32_t>{2, 9, 9}));
  std::vector<TObject*> valeurs;
  for (bool encore = a.PremiereValeur(valeur); encore; encore = a.ValeurSuivante(valeur)) valeurs.push_back(valeur);
  EXPECT_EQ(valeurs, (std::vector<TObject*>{o.A, o.B}));
  // InitParcours ends the value walks.
  ASSERT_TRUE(a.PremiereValeurDe(9, valeur));
  a.InitParcours();
  EXPECT_FALSE(a.ValeurSuivanteDe(9, valeur));
  ASSERT_TRUE(a.PremiereValeur(valeur));
  a.InitParcours();
  EXPECT_FALSE(a.ValeurSuivante(valeur));
  delete o.A;
  delete o.B;
}

namespace {

// The key walk of an association whose keys hold several entries.
class SondeMulti : public TMultiAssociationCardinalObjet {
 public:
  using TMultiAssociationCardinalObjet::TMultiAssociationCardinalObjet;
  using TMultiAssociationCardinalObjet::CleSuivante;
  using TMultiAssociationCardinalObjet::NombreCles;
  using TMultiAssociationCardinalObjet::PremiereCle;
};

}  // namespace

TEST(AssociationCardinalObjet, ParcoursDesClesDistinctesSansClesUniques) {
  std::set<const Suivi*> detruits;
  DeuxObjets o(detruits);
  SondeMulti a(false, false);
  for (uint32_t cle : {4u, 4u, 1u, 9u, 9u})
    for (TObject* objet : {static_cast<TObject*>(o.A), static_cast<TObject*>(o.B)}) a.AssocierPaire(cle, objet, true);
  EXPECT_EQ(a.NombreCles(), 3);
  std::vector<uint32_t> cles;
  uint32_t cle = 0;
  for (bool encore = a.PremiereCle(cle); encore; encore = a.CleSuivante(cle)) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<uint32_t>{1, 4, 9}));
  delete o.A;
  delete o.B;
}

}  // namespace AssociationCardinalObjetTest
