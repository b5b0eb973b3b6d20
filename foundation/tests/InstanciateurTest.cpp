#include "foundation/Instanciateur.h"

#include <gtest/gtest.h>

namespace InstanciateurTest {

namespace {

int gDestructions = 0;

class TProduit : public TObjetInterfacable {
  MK_CLASSE(TProduit);

 public:
  TProduit() : TObjetInterfacable(true) {}
  ~TProduit() override { ++gDestructions; }
};
MK_DEFINIR_CLASSE(TProduit, TObjetInterfacable, nullptr)

class TSimpleObjet : public TObject {
 public:
  ~TSimpleObjet() override { ++gDestructions; }
};

enum class Genre { Interface, Nul, SansInterface };

class TInstanciateurEssai : public TCustomInstanciateur {
 public:
  TInstanciateurEssai(TClass AClasse, Genre AGenre) : TCustomInstanciateur(AClasse), FGenre(AGenre) {}
  ~TInstanciateurEssai() override { ++gDestructions; }
  TObject* Instancier() override {
    switch (FGenre) {
      case Genre::Interface: return new TProduit;
      case Genre::Nul: return nullptr;
      case Genre::SansInterface: return new TSimpleObjet;
    }
    return nullptr;
  }

 private:
  Genre FGenre;
};

TEST(Instanciateur, InstancierInterfaceRendLIdentiteDuNouvelObjet) {
  gDestructions = 0;
  IPtr<IInstanciateur> i(new TInstanciateurEssai(TProduit::StaticClass(), Genre::Interface));
  IPtr<IInterface> objet;
  i->InstancierInterface(objet);
  ASSERT_TRUE(objet);
  EXPECT_EQ(Identite(objet.get()).get(), objet.get());
  EXPECT_TRUE(Supports<IAvecConteneur>(objet));
  objet.reset();
  EXPECT_EQ(gDestructions, 1);  // the instance, free when unreferenced
}

TEST(Instanciateur, InstancierNulDonneNil) {
  IPtr<IInstanciateur> i(new TInstanciateurEssai(TProduit::StaticClass(), Genre::Nul));
  IPtr<IInterface> objet(new TProduit);
  i->InstancierInterface(objet);
  EXPECT_FALSE(objet);
}

TEST(Instanciateur, InstanceSansInterfaceLibereeEtNil) {
  gDestructions = 0;
  IPtr<IInstanciateur> i(new TInstanciateurEssai(TObject::StaticClass(), Genre::SansInterface));
  IPtr<IInterface> objet;
  i->InstancierInterface(objet);
  EXPECT_FALSE(objet);
  EXPECT_EQ(gDestructions, 1);
}

TEST(Instanciateur, CreeLibereQuandNonReference) {
  gDestructions = 0;
  auto* instanciateur = new TInstanciateurEssai(TProduit::StaticClass(), Genre::Interface);
  EXPECT_TRUE(instanciateur->LiberationAuto());
  EXPECT_EQ(instanciateur->Classe(), TProduit::StaticClass());
  {
    IPtr<IInterface> ref(instanciateur->CommeInterface());
    IPtr<IInstanciateur> i = Supports<IInstanciateur>(ref);
    ASSERT_TRUE(i);
    TObject* o = i->Instancier();
    EXPECT_EQ(o->ClassType(), TProduit::StaticClass());
    delete o;
  }
  EXPECT_EQ(gDestructions, 2);
}

}  // namespace

}  // namespace InstanciateurTest
