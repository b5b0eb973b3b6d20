// The registration forms of the services, a table of cases: a plain
// registration replaces what the list held, a yielding one keeps it, a
// local-only one refuses remote calls while the local getter gives the
// object; the common class of a shared table's service created alone
// registers its common interface for every kind of client, its school
// subclass only its own interface with mask 10 (the common methods reached
// through it are the common class's); the announcement to kind 2 leaves
// out the mask-8 and local-only proxies; a GUID without registration names
// itself in braces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_LettreType.h"
#include "services/interfaces/ServiceCP_MailType.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MailType.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"

namespace FormesEnregistrementTest {

using namespace ResultatsServicesEssai;

// ---- services of these tests

// The common class of the mail templates: its label change, the rest left
// to the interface's defaults.
class TServiceMailTypeCPEssai : public TServiceCP, public virtual IServiceMailTypeCP {
 public:
  using TServiceCP::TServiceCP;
  void EnregistrerProxies() override { EnregistrerAuto(DescriptionServiceMailTypeCP, cMasqueTousClients); }
  IPtr<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const Chaine& ALibelle) override {
    Recus.push_back(std::to_string(ANumeroMailType) + ":" + VersUtf8(ALibelle));
    return IPtr<IResultat>();
  }
  std::vector<std::string> Recus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMailTypeCPEssai, IServiceMailTypeCP>(this, AIID, AObj) ||
           TServiceCP::ChercherInterface(AIID, AObj);
  }
};

// Its school subclass, the only one a registry creates: its own interface
// instead of the common one.
class TServiceMailTypeEssai final : public TServiceMailTypeCPEssai, public IServiceMailType {
 public:
  using TServiceMailTypeCPEssai::TServiceMailTypeCPEssai;
  void EnregistrerProxies() override { EnregistrerAuto(DescriptionServiceMailType, cMasqueClientsTrvEtVlm); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMailTypeEssai, IServiceMailType>(this, AIID, AObj) ||
           TServiceMailTypeCPEssai::ChercherInterface(AIID, AObj);
  }
};

enum class Forme : uint8_t { Remplace, Cede, Local };

// A service registering one interface under one form and mask; it offers
// no interface itself (the cases look at the proxies only).
class TServiceFormeEssai final : public TServiceCP {
 public:
  TServiceFormeEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, const TDescriptionService& ADescription,
                     Forme AForme, int32_t AMasque)
      : TServiceCP(AListe, ABase), FDescription(ADescription), FForme(AForme), FMasque(AMasque) {}
  void EnregistrerProxies() override {
    switch (FForme) {
      case Forme::Remplace: EnregistrerAuto(FDescription, FMasque); return;
      case Forme::Cede: EnregistrerSiAbsent(FDescription, FMasque); return;
      case Forme::Local: EnregistrerLocal(FDescription.Guid); return;
    }
  }

 private:
  const TDescriptionService& FDescription;
  Forme FForme;
  int32_t FMasque;
};

// ---- observations

// The proxy registered under the GUID: its mask, and whether its
// implementation is AObjet ("objet"), another object ("autre") or none.
std::string Etat(TListeProxiesServicesInvocables* AListe, const TGUID& AGuid, IInterface* AObjet) {
  if (!AListe->ProxyRecense(AGuid)) return "absent";
  const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(AListe->Proxy(AGuid).get());
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  const char* qui = !implementation ? "aucun" : implementation.get() == AObjet ? "objet" : "autre";
  return std::to_string(proxy->GetTypesClient()) + " " + qui;
}

// An earlier proxy, as the main server's list holds one (a remote proxy has
// no implementation).
IPtr<TProxyServiceInvocable> ProxyAnterieur(TListeProxiesServicesInvocables* AListe, const TGUID& AGuid) {
  IPtr<TProxyServiceInvocable> anterieur(new TProxyServiceInvocable());
  AListe->SetProxy(AGuid, static_cast<IProxyServiceInvocable*>(anterieur.get()));
  return anterieur;
}

struct TCasEnregistrement {
  const char* Nom;
  // Sets the list up and answers what the case looks at.
  std::function<std::vector<std::string>(TBaseServicesEssai&)> Observer;
  std::vector<std::string> Attendu;
};

