#include "foundation/ClasseFinalisable.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Exceptions.h"

namespace ClasseFinalisableTest {

namespace {

std::string gAppels;
int gRelances = 0;

class TFinA : public TClasseFinalisable {
 public:
  static void Finaliser() { gAppels += "A"; }
};
class TFinB : public TClasseFinalisable {
 public:
  static void Finaliser() { gAppels += "B"; }
};
class TFinC : public TClasseFinalisable {
 public:
  static void Finaliser() { gAppels += "C"; }
};
// Registers another finaliser while it runs.
class TFinQuiEnregistre : public TClasseFinalisable {
 public:
  static void Finaliser() {
    gAppels += "R";
    EnregistrerFinalisation<TFinC>();
  }
};
class TFinQuiLeve : public TClasseFinalisable {
 public:
  static void Finaliser() {
    gAppels += "X";
    throw Exception(u"échec");
  }
};
// Registers itself again every time.
class TFinSansFin : public TClasseFinalisable {
 public:
  static void Finaliser() {
    ++gRelances;
    EnregistrerFinalisation<TFinSansFin>();
  }
};

// Starts from an empty list (whatever the process registered before).
void Remettre() {
  ExecuterFinalisations();
  gAppels.clear();
  gRelances = 0;
}

TEST(ClasseFinalisable, DernierEnregistrePremierExecute) {
  Remettre();
  TClasseFinalisable::EnregistrerFinalisation<TFinA>();
  TClasseFinalisable::EnregistrerFinalisation<TFinB>();
  TClasseFinalisable::EnregistrerFinalisation<TFinC>();
  ASSERT_EQ(ListeFinalisations().size(), 3u);
  EXPECT_EQ(ListeFinalisations()[0], TypeClasseFinalisable{&TFinA::Finaliser});
  ExecuterFinalisations();
  EXPECT_EQ(gAppels, "CBA");
  EXPECT_TRUE(ListeFinalisations().empty());
}

TEST(ClasseFinalisable, UneClassePeutFigurerPlusieursFois) {
  Remettre();
  TClasseFinalisable::EnregistrerFinalisation<TFinA>();
  TClasseFinalisable::EnregistrerFinalisation<TFinB>();
  TClasseFinalisable::EnregistrerFinalisation<TFinA>();
  ExecuterFinalisations();
  EXPECT_EQ(gAppels, "ABA");
}

TEST(ClasseFinalisable, FinaliseurEnregistreParUnFinaliseurPasseEnSuivant) {
  Remettre();
  TClasseFinalisable::EnregistrerFinalisation<TFinA>();
  TClasseFinalisable::EnregistrerFinalisation<TFinQuiEnregistre>();
  ExecuterFinalisations();
  EXPECT_EQ(gAppels, "RCA");
}

TEST(ClasseFinalisable, FinaliseurQuiLeveEstSaute) {
  Remettre();
  TClasseFinalisable::EnregistrerFinalisation<TFinA>();
  TClasseFinalisable::EnregistrerFinalisation<TFinQuiLeve>();
  TClasseFinalisable::EnregistrerFinalisation<TFinB>();
  EXPECT_NO_THROW(ExecuterFinalisations());
  EXPECT_EQ(gAppels, "BXA");
}

TEST(ClasseFinalisable, ArretApresPlusDeCentCroissancesPuisListeVidee) {
  Remettre();
  TClasseFinalisable::EnregistrerFinalisation<TFinA>();
  TClasseFinalisable::EnregistrerFinalisation<TFinSansFin>();
  ExecuterFinalisations();
  // The 101st growth stops the run; A, below, is dropped without being run.
  EXPECT_EQ(gRelances, 101);
  EXPECT_EQ(gAppels, "");
  EXPECT_TRUE(ListeFinalisations().empty());
}

TEST(ClasseFinalisable, CentCroissancesNArretentPas) {
  Remettre();
  // A finaliser that registers exactly 100 more, then stops: all run.
  static int restantes;
  restantes = 100;
  struct TFinCompte : TClasseFinalisable {
    static void Finaliser() {
      ++gRelances;
      if (restantes-- > 0) EnregistrerFinalisation<TFinCompte>();
    }
  };
  TClasseFinalisable::EnregistrerFinalisation<TFinA>();
  TClasseFinalisable::EnregistrerFinalisation<TFinCompte>();
  ExecuterFinalisations();
  EXPECT_EQ(gRelances, 101);
  EXPECT_EQ(gAppels, "A");
}

TEST(ClasseFinalisable, ClasseNonInstanciableReferenceDeClasse) {
  EXPECT_EQ(Chaine(TClasseFinalisable::StaticClass()->Nom), u"TClasseFinalisable");
  EXPECT_TRUE(TClasseFinalisable::StaticClass()->HeriteDe(TClasseNonInstanciable::StaticClass()));
  EXPECT_TRUE(TClasseNonInstanciable::StaticClass()->HeriteDe(TObject::StaticClass()));
}

}  // namespace

}  // namespace ClasseFinalisableTest
