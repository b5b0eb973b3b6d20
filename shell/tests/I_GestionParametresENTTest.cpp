#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/ErreursClasses.h"
#include "shell/I_GestionParametresENT.h"
#include "shell/tests/GestionParametresENTEssai.h"

namespace I_GestionParametresENTTest {

namespace {

class AutreObjet : public TObjetInterfacable {
 public:
  AutreObjet() : TObjetInterfacable(true) {}
};

}  // namespace

TEST(I_GestionParametresENT, GetterDuRegistre) {
  EXPECT_FALSE(GestionParametresENT());
  auto* parametres = new TGestionParametresENTEssai();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                     IPtr<IInterface>(&static_cast<IGestionParametresENT&>(*parametres)));
  EXPECT_EQ(GestionParametresENT().get(), static_cast<IGestionParametresENT*>(parametres));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  // An object without the interface under its GUID is a programming error.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID, IPtr<IInterface>(new AutreObjet()));
  EXPECT_THROW(GestionParametresENT(), EIntfCastError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
}

// The namespace of the identifier exchanges: the registered settings', the
// default without them; a registration without the interface raises as the
// getter does.
TEST(I_GestionParametresENT, EspaceNomsDesEchangesIdentifiants) {
  EXPECT_EQ(EspaceNomsEchangesIdentifiantsCAS(), u"https://www.morvanekelsa.fr/echangesidentifiantscas");
  {
    const TParametresENTEnregistres parametres(u"urn:essai:identifiants");
    EXPECT_EQ(EspaceNomsEchangesIdentifiantsCAS(), u"urn:essai:identifiants");
    parametres.Parametres().EspaceNoms = u"https://ent.exemple.fr/ns";
    EXPECT_EQ(EspaceNomsEchangesIdentifiantsCAS(), u"https://ent.exemple.fr/ns");
  }
  EXPECT_EQ(EspaceNomsEchangesIdentifiantsCAS(), cEspaceNomsEchangesIdentifiantsCASParDefaut);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID, IPtr<IInterface>(new AutreObjet()));
  EXPECT_THROW(EspaceNomsEchangesIdentifiantsCAS(), EIntfCastError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
}

}  // namespace I_GestionParametresENTTest
