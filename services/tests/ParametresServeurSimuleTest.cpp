// The settings services on the real path: the simulated main server serves
// a generated base with the program's local services, the client's copy
// calls them through the published base's proxies. Every settings service
// is announced to client kind 8; bytes that are no bitmap sent as a
// signature are refused there with their message, nothing changes and the
// block keeps its picture.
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

TEST_F(ParametresServeurSimule, OctetsQuiNeSontPasUneImageRefusesParLeServeur) {
  const IPtr<IServiceParametresIdentite> service = ServicesInvocables::Service<IServiceParametresIdentite>(FListe);
  const TParametresIdentite& bloc = *FBase->ParametresIdentite();
  TBitmap avant;
  avant.Assign(bloc.GetBitmapSignature());
  LignesServeur();

  // Text instead of a picture: refused there, its message back whole, no
  // change sent, the picture kept.
  auto texte = std::make_unique<TFluxSerialisable>();
  const char octets[] = "ceci n'est pas une image";
  texte->WriteBuffer(octets, sizeof octets);
  EXPECT_EQ(VersUtf8(MessageDe([&] { service->ModifierBitmapSignature(texte.get()); })), "Image bitmap invalide");
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceParametresIdentite.ModifierBitmapSignature"});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), 0u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(bloc.GetBitmapSignature().Egale(avant));
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ParametresServeurSimuleTest
