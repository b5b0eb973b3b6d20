#include <gtest/gtest.h>

#include "datacore/NetBase.h"
#include "storage/people/NetTableTrv_TelephoneEleveVlmAvantTarvik.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_TelephoneEleveVlmAvantTarvikTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

// The pupils' telephones of old grades bases are never read.
TEST(NetTableTrv_TelephoneEleveVlmAvantTarvik, JamaisEnregistree) {
  for (uint8_t version : {10, 11, 19}) {
    TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({version}), [](TNetBase* ANetBase) {
      EXPECT_EQ(TInstanciateurTelephoneEleveVlmAvantTarvik::Instancier(ANetBase), nullptr);
    });
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"TELEPHONEELEVEVLMAVANTTARVIK"), nullptr);
  }
}

}  // namespace NetTableTrv_TelephoneEleveVlmAvantTarvikTest
