// The descriptions of the establishment documents' two interfaces against
// expectations written here by hand: GUIDs, getters, the methods in slot
// order with their parameters, the call mode 12 of the server's reading, the
// row numbers translated on the documents' and external files' tables (the
// file number a field of the link record); and calls through the getters and
// the generated stubs that reach an implementation through the dispatchers
// (a link record and a stream handed in, numbers and a stream handed out).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DocJointEtablissement.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsDocJointEtablissementTest {

const char* const cDocument = "ANumeroDocJointEtablissement: numero TXiDocJointEtablissement";

TEST(DescriptionsDocJointEtablissement, InterfacesEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceDocJointEtablissement", DescriptionServiceDocJointEtablissement,
       "{88485277-A4C9-4FD6-BBB4-6D61A391C49C}", 6},
      {"IServiceDocJointEtablissementServeur", DescriptionServiceDocJointEtablissementServeur,
       "{68644148-24D3-4918-AFC5-9287F2DDABC3}", 1},
  });
  VerifierMethodesEssai({
      {DescriptionServiceDocJointEtablissement,
       0,
       "Creer(const ALienExterne: TypeLienExterne; out ANumeroCree: Cardinal)",
       {"ALienExterne.NumeroFichierExterne: numero TXiFichierExterne", "ANumeroCree: numero TXiDocJointEtablissement"}},
      {DescriptionServiceDocJointEtablissement,
       1,
       "CreerPieceJointe(const AAdressePhysique: string; const ALibellePublie: string; const AStream: "
       "TFluxSerialisable; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiDocJointEtablissement"}},
      {DescriptionServiceDocJointEtablissement,
       2,
       "Modifier(ANumeroDocJointEtablissement: Cardinal; const AAdressePhysique: string; const AStream: "
       "TFluxSerialisable)",
       {cDocument}},
      {DescriptionServiceDocJointEtablissement,
       3,
       "ModifierLibellePublie(ANumeroDocJointEtablissement: Cardinal; const ALibellePublie: string)",
       {cDocument}},
      {DescriptionServiceDocJointEtablissement, 4, "Supprimer(ANumeroDocJointEtablissement: Cardinal)", {cDocument}},
      {DescriptionServiceDocJointEtablissement,
       5,
       "SupprimerTableau(const ATableau: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableau.Elements: numero TXiDocJointEtablissement"}},
      {DescriptionServiceDocJointEtablissementServeur,
       0,
       "RecupererSurLeClient(ANumeroDocJointEtablissement: Cardinal; out AStream: TFluxSerialisable): IResultat "
       "options 12",
       {cDocument}},
  });
}

class TDocsEssai final : public TObjetInterfacable,
                         public IServiceDocJointEtablissement,
                         public IServiceDocJointEtablissementServeur {
 public:
  TDocsEssai() : TObjetInterfacable(false) {}
  void Creer(const TypeLienExterne& ALienExterne, uint32_t& ANumeroCree) override {
    Recu = "Creer " + std::to_string(ALienExterne.NatureDocument) + " " + VersUtf8(ALienExterne.LibellePublie) + " " +
           VersUtf8(ALienExterne.AdressePhysique) + " " + std::to_string(ALienExterne.NumeroFichierExterne);
    ANumeroCree = 11;
  }
  void CreerPieceJointe(const Chaine& AAdressePhysique, const Chaine& ALibellePublie, TFluxSerialisable* AStream,
                        uint32_t& ANumeroCree) override {
    const std::vector<uint8_t> octets = AStream != nullptr ? AStream->Octets() : std::vector<uint8_t>{};
    Recu = "CreerPieceJointe [" + VersUtf8(AAdressePhysique) + "] " + VersUtf8(ALibellePublie) + " " +
           std::string(octets.begin(), octets.end());
    ANumeroCree = 12;
  }
  IPtr<IResultat> RecupererSurLeClient(uint32_t ANumeroDocJointEtablissement, TFluxSerialisable*& AStream) override {
    Recu = "RecupererSurLeClient " + std::to_string(ANumeroDocJointEtablissement);
    AStream = new TFluxSerialisable();
    AStream->Write("PDF", 3);
    return nullptr;
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDocsEssai, IServiceDocJointEtablissement, IServiceDocJointEtablissementServeur>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The getters refuse a list without the service, with its GUID in braces,
// and give the object a list holds.
TEST(DescriptionsDocJointEtablissement, Getters) {
  VerifierGetterEssai<IServiceDocJointEtablissement, &ServiceTrv_DocJointEtablissement::ServiceDocJointEtablissement>(
      DescriptionServiceDocJointEtablissement, "{88485277-A4C9-4FD6-BBB4-6D61A391C49C}");
  VerifierGetterEssai<IServiceDocJointEtablissementServeur,
                      &ServiceTrv_DocJointEtablissement::ServiceDocJointEtablissementServeur>(
      DescriptionServiceDocJointEtablissementServeur, "{68644148-24D3-4918-AFC5-9287F2DDABC3}");
}

TEST(DescriptionsDocJointEtablissement, AppelsParLeStubEtLeDispatcher) {
  TDocsEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceDocJointEtablissement, implementation.CommeInterface());
  TAppelServiceEssai appelServeur(DescriptionServiceDocJointEtablissementServeur, implementation.CommeInterface());
  TListeProxiesServicesInvocables liste;
  IPtr<IServiceDocJointEtablissement> service;
  IPtr<IServiceDocJointEtablissementServeur> serveur;
  liste.SetProxy(IServiceDocJointEtablissement::IID, appel.Service<IServiceDocJointEtablissement>().get());
  liste.SetProxy(IServiceDocJointEtablissementServeur::IID,
                 appelServeur.Service<IServiceDocJointEtablissementServeur>().get());
  {
    ServiceTrv_DocJointEtablissement::ServiceDocJointEtablissement(&liste, service);
    uint32_t numero = 0;
    service->Creer(TypeLienExterne{DJ_URL, u"Site", u"https://exemple.fr", 0}, numero);
    EXPECT_EQ(implementation.Recu, "Creer 0 Site https://exemple.fr 0");
    EXPECT_EQ(numero, 11u);
    TFluxSerialisable flux;
    flux.Write("%PDF", 4);
    flux.SetPosition(0);
    service->CreerPieceJointe(Chaine(), u"plan.pdf", &flux, numero);
    EXPECT_EQ(implementation.Recu, "CreerPieceJointe [] plan.pdf %PDF");
    EXPECT_EQ(numero, 12u);
    // Not given by this implementation: the abstract-operation error.
    EXPECT_THROW(service->Supprimer(3), Exception);

    ServiceTrv_DocJointEtablissement::ServiceDocJointEtablissementServeur(&liste, serveur);
    TFluxSerialisable* lu = nullptr;
    EXPECT_EQ(serveur->RecupererSurLeClient(7, lu), nullptr);
    std::unique_ptr<TFluxSerialisable> garde(lu);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Octets(), (std::vector<uint8_t>{'P', 'D', 'F'}));
    EXPECT_EQ(implementation.Recu, "RecupererSurLeClient 7");
  }
  service = nullptr;
  serveur = nullptr;
  liste.Vider();
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{0, 1, 4}));
  EXPECT_EQ(appelServeur.Slots, (std::vector<int32_t>{0}));
}

}  // namespace DescriptionsDocJointEtablissementTest
