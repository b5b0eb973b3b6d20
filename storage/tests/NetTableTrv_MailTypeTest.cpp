#include "storage/communication/NetTableTrv_MailType.h"

#include <gtest/gtest.h>

#include <tuple>

#include "storage/communication/NetTableTrv_LiveEdu.h"
#include "storage/tests/NetBaseStockageEssai.h"

namespace NetTableTrv_MailTypeTest {

TEST(NetTableTrv_MailType, ExistenceSelonLaVersion) {
  // Neither table below 20, whatever the product; MAILTYPE from 20, LIVEEDU from 21.
  for (const auto& [produit, version, mail, liveEdu] :
       {std::tuple{PMK_TARVIK, 19, false, false}, std::tuple{PMK_VIRAMEL, 19, false, false},
        std::tuple{PMK_QEL, 20, true, false}, std::tuple{PMK_BASEUTILISATEUR, 20, true, false},
        std::tuple{PMK_TARVIK, 21, true, true}}) {
    TContexteStockageEssai contexte;
    TNetXi* netMail = nullptr;
    TNetXi* netLiveEdu = nullptr;
    contexte.Base->FInstancier = [&](TNetBase* ANetBase) {
      netMail = TInstanciateurMailType::Instancier(ANetBase);
      netLiveEdu = TInstanciateurLiveEdu::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(produit, {static_cast<uint8_t>(version), 0, 0, 0});
    EXPECT_EQ(netMail != nullptr, mail) << produit << " " << version;
    EXPECT_EQ(netLiveEdu != nullptr, liveEdu) << produit << " " << version;
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"MAILTYPE"), netMail);
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"LIVEEDU"), netLiveEdu);
    if (netMail != nullptr) {
      EXPECT_EQ(netMail->ClassType(), TNetMailType::StaticClass());
    }
    if (netLiveEdu != nullptr) {
      EXPECT_EQ(netLiveEdu->ClassType(), TNetLiveEdu::StaticClass());
    }
  }
}

}  // namespace NetTableTrv_MailTypeTest
