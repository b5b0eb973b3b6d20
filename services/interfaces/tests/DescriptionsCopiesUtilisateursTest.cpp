// The descriptions of the services of the users base's copies (users and
// groups): each one's GUID, method count and operation list, every method's
// parameters, flags and row-number translations against expectations
// written here by hand, the getters, and calls through the generated stubs
// that reach an implementation through the dispatchers.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CopieUtilisateur.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsCopiesUtilisateursTest {

TEST(DescriptionsCopiesUtilisateurs, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceCopieUtilisateur", DescriptionServiceCopieUtilisateur, "{887900F8-22E8-4A2F-8611-90BBF66A2D45}", 5},
      {"IServiceCopieGroupeUtilisateur", DescriptionServiceCopieGroupeUtilisateur,
       "{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}", 3},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceCopieUtilisateur, IServiceCopieUtilisateur::cOperations);
  verifier(DescriptionServiceCopieGroupeUtilisateur, IServiceCopieGroupeUtilisateur::cOperations);
}

TEST(DescriptionsCopiesUtilisateurs, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string utilisateur = "ANumeroCopieUtilisateur: numero TXiCopieUtilisateur";
  const std::string groupe = "ANumeroCopieGroupeUtilisateur: numero TXiCopieGroupeUtilisateur";
  const TDescriptionService& u = DescriptionServiceCopieUtilisateur;
  const TDescriptionService& g = DescriptionServiceCopieGroupeUtilisateur;
  VerifierMethodesEssai({
      {u, 0, "ModifierNom(ANumeroCopieUtilisateur: Cardinal; const ANom: string)", {utilisateur}},
      {u,
       1,
       "TransfererA(ANumeroCopieUtilisateur: Cardinal; ARemplacant: Cardinal)",
       {utilisateur, "ARemplacant: numero TXiCopieUtilisateur"}},
      {u, 2, "AffecterCopieGroupeParDefautANumero(ANumeroCopieUtilisateur: Cardinal)", {utilisateur}},
      {u, 3, "Supprimer(ANumeroCopieUtilisateur: Cardinal)", {utilisateur}},
      {u, 4, "Synchroniser()", {}},
      {g, 0, "ModifierNom(ANumeroCopieGroupeUtilisateur: Cardinal; const ANom: string)", {groupe}},
      {g, 1, "Supprimer(ANumeroCopieGroupeUtilisateur: Cardinal)", {groupe}},
      {g, 2, "Synchroniser(AEtCopieUtilisateur: Boolean)", {}},
  });
}

TEST(DescriptionsCopiesUtilisateurs, GettersSansServiceRecense) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceCopieUtilisateur> service;
              ServiceTrv_CopieUtilisateur::ServiceCopieUtilisateur(&liste, service);
            }),
            u"Service non recensé {887900F8-22E8-4A2F-8611-90BBF66A2D45}");
  EXPECT_EQ(MessageExceptionEssai([&] {
              IPtr<IServiceCopieGroupeUtilisateur> service;
              ServiceTrv_CopieUtilisateur::ServiceCopieGroupeUtilisateur(&liste, service);
            }),
            u"Service non recensé {DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}");
}

// Records what the dispatcher hands it, for both interfaces.
class TCopiesEssai final : public TObjetInterfacable,
                           public IServiceCopieUtilisateur,
                           public IServiceCopieGroupeUtilisateur {
 public:
  TCopiesEssai() : TObjetInterfacable(false) {}
  void TransfererA(uint32_t ANumeroCopieUtilisateur, uint32_t ARemplacant) override {
    Recu = std::to_string(ANumeroCopieUtilisateur) + ">" + std::to_string(ARemplacant);
  }
  void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const Chaine& ANom) override {
    Recu = std::to_string(ANumeroCopieGroupeUtilisateur) + " [" + VersUtf8(ANom) + "]";
  }
  void Synchroniser(bool AEtCopieUtilisateur) override { Recu = AEtCopieUtilisateur ? "avec" : "sans"; }
  void Synchroniser() override { Recu = "utilisateurs"; }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCopiesEssai, IServiceCopieUtilisateur, IServiceCopieGroupeUtilisateur>(this, AIID,
                                                                                                     AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsCopiesUtilisateurs, AppelsParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TCopiesEssai implementation;
  {
    TAppelServiceEssai appel(DescriptionServiceCopieUtilisateur, implementation.CommeInterface());
    IPtr<IServiceCopieUtilisateur> service = appel.Service<IServiceCopieUtilisateur>();
    service->TransfererA(3, 8);
    EXPECT_EQ(implementation.Recu, "3>8");
    service->Synchroniser();
    EXPECT_EQ(implementation.Recu, "utilisateurs");
    EXPECT_EQ(appel.Slots, (std::vector<int32_t>{1, 4}));
  }
  {
    TAppelServiceEssai appel(DescriptionServiceCopieGroupeUtilisateur, implementation.CommeInterface());
    IPtr<IServiceCopieGroupeUtilisateur> service = appel.Service<IServiceCopieGroupeUtilisateur>();
    service->ModifierNom(5, u"Vie scolaire");
    EXPECT_EQ(implementation.Recu, "5 [Vie scolaire]");
    service->Synchroniser(true);
    EXPECT_EQ(implementation.Recu, "avec");
    service->Synchroniser(false);
    EXPECT_EQ(implementation.Recu, "sans");
    EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 2, 2}));
  }
}

}  // namespace DescriptionsCopiesUtilisateursTest