const std::vector<TCasEnregistrement>& CasEnregistrement() {
  static const std::vector<TCasEnregistrement> cas = {
      {"une inscription ordinaire remplace la première",
       [](TBaseServicesEssai& B) {
         const auto anterieur = ProxyAnterieur(B.Liste(), IServiceMailType::IID);
         auto* service = CreerService<TServiceMailTypeEssai>(B.Liste(), &B.Base());
         IPtr<IServiceMailType> trouve;
         ServiceTrv_MailType::ServiceMailType(B.Liste(), trouve);
         return std::vector<std::string>{Etat(B.Liste(), IServiceMailType::IID, service->CommeInterface()),
                                         trouve.get() == static_cast<IServiceMailType*>(service) ? "getter" : "?"};
       },
       {"10 objet", "getter"}},
      {"une inscription cédante garde le proxy du serveur",
       [](TBaseServicesEssai& B) {
         const auto anterieur = ProxyAnterieur(B.Liste(), IServiceLettreEnvoyee::IID);
         const int32_t vivants = TServiceLocal::NombreServicesVivants();
         // Registered nowhere, the service is gone once made.
         CreerService<TServiceFormeEssai>(B.Liste(), &B.Base(), DescriptionServiceLettreEnvoyee, Forme::Cede,
                                          cMasqueClientsTrvEtVlm);
         IPtr<IProxyServiceInvocable> garde =
             Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceLettreEnvoyee::IID).get());
         return std::vector<std::string>{
             Etat(B.Liste(), IServiceLettreEnvoyee::IID, nullptr),
             garde.get() == static_cast<IProxyServiceInvocable*>(anterieur.get()) ? "le même" : "un autre",
             std::to_string(TServiceLocal::NombreServicesVivants() - vivants)};
       },
       {"-1 aucun", "le même", "0"}},
      {"une inscription cédante sur une liste vide s'inscrit",
       [](TBaseServicesEssai& B) {
         auto* service = CreerService<TServiceFormeEssai>(B.Liste(), &B.Base(), DescriptionServiceLettreEnvoyee,
                                                          Forme::Cede, cMasqueClientsTrvEtVlm);
         return std::vector<std::string>{Etat(B.Liste(), IServiceLettreEnvoyee::IID, service->CommeInterface())};
       },
       {"10 objet"}},
      {"un proxy local refuse l'appel distant, le getter local donne l'objet",
       [](TBaseServicesEssai& B) {
         auto* service = CreerService<TServiceFormeEssai>(B.Liste(), &B.Base(), DescriptionServiceLettreEnvoyeeLocal,
                                                          Forme::Local, 0);
         const IPtr<IProxyServiceInvocable> proxy =
             Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceLettreEnvoyeeLocal::IID).get());
         TypeOctetsService reponse;
         const Chaine message = MessageDe([&] { proxy->Invoquer(3, nullptr, {}, reponse); });
         return std::vector<std::string>{
             Etat(B.Liste(), IServiceLettreEnvoyeeLocal::IID, service->CommeInterface()), VersUtf8(message),
             B.Liste()->GetProxy(IServiceLettreEnvoyeeLocal::IID).get() == service->CommeInterface() ? "objet" : "?",
             reponse.empty() ? "sans réponse" : "réponse"};
       },
       {"-2147483648 objet", "L'invocation à distance n'est pas autorisée pour ce type de service", "objet",
        "sans réponse"}},
      {"la classe commune créée seule inscrit son interface pour tous",
       [](TBaseServicesEssai& B) {
         auto* service = CreerService<TServiceMailTypeCPEssai>(B.Liste(), &B.Base());
         return std::vector<std::string>{Etat(B.Liste(), IServiceMailTypeCP::IID, service->CommeInterface()),
                                         Etat(B.Liste(), IServiceMailType::IID, service->CommeInterface())};
       },
       {"-1 objet", "absent"}},
      {"la sous-classe inscrit la sienne avec 10, ses méthodes communes étant celles de la classe commune",
       [](TBaseServicesEssai& B) {
         auto* service = CreerService<TServiceMailTypeEssai>(B.Liste(), &B.Base());
         const IPtr<IServiceMailType> mails = ServicesInvocables::Service<IServiceMailType>(B.Liste());
         mails->ModifierLibelle(4, u"Rappel");
         const IPtr<IServiceMailTypeCP> commun = Supports<IServiceMailTypeCP>(mails.get());
         commun->ModifierLibelle(5, u"Relance");
         return std::vector<std::string>{Etat(B.Liste(), IServiceMailType::IID, service->CommeInterface()),
                                         Etat(B.Liste(), IServiceMailTypeCP::IID, service->CommeInterface()),
                                         service->Recus.at(0), service->Recus.at(1),
                                         VersUtf8(MessageDe([&] { mails->Supprimer(4); }))};
       },
       {"10 objet", "absent", "4:Rappel", "5:Relance", "Erreur abstraite"}},
      {"l'annonce au genre 2 laisse les masques 8 et local",
       [](TBaseServicesEssai& B) {
         CreerService<TServiceFormeEssai>(B.Liste(), &B.Base(), DescriptionServiceMailTypeCP, Forme::Remplace,
                                          cMasqueTousClients);
         CreerService<TServiceFormeEssai>(B.Liste(), &B.Base(), DescriptionServiceLettreTypeCP, Forme::Remplace,
                                          cMasqueClientsVlm);
         CreerService<TServiceFormeEssai>(B.Liste(), &B.Base(), DescriptionServiceLettreEnvoyee, Forme::Remplace,
                                          cMasqueClientsTrvEtVlm);
         CreerService<TServiceFormeEssai>(B.Liste(), &B.Base(), DescriptionServiceLettreEnvoyeeLocal, Forme::Local, 0);
         std::vector<std::string> masques;
         for (const int32_t genre : {2, 8}) {
           std::string texte = std::to_string(genre) + ":";
           for (const IPtr<IProxyServiceInvocable>& proxy : B.Liste()->TableauProxies(genre))
             texte += " " + std::to_string(proxy->GetTypesClient());
           masques.push_back(texte);
         }
         return masques;
       },
       {"2: -1 10", "8: -1 8 10"}},
      {"un GUID sans inscription se nomme entre accolades",
       [](TBaseServicesEssai& B) {
         return std::vector<std::string>{VersUtf8(MessageDe([&] {
           IPtr<IServiceMailType> service;
           ServiceTrv_MailType::ServiceMailType(B.Liste(), service);
         }))};
       },
       {"Service non recensé {8D06BF61-2985-4B3F-BE7E-335993A67557}"}},
  };
  return cas;
}

TEST(FormesEnregistrement, TableDesCas) {
  DeclarerServicesInterfaces();
  const int32_t vivants = TServiceLocal::NombreServicesVivants();
  for (const TCasEnregistrement& c : CasEnregistrement()) {
    {
      TBaseServicesEssai b;
      EXPECT_EQ(c.Observer(b), c.Attendu) << c.Nom;
    }
    // The list emptied, its services are gone.
    EXPECT_EQ(TServiceLocal::NombreServicesVivants(), vivants) << c.Nom;
  }
}

}  // namespace FormesEnregistrementTest
