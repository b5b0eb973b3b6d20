// The description of the interface that receives the ENT's answer to the
// export of identifiers, against expectations written here by hand: its
// GUID, its one method taking the answer's bytes as an open array of Byte
// (no translation, no option), its getter, and a call through the stub and
// back through the dispatcher that hands the bytes over whole, in order,
// an empty answer included.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_GestionExportDonneesVersENT.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsExportDonneesVersENTTest {

TEST(DescriptionsExportDonneesVersENT, InterfaceEtMethode) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({{"IServiceGestionExportDonneesVersENT", DescriptionServiceGestionExportDonneesVersENT,
                            "{B5F70CDC-338E-4572-A5ED-CEB714B3681E}", 1}});
  VerifierMethodesEssai(
      {{DescriptionServiceGestionExportDonneesVersENT, 0, "GererReponseRequetesENT(const AReponse: array of Byte)", {}}});
  const TDescriptionParametre& reponse = DescriptionServiceGestionExportDonneesVersENT.Methodes[0].Parametres[0];
  EXPECT_TRUE(reponse.TableauOuvert);
  EXPECT_EQ(reponse.Type, &TypeInfo_Byte);
  EXPECT_EQ(DescriptionServiceGestionExportDonneesVersENT.Methodes[0].Resultat, nullptr);
}

TEST(DescriptionsExportDonneesVersENT, Getter) {
  VerifierGetterEssai<IServiceGestionExportDonneesVersENT,
                      &ServiceTrv_GestionExportDonneesVersENT::ServiceGestionExportDonneesVersENT>(
      DescriptionServiceGestionExportDonneesVersENT, "{B5F70CDC-338E-4572-A5ED-CEB714B3681E}");
}

namespace {

class TReponsesEssai : public TObjetInterfacable, public IServiceGestionExportDonneesVersENT {
 public:
  TReponsesEssai() : TObjetInterfacable(true) {}
  void GererReponseRequetesENT(TOpenArray<uint8_t> AReponse) override {
    Recues.emplace_back(AReponse.begin(), AReponse.end());
  }
  std::vector<std::vector<uint8_t>> Recues;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TReponsesEssai, IServiceGestionExportDonneesVersENT>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(DescriptionsExportDonneesVersENT, OctetsParLeStub) {
  auto* implementation = new TReponsesEssai();
  IPtr<IInterface> garde(implementation->CommeInterface());
  IPtr<TAppelServiceEssai> appel(
      new TAppelServiceEssai(DescriptionServiceGestionExportDonneesVersENT, garde.get(), true));
  std::vector<int32_t> tailles;
  appel->Examiner = [&](int32_t, void* const* A) {
    tailles.push_back(static_cast<const TypeTableauOuvert*>(A[0])->TailleMoinsUn);
  };
  IPtr<IServiceGestionExportDonneesVersENT> service = appel->Service<IServiceGestionExportDonneesVersENT>();
  ASSERT_TRUE(service);
  const std::vector<uint8_t> octets{'<', 0x00, 0xFF, 0xC3, 0xA9, '>'};
  service->GererReponseRequetesENT(octets);
  service->GererReponseRequetesENT(TOpenArray<uint8_t>());
  EXPECT_EQ(appel->Slots, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(tailles, (std::vector<int32_t>{5, -1}));
  EXPECT_EQ(implementation->Recues, (std::vector<std::vector<uint8_t>>{octets, {}}));
}

}  // namespace DescriptionsExportDonneesVersENTTest
