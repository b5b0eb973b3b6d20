#include "foundation/AssociationCardinalCardinal.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Exceptions.h"

namespace AssociationCardinalCardinalTest {

namespace {

// Reads the association's state, which the caller never sees directly.
class SondeCardinalCardinal : public TAssociationCardinalCardinal {
 public:
  using TAssociationCardinalCardinal::TAssociationCardinalCardinal;

  int32_t CaseDe(uint32_t ACle) const {
    for (int32_t i = 0; i < FNbEntrees; ++i)
      if (FPaires[FIndexCles[i]].Cle == ACle) return FIndexCles[i];
    return -1;
  }
  size_t TailleCases() const { return FPaires.size(); }
  size_t TailleCasesLibres() const { return FCasesLibres.size(); }
  size_t TailleIndexCles() const { return FIndexCles.size(); }
  size_t TailleIndexValeurs() const { return FIndexValeurs.size(); }
  int32_t NbCasesUtilisees() const { return FNbCasesUtilisees; }
  int32_t NbEntrees() const { return FNbEntrees; }
  int32_t CurseurCles() const { return FCurseurCles; }
  int32_t CurseurValeurs() const { return FCurseurValeurs; }
  uint32_t ValeurDeCase(int32_t ACase) const { return FPaires[ACase].Valeur; }
};

std::vector<uint32_t> Cles(TAssociationCardinalCardinal& AAssociation) {
  std::vector<uint32_t> cles;
  uint32_t cle = 0;
  for (bool encore = AAssociation.PremiereCle(cle); encore; encore = AAssociation.CleSuivante(cle))
    cles.push_back(cle);
  return cles;
}

std::vector<uint32_t> Valeurs(TAssociationCardinalCardinal& AAssociation) {
  std::vector<uint32_t> valeurs;
  uint32_t valeur = 0;
  for (bool encore = AAssociation.PremiereValeur(valeur); encore; encore = AAssociation.ValeurSuivante(valeur))
    valeurs.push_back(valeur);
  return valeurs;
}

std::vector<std::pair<uint32_t, uint32_t>> Paires(TAssociationCardinalCardinal& AAssociation) {
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  uint32_t cle = 0, valeur = 0;
  for (bool encore = AAssociation.PremierePaire(cle, valeur); encore; encore = AAssociation.PaireSuivante(cle, valeur))
    paires.emplace_back(cle, valeur);
  return paires;
}

}  // namespace

TEST(AssociationCardinalCardinal, ValeurDeCleAbsenteEstLaValeurNulle) {
  struct Cas {
    uint32_t nulle;
    bool parValeur;
  };
  for (const Cas& c : {Cas{0, false}, Cas{0xFFFFFFFF, true}, Cas{7, false}}) {
    TAssociationCardinalCardinal a(c.nulle, c.parValeur);
    EXPECT_EQ(a.Valeur(3), c.nulle);
    EXPECT_FALSE(a.Existe(3));
    a.Associer(3, 9);
    EXPECT_EQ(a.Valeur(3), 9u);
    EXPECT_TRUE(a.Existe(3));
    EXPECT_EQ(a.Valeur(4), c.nulle);
  }
}

TEST(AssociationCardinalCardinal, AssocierLaValeurNulleRetireLaCle) {
  SondeCardinalCardinal a(7, false);
  a.Associer(1, 10);
  a.Associer(2, 20);
  const int32_t caseDe1 = a.CaseDe(1);
  a.Associer(1, 7);
  EXPECT_EQ(a.Valeur(1), 7u);
  EXPECT_FALSE(a.Existe(1));
  EXPECT_EQ(a.NombreCles(), 1);
  // The freed slot holds the null value until a later insertion reuses it.
  EXPECT_EQ(a.ValeurDeCase(caseDe1), 7u);
  a.Associer(5, 50);
  EXPECT_EQ(a.CaseDe(5), caseDe1);
  EXPECT_EQ(a.NbCasesUtilisees(), 2);
  // Removing an absent key changes nothing.
  a.Associer(99, 7);
  EXPECT_EQ(a.NombreCles(), 2);
}

TEST(AssociationCardinalCardinal, CasesLibresReutiliseesLaPlusRecenteDabord) {
  SondeCardinalCardinal a(0, true);
  for (uint32_t cle = 1; cle <= 5; ++cle) a.Associer(cle, cle * 10);
  for (uint32_t cle = 1; cle <= 5; ++cle) EXPECT_EQ(a.CaseDe(cle), int32_t(cle - 1));
  a.Associer(2, 0);  // frees slot 1
  a.Associer(4, 0);  // frees slot 3
  a.Associer(1, 0);  // frees slot 0
  EXPECT_EQ(a.NbCasesUtilisees(), 5);
  EXPECT_EQ(a.NbEntrees(), 2);
  a.Associer(10, 1);
  EXPECT_EQ(a.CaseDe(10), 0);
  a.Associer(11, 1);
  EXPECT_EQ(a.CaseDe(11), 3);
  a.Associer(12, 1);
  EXPECT_EQ(a.CaseDe(12), 1);
  a.Associer(13, 1);
  EXPECT_EQ(a.CaseDe(13), 5);
  EXPECT_EQ(a.NbCasesUtilisees(), 6);
}

TEST(AssociationCardinalCardinal, TableauxCroissentParVingt) {
  SondeCardinalCardinal a(0, true);
  EXPECT_EQ(a.TailleCases(), 0u);
  a.Associer(1, 1);
  EXPECT_EQ(a.TailleCases(), 20u);
  EXPECT_EQ(a.TailleIndexCles(), 20u);
  EXPECT_EQ(a.TailleIndexValeurs(), 20u);
  for (uint32_t cle = 2; cle <= 20; ++cle) a.Associer(cle, cle);
  EXPECT_EQ(a.TailleCases(), 20u);
  a.Associer(21, 21);
  EXPECT_EQ(a.TailleCases(), 40u);
  EXPECT_EQ(a.TailleIndexCles(), 40u);
  EXPECT_EQ(a.TailleIndexValeurs(), 40u);
  EXPECT_EQ(a.TailleCasesLibres(), 0u);
  a.Associer(1, 0);
  EXPECT_EQ(a.TailleCasesLibres(), 20u);
  for (uint32_t cle = 2; cle <= 21; ++cle) a.Associer(cle, 0);
  EXPECT_EQ(a.TailleCasesLibres(), 40u);
  // Emptying keeps the storage.
  a.Vider();
  EXPECT_EQ(a.TailleCases(), 40u);
  EXPECT_EQ(a.NbCasesUtilisees(), 0);
}

TEST(AssociationCardinalCardinal, ParcoursDesClesDansLOrdreNumerique) {
  TAssociationCardinalCardinal a(0, false);
  for (uint32_t cle : {50u, 3u, 0xFFFFFFF0u, 7u, 0u}) a.Associer(cle, cle + 1);
  EXPECT_EQ(Cles(a), (std::vector<uint32_t>{0, 3, 7, 50, 0xFFFFFFF0u}));
  EXPECT_EQ(a.NombreCles(), 5);
  EXPECT_EQ(a.Cle(0), 0u);
  EXPECT_EQ(a.Cle(4), 0xFFFFFFF0u);
  EXPECT_EQ(Paires(a), (std::vector<std::pair<uint32_t, uint32_t>>{
                           {0, 1}, {3, 4}, {7, 8}, {50, 51}, {0xFFFFFFF0u, 0xFFFFFFF1u}}));
  // After the end, the walk stays finished.
  uint32_t cle = 0;
  EXPECT_FALSE(a.CleSuivante(cle));
}

TEST(AssociationCardinalCardinal, CleHorsDesPositionsLeveUneErreur) {
  TAssociationCardinalCardinal a(0, false);
  a.Associer(4, 1);
  EXPECT_THROW(a.Cle(1), ERangeError);
  EXPECT_THROW(a.Cle(-1), ERangeError);
}

TEST(AssociationCardinalCardinal, ParcoursDesValeursDistinctesAvecIndexParValeur) {
  TAssociationCardinalCardinal a(0, true);
  a.Associer(1, 30);
  a.Associer(2, 10);
  a.Associer(3, 30);
  a.Associer(4, 20);
  a.Associer(5, 10);
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{10, 20, 30}));
  // Changing a value moves it in the value order.
  a.Associer(4, 40);
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{10, 30, 40}));
  a.Associer(2, 0);
  a.Associer(5, 0);
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{30, 40}));
  EXPECT_EQ(Cles(a), (std::vector<uint32_t>{1, 3, 4}));
}

