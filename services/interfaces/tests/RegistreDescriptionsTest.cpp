#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/DescriptionService.h"

namespace RegistreDescriptionsTest {

namespace {

// Descriptions of no interface of the program, under GUIDs of their own.
const TDescriptionService cPremiere{u"IServiceEssaiRegistreA", "{6F1D2A40-8C3B-4E57-A1D9-3B0E7C5F2A61}"_guid,
                                    nullptr, 0};
const TDescriptionService cSeconde{u"IServiceEssaiRegistreB", "{6F1D2A40-8C3B-4E57-A1D9-3B0E7C5F2A62}"_guid,
                                   nullptr, 0};
// Another description under the first one's GUID.
const TDescriptionService cHomonyme{u"IServiceEssaiRegistreC", cPremiere.Guid, nullptr, 0};

}  // namespace

// A description is found by its GUID once declared, in the list after those
// declared before it; declaring it again changes nothing; another under the
// same GUID is refused and leaves the first; an unknown GUID finds nothing.
TEST(RegistreDescriptions, DeclarationsEtRecherches) {
  EXPECT_EQ(ChercherDescriptionService(cPremiere.Guid), nullptr);
  const int32_t avant = NombreDescriptionsServices();
  DeclarerDescriptionService(cPremiere);
  DeclarerDescriptionService(cSeconde);
  ASSERT_EQ(NombreDescriptionsServices(), avant + 2);
  EXPECT_EQ(&DescriptionServiceNumero(avant), &cPremiere);
  EXPECT_EQ(&DescriptionServiceNumero(avant + 1), &cSeconde);
  EXPECT_EQ(ChercherDescriptionService(cPremiere.Guid), &cPremiere);
  EXPECT_EQ(ChercherDescriptionService(cSeconde.Guid), &cSeconde);

  DeclarerDescriptionService(cPremiere);
  EXPECT_EQ(NombreDescriptionsServices(), avant + 2);
  EXPECT_THROW(DeclarerDescriptionService(cHomonyme), EListError);
  EXPECT_EQ(NombreDescriptionsServices(), avant + 2);
  EXPECT_EQ(ChercherDescriptionService(cPremiere.Guid), &cPremiere);

  EXPECT_EQ(ChercherDescriptionService("{6F1D2A40-8C3B-4E57-A1D9-3B0E7C5F2A63}"_guid), nullptr);
  EXPECT_EQ(ChercherDescriptionService(TGUID{}), nullptr);
}

}  // namespace RegistreDescriptionsTest
