#include "foundation/ContexteSerialisation.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace ContexteSerialisationTest {

namespace {

TEST(ContexteSerialisation, ObjetsNommes) {
  const IPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
  TObject base, autre;
  contexte->SetObjetNomme(u"Base", &base);
  EXPECT_EQ(contexte->GetObjetNomme(u"Base"), &base);
  contexte->SetObjetNomme(u"Base", &autre);
  EXPECT_EQ(contexte->GetObjetNomme(u"Base"), &autre);
  contexte->SetObjetNomme(u"Base", nullptr);
  try {
    contexte->GetObjetNomme(u"Base");
    FAIL() << "EListError attendue";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Elément introuvable");
  }
  // Names are case-sensitive.
  contexte->SetObjetNomme(u"base", &base);
  EXPECT_THROW(contexte->GetObjetNomme(u"BASE"), EListError);
}

TEST(ContexteSerialisation, InterfacesNommeesComptees) {
  const IPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
  auto* objet = new TObjetInterfacable(true);
  contexte->SetInterfaceNommee(u"Table", objet->CommeInterface());
  EXPECT_EQ(objet->NombreReferences(), 1);
  IPtr<IInterface> lue;
  contexte->GetInterfaceNommee(u"Table", lue);
  EXPECT_EQ(lue.get(), objet->CommeInterface());
  lue.reset();
  contexte->SetInterfaceNommee(u"Table", nullptr);  // the last reference: frees the object
  EXPECT_THROW(contexte->GetInterfaceNommee(u"Table", lue), EListError);
  EXPECT_FALSE(lue);
}

}  // namespace

}  // namespace ContexteSerialisationTest
