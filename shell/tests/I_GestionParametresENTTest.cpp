#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ErreursClasses.h"
#include "shell/I_GestionParametresENT.h"

namespace I_GestionParametresENTTest {

namespace {

class ParametresENTEssai : public TObjetInterfacable, public IGestionParametresENT {
 public:
  ParametresENTEssai() : TObjetInterfacable(true) {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<ParametresENTEssai, IGestionParametresENT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class AutreObjet : public TObjetInterfacable {
 public:
  AutreObjet() : TObjetInterfacable(true) {}
};

}  // namespace

TEST(I_GestionParametresENT, GetterDuRegistre) {
  EXPECT_FALSE(GestionParametresENT());
  auto* parametres = new ParametresENTEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(&static_cast<IGestionParametresENT&>(*parametres)));
  EXPECT_EQ(GestionParametresENT().get(), static_cast<IGestionParametresENT*>(parametres));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  // An object without the interface under its GUID is a programming error.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID, IPtr<IInterface>(new AutreObjet()));
  EXPECT_THROW(GestionParametresENT(), EIntfCastError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
}

}  // namespace I_GestionParametresENTTest
