// The check of the tables' changes against the bases' lock, in the builds
// with assertions: a table the request threads may read, changed while a
// pool's threads exist, is changed under the exclusive side on a thread
// that is not one of them, or the program stops naming the table. A table
// no request thread reads, or any table before a pool exists, changes
// freely.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "datacore/BaseXi.h"
#include "datacore/VerrouBase.h"
#include "datacore/tests/TablesEssai.h"
#include "platform/SlotsFils.h"

namespace EcrituresSurPlusieursFilsTest {

namespace {

class TBaseXiEcritures : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  TXiClasseT* FClasses = nullptr;

 protected:
  void CreerTables() override {
    FClasses = new TXiClasseT();
    AjouterTable(FClasses);
  }
};

TypeClasseT Classe(const char16_t* ANom) { return TypeClasseT{0, ANom, 1}; }

// Every kind of change a table has, each on a table of its own making.
void ChangerDeToutesLesFacons(TXiClasseT& AClasses) {
  // Through the client/server form, which gives the row an ident.
  TypeClasseT premiere = Classe(u"6A");
  const uint32_t numero = AClasses.Creer(premiere);
  AClasses.ModifierArticle(numero, Classe(u"6B"));
  AClasses.DebuterTransaction();
  AClasses.CreerArticle(Classe(u"5A"));
  AClasses.Rollback();
  AClasses.DebuterTransaction();
  AClasses.TXiCourant::Supprimer(numero);
  AClasses.Commit();
  AClasses.Vider();
}

class TEcrituresSurPlusieursFils : public ::testing::Test {
 protected:
  TEcrituresSurPlusieursFils()
      : FStyleMort(GTEST_FLAG_GET(death_test_style)), FBase(TBaseXi::Creer<TBaseXiEcritures>(0)) {
    // The death tests run while slots are reserved: the child runs the
    // test again from its start rather than a copy of a threaded process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  ~TEcrituresSurPlusieursFils() override {
    delete FBase;
    GTEST_FLAG_SET(death_test_style, FStyleMort);
  }

  std::string FStyleMort;
  TBaseXiEcritures* FBase;
};

}  // namespace

#ifndef NDEBUG

TEST_F(TEcrituresSurPlusieursFils, SansLeCoteExclusifLaTableDUneBaseLueArreteLeProgramme) {
  FBase->DeclarerLueParLesFils(true);
  ASSERT_TRUE(FBase->FClasses->LueParLesFils());
  const TSlotFil slot;
  ASSERT_TRUE(FilsInscritsExistent());
  EXPECT_DEATH(FBase->FClasses->CreerArticle(Classe(u"6A")),
               "Table TXiClasseT changed while the request threads may read it, without the exclusive side");
  EXPECT_DEATH(FBase->FClasses->Vider(), "Table TXiClasseT changed");
  EXPECT_DEATH(FBase->FClasses->DebuterTransaction(), "Table TXiClasseT changed");
  EXPECT_DEATH(FBase->FClasses->SetDernierIdent(12), "Table TXiClasseT changed");
}

TEST_F(TEcrituresSurPlusieursFils, UnFilDeRequetesNEcritJamaisUneTableLue) {
  FBase->DeclarerLueParLesFils(true);
  const TSlotFil slot;
  const auto changer = [&](bool AExclusif) {
    std::thread fil([&] {
      slot.Occuper();
      if (AExclusif) {
        const TGardeEcritureBase ecriture;
        FBase->FClasses->CreerArticle(Classe(u"6A"));
      } else {
        FBase->FClasses->CreerArticle(Classe(u"6A"));
      }
    });
    fil.join();
  };
  EXPECT_DEATH(changer(false), "Table TXiClasseT changed on request thread \\(slot [0-9]+\\)");
  // Nor does it take the exclusive side to do so.
  EXPECT_DEATH(changer(true), "Exclusive side of the bases' lock taken on request thread");
}

#endif

TEST_F(TEcrituresSurPlusieursFils, LesChangementsLegitimesPassent) {
  // Before any pool exists, a table of a base changes without the lock
  // (a base made and filled at start).
  FBase->DeclarerLueParLesFils(true);
  ASSERT_FALSE(FilsInscritsExistent());
  ChangerDeToutesLesFacons(*FBase->FClasses);
  const TSlotFil slot;
  ASSERT_TRUE(FilsInscritsExistent());
  {
    // Under the exclusive side, on the main thread, every change passes.
    const TGardeEcritureBase ecriture;
    ChangerDeToutesLesFacons(*FBase->FClasses);
    FBase->FClasses->SetDernierIdent(40);
  }
  // A table of no base, and a base the pages do not read (given back by
  // the list of open bases), change freely while the pool exists.
  TXiClasseT locale;
  ChangerDeToutesLesFacons(locale);
  FBase->DeclarerLueParLesFils(false);
  EXPECT_FALSE(FBase->FClasses->LueParLesFils());
  ChangerDeToutesLesFacons(*FBase->FClasses);
  EXPECT_EQ(FBase->FClasses->NbArticles(), 0u);
}

}  // namespace EcrituresSurPlusieursFilsTest
