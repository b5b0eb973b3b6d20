#include "datacore/XiCourant.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "datacore/OptionsXi.h"
#include "datacore/tests/TablesEssai.h"
#include "platform/Conversions.h"
#include "platform/SlotsFils.h"

namespace XiCourantTest {

namespace {

class TXiClassesC : public TXiC<TypeClasseT> {
 public:
  TXiClassesC() {
    FIndexNom = DeclarerIndex(true, {u"Nom"});
    for (const char16_t* nom : {u"B", u"D", u"F", u"H"}) CreerArticle(TypeClasseT{0, nom, 0});
  }
  TypeClasseT& Fenetre() { return GestionCourant()->Contenu; }
  TIndexComparaison<TypeClasseT>* FIndexNom;
};

std::string Courant(TXiClassesC& AXi) {
  return std::to_string(AXi.GestionCourant()->NumeroArticleCourant()) + "/" + Utf8(AXi.Fenetre().Nom) + "/" +
         std::to_string(DernierResultat());
}

}  // namespace

TEST(XiCourant, AccesParNumero) {
  TXiClassesC xi;
  TGestionCourant<TypeClasseT>* c = xi.GestionCourant();
  EXPECT_TRUE(c->Acceder(2));
  EXPECT_EQ(Courant(xi), "2/D/1");
  EXPECT_FALSE(c->Acceder(0));
  EXPECT_EQ(Courant(xi), "0//0");
  EXPECT_EQ(xi.DernierResultatXi(), 0);
  EXPECT_FALSE(c->Acceder(9));
  EXPECT_EQ(Courant(xi), "0//0");
}

TEST(XiCourant, Chercher) {
  TXiClassesC xi;
  TGestionCourant<TypeClasseT>* c = xi.GestionCourant();
  xi.Fenetre().Nom = u"F";
  EXPECT_EQ(c->Chercher(xi.FIndexNom), 3);
  EXPECT_EQ(Courant(xi), "3/F/1");
  xi.Fenetre().Nom = u"E";
  EXPECT_EQ(c->Chercher(xi.FIndexNom), 3);
  EXPECT_EQ(Courant(xi), "3/F/2");
  xi.Fenetre().Nom = u"Z";
  EXPECT_EQ(c->Chercher(xi.FIndexNom), 5);
  EXPECT_EQ(Courant(xi), "0//0");
  EXPECT_EQ(c->IndexCourant(), xi.FIndexNom);
}

TEST(XiCourant, AvancerEtReculer) {
  TXiClassesC xi;
  TGestionCourant<TypeClasseT>* c = xi.GestionCourant();
  std::string vus;
  for (bool ok = c->AccederAuPremier(xi.FIndexNom); ok; ok = c->Avancer(xi.FIndexNom)) vus += Utf8(xi.Fenetre().Nom);
  EXPECT_EQ(vus, "BDFH");
  EXPECT_EQ(Courant(xi), "0//0");
  // From no current article, backwards starts at the last (its key differs
  // from the cleared window's: 2).
  EXPECT_TRUE(c->Reculer(xi.FIndexNom));
  EXPECT_EQ(Courant(xi), "4/H/2");
  EXPECT_TRUE(c->AccederAuDernier(xi.FIndexNom));
  EXPECT_EQ(Courant(xi), "4/H/1");
  c->AccederAuPremier(xi.FIndexNom);
  EXPECT_FALSE(c->Reculer(xi.FIndexNom));
  EXPECT_EQ(Courant(xi), "0//0");
  // From an article outside the index (none current), forwards starts at the first.
  EXPECT_TRUE(c->Avancer(xi.FIndexNom));
  EXPECT_EQ(Courant(xi), "1/B/2");
}

TEST(XiCourant, ParcoursQuandLIndexChangeSousLeCurseur) {
  TXiClassesC xi;
  TGestionCourant<TypeClasseT>* c = xi.GestionCourant();
  c->AccederAuPremier(xi.FIndexNom);
  c->Avancer(xi.FIndexNom);
  EXPECT_EQ(Courant(xi), "2/D/2");
  // The current article moves to the end: the next step follows its new place.
  xi.Fenetre().Nom = u"G";
  EXPECT_TRUE(xi.Modifier(2, xi.Fenetre()));
  EXPECT_EQ(c->IndexCourant(), nullptr);
  EXPECT_TRUE(c->Avancer(xi.FIndexNom));
  EXPECT_EQ(Courant(xi), "4/H/2");
  // Deleting the current article leaves none: the next step starts again.
  xi.Supprimer(4);
  EXPECT_EQ(Courant(xi), "0//0");
  EXPECT_TRUE(c->Avancer(xi.FIndexNom));
  EXPECT_EQ(Courant(xi), "1/B/2");
}

TEST(XiCourant, SauverEtRestaurer) {
  TXiClassesC xi;
  for (int32_t i = 5; i <= 11; ++i) xi.CreerArticle(TypeClasseT{0, u"N" + IntToStr(i), 0});
  TGestionCourant<TypeClasseT>* c = xi.GestionCourant();
  for (uint32_t n = 1; n <= 11; ++n) {
    c->Acceder(n);
    c->Sauver();
  }
  EXPECT_EQ(c->NbSauvegardes(), 11);
  std::vector<uint32_t> restaures;
  for (int32_t i = 0; i < 11; ++i) {
    ASSERT_TRUE(c->Restaurer());
    restaures.push_back(c->NumeroArticleCourant());
  }
  EXPECT_EQ(restaures, (std::vector<uint32_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_FALSE(c->Restaurer());
}

TEST(XiCourant, LeCurseurSuitLesChangements) {
  TXiClassesC xi;
  TGestionCourant<TypeClasseT>* c = xi.GestionCourant();
  c->Acceder(3);
  xi.ModifierArticle(3, TypeClasseT{0, u"F2", 5});
  EXPECT_EQ(Courant(xi), "3/F2/0");
  EXPECT_EQ(xi.Fenetre().Rang, 5);
  xi.Fenetre().Nom = u"local";
  EXPECT_TRUE(c->AnnulerModifications());
  EXPECT_EQ(Courant(xi), "3/F2/1");
  // A rollback reloads the window.
  xi.DebuterTransaction();
  xi.ModifierArticle(3, TypeClasseT{0, u"F3", 6});
  EXPECT_EQ(Utf8(xi.Fenetre().Nom), "F3");
  xi.Rollback();
  EXPECT_EQ(Courant(xi), "3/F2/1");
  // A creation refused by the unique index.
  EXPECT_EQ(xi.CreerArticle(TypeClasseT{0, u"B", 0}), 0u);
  EXPECT_EQ(DernierResultat(), -2);
  xi.Supprimer(3);
  EXPECT_EQ(Courant(xi), "0//0");
  xi.Fenetre() = TypeClasseT{0, u"J", 1};
  EXPECT_EQ(c->CreerEtAcceder(), 3u);
  EXPECT_EQ(Courant(xi), "3/J/1");
  xi.DebuterTransaction();
  xi.CreerArticle(TypeClasseT{0, u"K", 1});
  c->Acceder(5);
  xi.Rollback();
  EXPECT_EQ(Courant(xi), "0//0");
  c->Acceder(1);
  xi.Vider();
  EXPECT_EQ(Courant(xi), "0//0");
}

TEST(XiCourant, NonModifie) {
  TXiClassesC xi;
  TGestionCourant<TypeClasseT>* c = xi.GestionCourant();
  c->Acceder(1);
  xi.Fenetre().Nom = u"autre";
  EXPECT_TRUE(c->NonModifie());
  OptionsXi().verifximodifie = true;
  EXPECT_FALSE(c->NonModifie());
  c->AnnulerModifications();
  EXPECT_TRUE(c->NonModifie());
  xi.TXi::Supprimer(1);
  EXPECT_FALSE(c->NonModifie());
  c->Acceder(0);
  EXPECT_TRUE(c->NonModifie());
  OptionsXi().verifximodifie = false;
}

TEST(XiCourant, DernierResultatParThread) {
  TXiClassesC xi;
  xi.GestionCourant()->Acceder(1);
  EXPECT_EQ(DernierResultat(), 1);
  int32_t autre = -1;
  std::thread fil([&autre] { autre = DernierResultat(); });
  fil.join();
  EXPECT_EQ(autre, 0);
}

// A thread in a slot of its own moves a cursor of its own: the main
// thread's stays where it was, each keeps its result code, and a change
// (made by the main thread while the other waits) is followed by both.
TEST(XiCourant, UnCurseurParSlotDeFil) {
  TXiClassesC xi;
  ASSERT_TRUE(xi.GestionCourant()->Acceder(2));
  const TSlotFil slot;
  std::string vuSurLeFil;
  int32_t resultatSurLeFil = -1;
  // One thread for the test's life, which keeps its slot; it runs what the
  // test hands it, one thing at a time, while the main thread waits.
  bool occupe = false;
  std::mutex verrou;
  std::condition_variable signal;
  std::function<void()> travail;
  bool fin = false;
  std::thread fil([&] {
    slot.Occuper();
    std::unique_lock<std::mutex> garde(verrou);
    occupe = true;
    signal.notify_all();
    for (;;) {
      signal.wait(garde, [&] { return fin || travail; });
      if (fin) return;
      travail();
      travail = nullptr;
      signal.notify_all();
    }
  });
  auto faire = [&](std::function<void()> AFaire) {
    std::unique_lock<std::mutex> garde(verrou);
    signal.wait(garde, [&] { return occupe && !travail; });
    travail = std::move(AFaire);
    signal.notify_all();
    signal.wait(garde, [&] { return !travail; });
  };
  faire([&] {
    EXPECT_NE(xi.GestionCourant(), xi.GestionCourantDuSlot(0));
    EXPECT_EQ(xi.GestionCourant()->Slot(), slot.Numero());
    // A first use starts with no current article.
    EXPECT_EQ(xi.GestionCourant()->NumeroArticleCourant(), 0u);
    xi.Fenetre().Nom = u"G";
    xi.GestionCourant()->Chercher(xi.FIndexNom);
    vuSurLeFil = Courant(xi);
    resultatSurLeFil = xi.DernierResultatXi();
  });
  EXPECT_EQ(vuSurLeFil, "4/H/2");
  EXPECT_EQ(resultatSurLeFil, 2);
  EXPECT_EQ(Courant(xi), "2/D/1");
  EXPECT_EQ(xi.DernierResultatXi(), 1);
  // The main thread changes the other thread's current article, then its own.
  TypeClasseT h{0, u"Hh", 5};
  ASSERT_TRUE(xi.ModifierArticle(4, h));
  ASSERT_TRUE(xi.TXiCourant::Supprimer(2));
  EXPECT_EQ(Courant(xi), "0//0");
  faire([&] {
    vuSurLeFil = Courant(xi);
    EXPECT_EQ(xi.GestionCourant()->IndexCourant(), nullptr);
    EXPECT_FALSE(xi.GestionCourant()->Avancer(xi.FIndexNom));
  });
  EXPECT_EQ(vuSurLeFil, "4/Hh/2");
  TGestionCourant_* curseurDuFil = xi.GestionCourantDuSlot(slot.Numero());
  ASSERT_NE(curseurDuFil, nullptr);
  // From Hh, nothing follows.
  EXPECT_EQ(curseurDuFil->NumeroArticleCourant(), 0u);
  // A rollback reloads every slot's window.
  faire([&] { xi.GestionCourant()->Acceder(3); });
  xi.DebuterTransaction();
  TypeClasseT f{0, u"Ff", 0};
  ASSERT_TRUE(xi.ModifierArticle(3, f));
  faire([&] { vuSurLeFil = Courant(xi); });
  EXPECT_EQ(vuSurLeFil, "3/Ff/1");
  xi.Rollback();
  faire([&] { vuSurLeFil = Courant(xi); });
  EXPECT_EQ(vuSurLeFil, "3/F/1");
  {
    const std::lock_guard<std::mutex> garde(verrou);
    fin = true;
  }
  signal.notify_all();
  fil.join();
}

TEST(XiCourant, TableSansCurseur) {
  TXiT<TypeNoteT> xi;
  EXPECT_EQ(xi.GestionCourant(), nullptr);
  TXiClassesC avec;
  avec.GestionCourant()->Acceder(2);
  EXPECT_EQ(DernierResultat(), 1);
  // Changes through a table without cursor leave this thread's code alone.
  xi.Supprimer(7);
  EXPECT_EQ(DernierResultat(), 1);
}

}  // namespace XiCourantTest
