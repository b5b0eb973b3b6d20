// The services of the users base's copies on the real path: the simulated
// main server serves a generated base with the program's local services, the
// client's copy calls them through the published base's proxies. On a
// server without users base the synchronisations come back refused with
// their own exception and change nothing there; a number without row never
// leaves the client. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"

namespace CopiesUtilisateursServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

class CopiesUtilisateursServeurSimule : public ServicesServeurSimuleEssai {};

TEST_F(CopiesUtilisateursServeurSimule, SansBaseDesUtilisateursLeServeurRefuseLesSynchronisations) {
  for (const TGUID& guid : {IServiceCopieUtilisateur::IID, IServiceCopieGroupeUtilisateur::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
  }
  LignesServeur();
  const Chaine message =
      u"Synchronisation des copies des utilisateurs impossible : la base des utilisateurs n'est pas ouverte.";
  const auto refus = [&](const std::function<void()>& AAppel, const std::string& AMethode) {
    try {
      AAppel();
      ADD_FAILURE() << AMethode << ": aucune exception";
    } catch (const EOperationNonApplicable& e) {
      EXPECT_EQ(e.Message(), message) << AMethode;
    }
    const V lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE " + AMethode}) << ::testing::PrintToString(lignes);
    EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << AMethode;
  };
  refus([&] { ServicesInvocables::Service<IServiceCopieUtilisateur>(FListe)->Synchroniser(); },
        "IServiceCopieUtilisateur.Synchroniser");
  refus([&] { ServicesInvocables::Service<IServiceCopieGroupeUtilisateur>(FListe)->Synchroniser(true); },
        "IServiceCopieGroupeUtilisateur.Synchroniser");
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

TEST_F(CopiesUtilisateursServeurSimule, NumeroSansLigneJamaisEnvoye) {
  LignesServeur();
  const uint32_t sansLigne = FBase->XiCopieUtilisateur()->NbArticles() + 100;
  EXPECT_THROW(ServicesInvocables::Service<IServiceCopieUtilisateur>(FListe)->TransfererA(sansLigne, sansLigne),
               EExceptionArticleInexistant);
  EXPECT_THROW(ServicesInvocables::Service<IServiceCopieGroupeUtilisateur>(FListe)->Supprimer(sansLigne),
               EExceptionArticleInexistant);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), V{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace CopiesUtilisateursServeurSimuleTest
