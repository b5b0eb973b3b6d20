#include "foundation/I_InformationApplication.h"

#include <gtest/gtest.h>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/InformationApplication.h"
#include "platform/Exceptions.h"

namespace I_InformationApplicationTest {

TEST(I_InformationApplication, ObjetEnregistre) {
  EXPECT_FALSE(I_InformationApplication::InformationApplication());
  EXPECT_FALSE(I_InformationApplicationJV::InformationApplicationJV());

  const IPtr<IInformationApplicationJV> info(
      new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA"));
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationJV::IID},
                                                     info);
  EXPECT_EQ(I_InformationApplication::InformationApplication()->GetCode(), u"RUROVERA");
  EXPECT_EQ(I_InformationApplicationJV::InformationApplicationJV().get(), info.get());

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_FALSE(I_InformationApplication::InformationApplication());
  EXPECT_FALSE(I_InformationApplicationJV::InformationApplicationJV());
}

TEST(I_InformationApplication, ObjetSansLInterfaceJV) {
  const IPtr<IInformationApplication> info(new TInformationApplication(u"OUTIL", TypeVersion{}));
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplicationJV::IID, info);
  EXPECT_THROW(I_InformationApplicationJV::InformationApplicationJV(), EIntfCastError);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
}

}  // namespace I_InformationApplicationTest
