#include "foundation/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace ObjetInterfacableTest {

namespace {

class IEssai : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6C1A7E0B-3F22-4B7E-9C11-0A4D2E5B7F10}"_guid;
  virtual int Valeur() = 0;

 protected:
  ~IEssai() = default;
};

class IAutre : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0B7F2C51-6D1E-4A8B-9E3C-5F2A7D10C4E2}"_guid;
  virtual int Autre() = 0;

 protected:
  ~IAutre() = default;
};

int gDestructions = 0;

class TEssai : public TObjetInterfacable, public IEssai {
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TEssai() override { ++gDestructions; }
  int Valeur() override { return 42; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEssai, IEssai>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

int gDestructionsAutre = 0;

class TAutre : public TObjetInterfacable, public IAutre {
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TAutre() override { ++gDestructionsAutre; }
  int Autre() override { return 7; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAutre, IAutre>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A container that owns an aggregated object and frees it with itself.
class TConteneurProprietaire : public TEssai {
 public:
  TConteneurProprietaire() : TEssai(true), FAgrege(new TAutre(CommeInterface(), false)) {}
  ~TConteneurProprietaire() override { delete FAgrege; }
  TAutre* Agrege() const { return FAgrege; }

 private:
  TAutre* FAgrege;
};

// Hands out and drops a reference to itself while it is being built.
class TAutoReference : public TEssai {
 public:
  TAutoReference() : TEssai(nullptr, true, ConstructionDifferee{}) {
    { IPtr<IEssai> moi(this); }
    FSurvecuALaConstruction = gDestructions == 0;
    MarquerConstruit();
  }
  bool FSurvecuALaConstruction = false;
};

void Remettre() {
  gDestructions = 0;
  gDestructionsAutre = 0;
}

TEST(ObjetInterfacable, LiberationAutomatiqueAuDernierRelachement) {
  Remettre();
  {
    IPtr<IEssai> e(new TEssai(true));
    EXPECT_EQ(e->Valeur(), 42);
    IPtr<IAvecConteneur> c = Supports<IAvecConteneur>(e);
    ASSERT_TRUE(c);
  }
  EXPECT_EQ(gDestructions, 1);
}

TEST(ObjetInterfacable, SansLiberationAutoSurvitJusquALiberer) {
  Remettre();
  auto* objet = new TEssai(false);
  { IPtr<IEssai> e(objet); }
  EXPECT_EQ(gDestructions, 0);
  EXPECT_EQ(objet->NombreReferences(), 0);
  objet->Liberer();
  EXPECT_EQ(gDestructions, 1);

  auto* possede = new TEssai(false);
  { IPtr<IEssai> e(possede); }
  EXPECT_EQ(gDestructions, 1);
  delete possede;
  EXPECT_EQ(gDestructions, 2);
}

TEST(ObjetInterfacable, LibererAvecReferenceDiffereLaDestruction) {
  Remettre();
  auto* objet = new TEssai(false);
  IPtr<IEssai> e(objet);
  objet->Liberer();
  EXPECT_EQ(gDestructions, 0);
  EXPECT_TRUE(objet->LiberationAuto());
  e.reset();
  EXPECT_EQ(gDestructions, 1);
}

TEST(ObjetInterfacable, DetruitAlorsQueReferenceGardeSaMemoire) {
  Remettre();
  auto* objet = new TEssai(false);
  IEssai* brut = objet;
  brut->_AddRef();
  brut->_AddRef();
  delete objet;
  EXPECT_EQ(gDestructions, 1);
  // The late releases reach the kept memory and never destroy again; the last
  // one returns the memory (the leak checker would see it otherwise).
  EXPECT_EQ(brut->_Release(), 1);
  EXPECT_EQ(brut->_Release(), 0);
  EXPECT_EQ(gDestructions, 1);
}

TEST(ObjetInterfacable, ObjetLibereAutoDetruitParSonProprietaireAvecReference) {
  Remettre();
  auto* objet = new TEssai(true);
  IEssai* brut = objet;
  brut->_AddRef();
  delete objet;
  EXPECT_EQ(gDestructions, 1);
  EXPECT_EQ(brut->_Release(), 0);
  EXPECT_EQ(gDestructions, 1);
}

TEST(ObjetInterfacable, QueryInterfaceInconnueEfface) {
  IPtr<IEssai> e(new TEssai(true));
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(e->QueryInterface(IAutre::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(e->QueryInterface(IEssai::IID, &p), S_OK);
  EXPECT_EQ(p, static_cast<void*>(e.get()));
  e->_Release();
}

TEST(ObjetInterfacable, ObjetAvecConteneurDelegueCompteEtInterfaces) {
  Remettre();
  IPtr<IEssai> conteneur(new TEssai(true));  // count 1
  auto* agrege = new TAutre(conteneur.get(), false);
  IInterface* brut = agrege->CommeInterface();
  EXPECT_EQ(brut->_AddRef(), 2);
  EXPECT_EQ(brut->_AddRef(), 3);
  EXPECT_EQ(brut->_Release(), 2);
  EXPECT_EQ(brut->_Release(), 1);
  EXPECT_EQ(agrege->NombreReferences(), 0);
  // No identity of its own: the lookup is the container's.
  EXPECT_TRUE(Supports<IEssai>(brut));
  EXPECT_FALSE(Supports<IAutre>(brut));
  EXPECT_EQ(Identite(brut).get(), Identite(conteneur.get()).get());
  delete agrege;
  EXPECT_EQ(gDestructionsAutre, 1);
}

TEST(ObjetInterfacable, AffecterConteneurTransfereLesReferences) {
  Remettre();
  IPtr<IEssai> conteneur(new TEssai(true));
  auto* agrege = new TAutre(false);
  IInterface* brut = agrege->CommeInterface();
  brut->_AddRef();
  brut->_AddRef();
  brut->_AddRef();
  EXPECT_TRUE(agrege->AffecterConteneur(conteneur.get()));
  EXPECT_EQ(agrege->NombreReferences(), 0);
  EXPECT_EQ(agrege->Conteneur(), static_cast<IInterface*>(conteneur.get()));
  // The container counts 1 + 3.
  EXPECT_EQ(conteneur->_AddRef(), 5);
  conteneur->_Release();
  IPtr<IEssai> autre(new TEssai(true));
  EXPECT_FALSE(agrege->AffecterConteneur(autre.get()));
  EXPECT_EQ(agrege->Conteneur(), static_cast<IInterface*>(conteneur.get()));
  for (int i = 0; i < 3; ++i) brut->_Release();
  EXPECT_EQ(conteneur->_AddRef(), 2);
  conteneur->_Release();
  delete agrege;
}

TEST(ObjetInterfacable, AgregeLibereAutoMeurtQuandLeConteneurTombeAZero) {
  Remettre();
  auto* conteneur = new TEssai(false);
  auto* agrege = new TAutre(conteneur->CommeInterface(), true);
  IInterface* brut = agrege->CommeInterface();
  brut->_AddRef();
  EXPECT_EQ(brut->_Release(), 0);
  EXPECT_EQ(gDestructionsAutre, 1);
  EXPECT_EQ(gDestructions, 0);
  delete conteneur;
}

TEST(ObjetInterfacable, ConteneurQuiLibereSonAgregePendantUnRelachementDelegue) {
  Remettre();
  auto* conteneur = new TConteneurProprietaire;
  IInterface* agrege = conteneur->Agrege()->CommeInterface();
  EXPECT_EQ(agrege->_AddRef(), 1);
  // The container falls to 0 and frees the aggregated object while the
  // release is still running in it: its memory outlives that release.
  EXPECT_EQ(agrege->_Release(), 0);
  EXPECT_EQ(gDestructions, 1);
  EXPECT_EQ(gDestructionsAutre, 1);
}

TEST(ObjetInterfacable, RelachementAZeroPendantLaConstructionNeDetruitPas) {
  Remettre();
  auto* objet = new TAutoReference;
  EXPECT_TRUE(objet->FSurvecuALaConstruction);
  EXPECT_TRUE(objet->Construit());
  { IPtr<IEssai> e(objet); }
  EXPECT_EQ(gDestructions, 1);
}

TEST(ObjetInterfacable, EtatsDeDestruction) {
  Remettre();
  auto* objet = new TEssai(false);
  EXPECT_TRUE(objet->Construit());
  EXPECT_FALSE(objet->EnDestruction());
  IEssai* brut = objet;
  brut->_AddRef();
  delete objet;
  EXPECT_EQ(gDestructions, 1);
  // The kept memory still counts: a late add and release pair stays harmless.
  EXPECT_EQ(brut->_AddRef(), 2);
  EXPECT_EQ(brut->_Release(), 1);
  EXPECT_EQ(brut->_Release(), 0);
  EXPECT_EQ(gDestructions, 1);
}

TEST(ObjetInterfacable, ComptesPartagesEntreThreads) {
  Remettre();
  IPtr<IEssai> e(new TEssai(true));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([e] {
      for (int i = 0; i < 10000; ++i) IPtr<IEssai> copie(e);
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(e->_AddRef(), 2);
  e->_Release();
  e.reset();
  EXPECT_EQ(gDestructions, 1);
}

}  // namespace

}  // namespace ObjetInterfacableTest
