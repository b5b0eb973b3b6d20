// The settings services on the real path: the simulated main server serves
// a generated base with the program's local services, the client's copy
// calls them through the published base's proxies. Every settings service
// is announced to client kind 8; a signature picture set there comes back
// as the block's operation before the reply; bytes that are no bitmap are
// refused there with their message, and the block keeps its picture.
// Afterwards both copies agree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/ProxyServiceInvocable.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_ParametresAbsence.h"
#include "services/interfaces/ServiceTrv_ParametresBrevet.h"
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
#include "services/interfaces/ServiceTrv_ParametresContact.h"
#include "services/interfaces/ServiceTrv_ParametresDEP.h"
#include "services/interfaces/ServiceTrv_ParametresExportNotanet.h"
#include "services/interfaces/ServiceTrv_ParametresGEP.h"
#include "services/interfaces/ServiceTrv_ParametresIdentite.h"
#include "services/interfaces/ServiceTrv_ParametresImpression.h"
#include "services/interfaces/ServiceTrv_ParametresLibelle.h"
#include "services/interfaces/ServiceTrv_ParametresNotation.h"
#include "services/interfaces/ServiceTrv_ParametresPrevisionnels.h"
#include "services/interfaces/ServiceTrv_ParametresPropriete.h"
#include "services/interfaces/ServiceTrv_ParametresRessources.h"
#include "services/interfaces/ServiceTrv_ParametresStatistiques.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/reference/ParametresTrv_Identite.h"

namespace ParametresServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;

using ParametresServeurSimule = ServicesServeurSimuleEssai;

TEST_F(ParametresServeurSimule, LesServicesAnnoncesAuClientDeGenre8) {
  for (const TGUID& guid :
       {IServiceParametresAbsence::IID, IServiceParametresBrevet::IID, IServiceParametresCalculateur::IID,
        IServiceParametresContact::IID, IServiceParametresDEP::IID, IServiceParametresExportNotanet::IID,
        IServiceParametresGEP::IID, IServiceParametresIdentite::IID, IServiceParametresImpression::IID,
        IServiceParametresLibelle::IID, IServiceParametresNotation::IID, IServiceParametresPrevisionnel::IID,
        IServiceParametresPropriete::IID, IServiceParametresRessources::IID, IServiceParametresStatistiques::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
  }
}

TEST_F(ParametresServeurSimule, SignatureParLeProxyEtOctetsQuiNeSontPasUneImage) {
  const IPtr<IServiceParametresIdentite> service = ServicesInvocables::Service<IServiceParametresIdentite>(FListe);
  const TParametresIdentite& bloc = *FBase->ParametresIdentite();
  auto flux = std::make_unique<TFluxSerialisable>();
  TBitmap image;
  image.SetSize(4, 3);
  image.SetPixel(3, 2, 0xFF336699);
  image.SaveToStream(*flux);
  LignesServeur();

  service->ModifierBitmapSignature(flux.get());
  EXPECT_TRUE(bloc.GetBitmapSignature().Egale(image));
  std::vector<std::string> lignes = LignesServeur();
  ASSERT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "SERVICE ")[0].rfind("SERVICE IServiceParametresIdentite.ModifierBitmapSignature", 0),
            0u);
  const std::vector<std::string> notifications = Debutant(lignes, "NOTIFICATION");
  ASSERT_EQ(notifications.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_NE(notifications[0].find(" MP:"), std::string::npos) << notifications[0];

  // Text instead of a picture: refused there, its message back whole, no
  // change sent, the picture kept.
  auto texte = std::make_unique<TFluxSerialisable>();
  const char octets[] = "ceci n'est pas une image";
  texte->WriteBuffer(octets, sizeof octets);
  EXPECT_EQ(VersUtf8(MessageDe([&] { service->ModifierBitmapSignature(texte.get()); })), "Image bitmap invalide");
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), 0u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(bloc.GetBitmapSignature().Egale(image));
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ParametresServeurSimuleTest
