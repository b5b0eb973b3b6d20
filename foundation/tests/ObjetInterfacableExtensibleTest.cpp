#include "foundation/ObjetInterfacableExtensible.h"

#include <gtest/gtest.h>

namespace ObjetInterfacableExtensibleTest {

namespace {

class IExtension : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5B2C7D10-9E4F-4A31-8C62-D1E0F3A4B5C6}"_guid;
  virtual int Valeur() = 0;

 protected:
  ~IExtension() = default;
};

constexpr TGUID kAutreGuid = "{5B2C7D10-9E4F-4A31-8C62-D1E0F3A4B5C7}"_guid;

int gDestructionsConteneur = 0;
int gDestructionsExtension = 0;

class TConteneur : public TObjetInterfacableExtensible {
 public:
  using TObjetInterfacableExtensible::TObjetInterfacableExtensible;
  ~TConteneur() override { ++gDestructionsConteneur; }
};

class TExtension : public TObjetInterfacable, public IExtension {
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TExtension() override { ++gDestructionsExtension; }
  int Valeur() override { return 9; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TExtension, IExtension>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

void Remettre() {
  gDestructionsConteneur = 0;
  gDestructionsExtension = 0;
}

TEST(ObjetInterfacableExtensible, LesInterfacesSeRejoignent) {
  Remettre();
  {
    IPtr<IInterfaceExtensible> conteneur(new TConteneur(true));
    auto* extension = new TExtension(true);
    ASSERT_TRUE(conteneur->AjouterExtension(IExtension::IID, extension));
    EXPECT_EQ(extension->Conteneur(), Identite(conteneur.get()).get());
    // The container reaches the extension's interface...
    IPtr<IExtension> e = Supports<IExtension>(conteneur);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Valeur(), 9);
    // ...and the extension everything of its container.
    EXPECT_EQ(Supports<IInterfaceExtensible>(e).get(), conteneur.get());
    EXPECT_EQ(Identite(e.get()).get(), Identite(conteneur.get()).get());
    // Its references count on the container.
    EXPECT_EQ(extension->NombreReferences(), 0);
    EXPECT_EQ(conteneur->_AddRef(), 3);
    conteneur->_Release();
  }
  EXPECT_EQ(gDestructionsConteneur, 1);
  EXPECT_EQ(gDestructionsExtension, 1);
}

TEST(ObjetInterfacableExtensible, DeuxiemeAjoutSousLeMemeGuidRefuse) {
  Remettre();
  {
    IPtr<IInterfaceExtensible> conteneur(new TConteneur(true));
    ASSERT_TRUE(conteneur->AjouterExtension(IExtension::IID, new TExtension(true)));
    auto* seconde = new TExtension(true);
    EXPECT_FALSE(conteneur->AjouterExtension(IExtension::IID, seconde));
    // The refused extension, referenced by nobody, has freed itself.
    EXPECT_EQ(gDestructionsExtension, 1);
    EXPECT_EQ(conteneur->_AddRef(), 2);
    conteneur->_Release();
  }
  EXPECT_EQ(gDestructionsExtension, 2);
}

TEST(ObjetInterfacableExtensible, ExtensionDejaAgregeeAilleursRefusee) {
  Remettre();
  {
    IPtr<IInterfaceExtensible> premier(new TConteneur(true));
    IPtr<IInterfaceExtensible> second(new TConteneur(true));
    auto* extension = new TExtension(true);
    ASSERT_TRUE(premier->AjouterExtension(IExtension::IID, extension));
    EXPECT_FALSE(second->AjouterExtension(kAutreGuid, extension));
    EXPECT_FALSE(second->AjouterExtension(IExtension::IID, extension));
    EXPECT_FALSE(Supports<IExtension>(second));
    EXPECT_EQ(extension->Conteneur(), Identite(premier.get()).get());
    EXPECT_EQ(premier->_AddRef(), 2);
    premier->_Release();
    EXPECT_EQ(second->_AddRef(), 2);
    second->_Release();
  }
  EXPECT_EQ(gDestructionsExtension, 1);
  EXPECT_EQ(gDestructionsConteneur, 2);
}

TEST(ObjetInterfacableExtensible, ExtensionSansLInterfaceOuNulle) {
  Remettre();
  IPtr<IInterfaceExtensible> conteneur(new TConteneur(true));
  IPtr<IExtension> extension(new TExtension(true));
  auto* brut = static_cast<TExtension*>(extension.get());
  EXPECT_FALSE(conteneur->AjouterExtension(kAutreGuid, brut));
  EXPECT_EQ(brut->Conteneur(), nullptr);
  EXPECT_EQ(brut->NombreReferences(), 1);
  EXPECT_FALSE(conteneur->AjouterExtension(IExtension::IID, nullptr));
  EXPECT_FALSE(Supports<IExtension>(conteneur));
}

TEST(ObjetInterfacableExtensible, ReferencesDejaTenuesPassentAuConteneur) {
  Remettre();
  IPtr<IInterfaceExtensible> conteneur(new TConteneur(true));
  IPtr<IExtension> extension(new TExtension(true));
  ASSERT_TRUE(conteneur->AjouterExtension(IExtension::IID, dynamic_cast<TExtension*>(extension.get())));
  EXPECT_EQ(conteneur->_AddRef(), 3);
  conteneur->_Release();
  conteneur.reset();
  EXPECT_EQ(gDestructionsConteneur, 0);
  // The last reference, held on the extension, frees the container, which
  // frees the extension while that very release is running in it.
  extension.reset();
  EXPECT_EQ(gDestructionsConteneur, 1);
  EXPECT_EQ(gDestructionsExtension, 1);
}

TEST(ObjetInterfacableExtensible, ConteneurPossedeDetruitParSonProprietaire) {
  Remettre();
  auto* conteneur = new TConteneur(false);
  IPtr<IInterfaceExtensible> ref(conteneur);
  ASSERT_TRUE(ref->AjouterExtension(IExtension::IID, new TExtension(true)));
  ref.reset();
  EXPECT_EQ(gDestructionsConteneur, 0);
  delete conteneur;
  EXPECT_EQ(gDestructionsConteneur, 1);
  EXPECT_EQ(gDestructionsExtension, 1);
}

}  // namespace

}  // namespace ObjetInterfacableExtensibleTest