TEST(AssociationCardinalCardinal, ParcoursDesValeursSansIndexParValeur) {
  SondeCardinalCardinal a(0, false);
  a.Associer(1, 30);
  uint32_t valeur = 0;
  EXPECT_FALSE(a.PremiereValeur(valeur));
  EXPECT_EQ(a.CurseurValeurs(), -1);
}

TEST(AssociationCardinalCardinal, PremiereValeurSurAssociationVide) {
  SondeCardinalCardinal a(0, true);
  uint32_t valeur = 5, cle = 5;
  EXPECT_FALSE(a.PremiereValeur(valeur));
  EXPECT_EQ(a.CurseurValeurs(), -1);
  EXPECT_FALSE(a.PremiereCle(cle));
  EXPECT_EQ(a.CurseurCles(), -1);
  EXPECT_EQ(a.NombreCles(), 0);
}

TEST(AssociationCardinalCardinal, FinDeParcoursRemetLeCurseurAuRepos) {
  SondeCardinalCardinal a(0, true);
  a.Associer(1, 5);
  uint32_t valeur = 0, cle = 0;
  ASSERT_TRUE(a.PremiereValeur(valeur));
  EXPECT_EQ(a.CurseurValeurs(), 0);
  EXPECT_FALSE(a.ValeurSuivante(valeur));
  EXPECT_EQ(a.CurseurValeurs(), -1);
  ASSERT_TRUE(a.PremiereCle(cle));
  EXPECT_FALSE(a.CleSuivante(cle));
  EXPECT_EQ(a.CurseurCles(), -1);
}

TEST(AssociationCardinalCardinal, AssocierLaMemeValeurNeChangeRien) {
  SondeCardinalCardinal a(0, true);
  a.Associer(1, 5);
  a.Associer(1, 5);
  EXPECT_EQ(a.NbEntrees(), 1);
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{5}));
}

TEST(AssociationCardinalCardinal, ViderGardeLAssociationUtilisable) {
  SondeCardinalCardinal a(0, true);
  for (uint32_t cle = 1; cle <= 30; ++cle) a.Associer(cle, cle % 4 + 1);
  a.Vider();
  EXPECT_EQ(a.NombreCles(), 0);
  EXPECT_FALSE(a.Existe(3));
  a.Associer(8, 2);
  EXPECT_EQ(a.CaseDe(8), 0);
  EXPECT_EQ(Cles(a), (std::vector<uint32_t>{8}));
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{2}));
}

TEST(AssociationCardinalCardinal, ClassesDeLInstance) {
  TAssociationCardinalCardinal a(0, false);
  EXPECT_EQ(a.ClassName(), u"TAssociationCardinalCardinal");
  EXPECT_TRUE(a.InheritsFrom(TAssociationCardinalCardinal_BASE::StaticClass()));
  EXPECT_TRUE(a.InheritsFrom(TObjetInterfacable::StaticClass()));
}

}  // namespace AssociationCardinalCardinalTest
