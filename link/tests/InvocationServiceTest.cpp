// Remote calls: the request and reply forms of the invocation order (bytes
// written by hand), the refusal of a byte array longer than its bytes, the
// refused send raised by the invoker, and the whole way of a call between
// two interlocutors of this process (a communication component that hands
// each order's bytes to the other side and its reply back): fetching the
// peer's proxies by client kind, calling through them, an unknown service,
// the options of a method, the connection identifier.
#include "link/InvocationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ComportementCS.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/Interlocuteur.h"
#include "link/ProxiesBaseCliente.h"
#include "link/ProxyServiceInvocable.h"
#include "link/tests/AidesReseau.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

namespace InvocationServiceTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;

std::string HexaInvocation(const std::string& AHexa) { return Hexa(DepuisHexa(AHexa)); }

// ---- a service of the other side: Supprimer (options 12) and Ajouter

class IServiceEssaiInvocation : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7A6B5C4D-3E2F-4A1B-9C8D-7E6F5A4B3C2D}"_guid;
  virtual void Supprimer(uint32_t ANumero) = 0;
  virtual int32_t Ajouter(int32_t AValeur) = 0;

 protected:
  ~IServiceEssaiInvocation() = default;
};

const TDescriptionParametre cParametresSupprimerInvocation[] = {{u"ANumero", &TypeInfo_Cardinal}};
const TDescriptionParametre cParametresAjouterInvocation[] = {{u"AValeur", &TypeInfo_Integer}};
const TDescriptionMethode cMethodesEssaiInvocation[] = {
    {u"Supprimer", cParametresSupprimerInvocation, 1, nullptr, 12},
    {u"Ajouter", cParametresAjouterInvocation, 1, &TypeInfo_Integer}};

class TStubEssaiInvocation final : public TStubService, public IServiceEssaiInvocation {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceEssaiInvocation* service = this;
    service->_AddRef();
    return service;
  }
  void Supprimer(uint32_t ANumero) override {
    void* arguments[] = {&ANumero};
    Appeler(0, arguments);
  }
  int32_t Ajouter(int32_t AValeur) override {
    int32_t resultat = 0;
    void* arguments[] = {&resultat, &AValeur};
    Appeler(1, arguments);
    return resultat;
  }
};

void DispatcherEssaiInvocation(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
  IPtr<IServiceEssaiInvocation> service = InterfaceComme<IServiceEssaiInvocation>(AImplementation);
  if (ASlot == 0) service->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
  if (ASlot == 1)
    ArgumentService<int32_t>(AArguments, 0) = service->Ajouter(ArgumentService<int32_t>(AArguments, 1));
}

const TDescriptionService cDescriptionEssaiInvocation{
    u"IServiceEssaiInvocation", IServiceEssaiInvocation::IID, cMethodesEssaiInvocation, 2,
    &DispatcherEssaiInvocation, [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubEssaiInvocation(AAppel, AConteneur);
    }};

class TServiceEssaiInvocation : public TObjetInterfacable, public IServiceEssaiInvocation {
 public:
  TServiceEssaiInvocation() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumero) override { Supprimes.push_back(ANumero); }
  int32_t Ajouter(int32_t AValeur) override { return AValeur + 1; }
  std::vector<uint32_t> Supprimes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEssaiInvocation, IServiceEssaiInvocation>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// ---- two interlocutors of this process

// The receiving side's interlocutor, with its own list.
class TInterlocuteurAvecListe : public TInterlocuteurClientUnique {
 public:
  TInterlocuteurAvecListe(ICommuniquantReseau* ACommuniquant)
      : TInterlocuteurClientUnique(1, ACommuniquant, 1, 0) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    FContexteSerialisation = IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisation()));
  }
};

// Hands each synchronous order to the other side as bytes, runs it there
// (its sender's connection 33) and reads its reply back into the order.
class TCommuniquantBoucle : public TObjetInterfacable, public ICommuniquantReseau {
 public:
  TCommuniquantBoucle() : TObjetInterfacable(true) {}
  void EnvoyerOrdreReseauSynchrone(uint8_t, const TypeInfosEchange&, TOrdreReseau* AOrdre,
                                   int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override {
    Autorisations.push_back(AAutorisationsSpeciales);
    const std::vector<uint8_t> requete = FormesOrdre::Ecrire(AOrdre, TFSModeRequete::Classe());
    Requetes.push_back(Hexa(requete));
    IPtr<IInterface> objet;
    FormesOrdre::Lire(requete.data(), static_cast<uint32_t>(requete.size()), TFSModeRequete::Classe(),
                      Serveur.get(), objet);
    auto* recu = dynamic_cast<TOrdreReseau*>(objet.get());
    ASSERT_NE(recu, nullptr);
    recu->SetInterlocuteur(Serveur.get());
    recu->SetConnexionEmetteur(33);
    IPtr<IResultat> resultat;
    try {
      recu->TraiterLocalement(resultat);
    } catch (...) {
      AbandonnerObjetLu(objet);
      throw;
    }
    const std::vector<uint8_t> reponse = FormesOrdre::Ecrire(recu, TFSModeReponse::Classe());
    AbandonnerObjetLu(objet);
    TBytesStream flux(reponse);
    TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
    formatter.SetContexte(FormesOrdre::Contexte(AOrdre->GetInterlocuteur().get()).get());
    Chaine classe;
    ExigerLecture(formatter.ReadString(classe));
    AOrdre->Deserialiser(&formatter, TFSModeReponse::Classe());
    AResultat = AOrdre->GetResultatTraiter();
  }
  void EnvoyerOrdreReseauAsynchrone(uint8_t, const TypeInfosEchange&, TOrdreReseau*, int32_t,
                                    IPtr<IResultat>&) override {}
  bool UdpActif() override { return false; }
  bool TcpActif() override { return Tcp; }
  bool ModeExclusifClient() override { return false; }

  bool Tcp = true;
  IPtr<IInterlocuteurOrdres> Serveur;
  std::vector<int32_t> Autorisations;
  std::vector<std::string> Requetes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCommuniquantBoucle, ICommuniquantReseau>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class InvocationService : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerInvocationServices();
    DeclarerDescriptionService(cDescriptionEssaiInvocation);
    FServeur = IPtr<TInterlocuteurAvecListe>(new TInterlocuteurAvecListe(nullptr));
    FCommuniquant->Serveur = IPtr<IInterlocuteurOrdres>(static_cast<IInterlocuteurOrdres*>(FServeur.get()));
    FClient = IPtr<TInterlocuteurAvecListe>(new TInterlocuteurAvecListe(FCommuniquant.get()));
    FService = new TServiceEssaiInvocation();
    TListeProxiesServicesInvocables& liste = *FServeur->ListeProxies();
    TServiceGestionProxies::Enregistrer(&liste);
    IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(cDescriptionEssaiInvocation));
    proxy->SetImplementation(FService->CommeInterface());
    proxy->SetTypesClient(8);
    liste.SetProxy(IServiceEssaiInvocation::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
    IPtr<TProxyServiceLocal> local(new TProxyServiceLocal());
    local->SetService(cGuidLocal);
    local->SetTypesClient(static_cast<int32_t>(0x80000000));
    liste.SetProxy(cGuidLocal, static_cast<IProxyServiceInvocable*>(local.get()));
  }

  static constexpr TGUID cGuidLocal = "{6E5D4C3B-2A19-4807-9F6E-5D4C3B2A1908}"_guid;
  IPtr<TCommuniquantBoucle> FCommuniquant{new TCommuniquantBoucle()};
  IPtr<TInterlocuteurAvecListe> FServeur;
  IPtr<TInterlocuteurAvecListe> FClient;
  TServiceEssaiInvocation* FService = nullptr;
};

TEST_F(InvocationService, RequeteEtReponseEnOctets) {
  TOrdreInvocationService ordre(false);
  ordre.SetReponseAttendue(true);
  ordre.FListeDistante = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;
  ordre.FService = IServiceGestionProxies::IID;
  ordre.FPositionMethode = 3;
  const std::string entete =
      "17000000 544F52445245494E564F434154494F4E53455256494345"  // "TORDREINVOCATIONSERVICE"
      "01"                                                       // a reply is awaited
      "33221100 5544 7766 8899AABBCCDDEEFF"                      // the remote list
      "1320C00E A4FA 1649 BCD2556B43D6F34E"                      // {0EC02013-FAA4-4916-BCD2-556B43D6F34E}
      "03000000";                                                // position 3
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&ordre, TFSModeRequete::Classe())),
            HexaInvocation(entete + "00000000 00000000"));
  ordre.FParametres = {0x08, 0, 0, 0};
  ordre.FDonneesAnnexes = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&ordre, TFSModeRequete::Classe())),
            HexaInvocation(entete + "04000000 08000000 0A000000 53494D554C4154494F4E"));
  ordre.FResultat = {0xAA, 0xBB};
  EXPECT_EQ(Hexa(FormesOrdre::Ecrire(&ordre, TFSModeReponse::Classe())),
            HexaInvocation("17000000 544F52445245494E564F434154494F4E53455256494345"
                           // ResultatTraiter, nil
                           "00 0F000000 526573756C74617454726169746572 00 00000000 03000000 4E494C"
                           "02000000 AABB"));

  // Read back: the same fields; an array longer than what is left is
  // refused.
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&ordre, TFSModeRequete::Classe());
  IPtr<IInterface> objet;
  FormesOrdre::Lire(octets.data(), static_cast<uint32_t>(octets.size()), TFSModeRequete::Classe(), nullptr, objet);
  auto* lu = dynamic_cast<TOrdreInvocationService*>(objet.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->FListeDistante, ordre.FListeDistante);
  EXPECT_EQ(lu->FService, ordre.FService);
  EXPECT_EQ(lu->FPositionMethode, 3);
  EXPECT_EQ(lu->FParametres, ordre.FParametres);
  EXPECT_EQ(lu->FDonneesAnnexes, ordre.FDonneesAnnexes);
  AbandonnerObjetLu(objet);
  const std::vector<uint8_t> tronque = DepuisHexa(entete + "00010000 0800");
  EXPECT_THROW(FormesOrdre::Lire(tronque.data(), static_cast<uint32_t>(tronque.size()), TFSModeRequete::Classe(),
                                 nullptr, objet),
               EReadError);
}

TEST_F(InvocationService, ProxiesRecuperesSelonLeTypeDeClientPuisAppeles) {
  TListeProxiesServicesInvocables liste;
  IPtr<IInvocateurService> invocateur = NetInvocateurService::CreerInvocateurListeParDefaut(FClient.get(), 8);
  invocateur->SetAutorisationsSpeciales(1);
  ServiceGestionProxies::RecupererProxies(&liste, invocateur.get());
  // The essai service (mask 8) and the proxy service (all kinds); the
  // local-only one stays.
  EXPECT_TRUE(liste.ProxyRecense(IServiceEssaiInvocation::IID));
  EXPECT_TRUE(liste.ProxyRecense(IServiceGestionProxies::IID));
  EXPECT_FALSE(liste.ProxyRecense(cGuidLocal));
  EXPECT_EQ(liste.Count(), 2);
  // Fetched twice: each GUID once.
  ServiceGestionProxies::RecupererProxies(&liste, invocateur.get());
  EXPECT_EQ(liste.Count(), 2);

  IPtr<IServiceEssaiInvocation> service = ServicesInvocables::Service<IServiceEssaiInvocation>(&liste);
  FCommuniquant->Autorisations.clear();
  service->Supprimer(9);
  EXPECT_EQ(service->Ajouter(41), 42);
  EXPECT_EQ(FService->Supprimes, (std::vector<uint32_t>{9}));
  // The invoker's authorisations OR the method's options.
  EXPECT_EQ(FCommuniquant->Autorisations, (std::vector<int32_t>{13, 1}));

  // A service the other side no longer has.
  FServeur->ListeProxies()->SetProxy(IServiceEssaiInvocation::IID, nullptr);
  try {
    service->Supprimer(10);
    ADD_FAILURE() << "refus attendu";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {7A6B5C4D-3E2F-4A1B-9C8D-7E6F5A4B3C2D}");
  }
}

TEST_F(InvocationService, TousLesTypesSaufLocauxPourLaListePropre) {
  TListeProxiesServicesInvocables liste;
  IPtr<IInvocateurService> invocateur =
      NetInvocateurService::CreerInvocateurListeParDefaut(FClient.get(), 0x7FFFFFFF);
  ServiceGestionProxies::RecupererProxies(&liste, invocateur.get());
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_FALSE(liste.ProxyRecense(cGuidLocal));
}

TEST_F(InvocationService, EnvoiRefuseLeveSonErreur) {
  TListeProxiesServicesInvocables liste;
  IPtr<IInvocateurService> invocateur = NetInvocateurService::CreerInvocateurListeParDefaut(FClient.get(), 8);
  ServiceGestionProxies::RecupererProxies(&liste, invocateur.get());
  IPtr<IServiceEssaiInvocation> service = ServicesInvocables::Service<IServiceEssaiInvocation>(&liste);
  FCommuniquant->Tcp = false;
  // A method without reply values never "succeeds" on a closed link.
  try {
    service->Supprimer(9);
    ADD_FAILURE() << "refus attendu";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tentative d'envoi sur connexion close");
  }
  EXPECT_TRUE(FService->Supprimes.empty());
}

TEST_F(InvocationService, IdentifiantDeConnexion) {
  EXPECT_EQ(OrdreIdentifiantConnexion::DemanderIdentifiantConnexion(FClient.get()), 33u);
  // The request carries no parameter: the class name and the reply byte.
  EXPECT_EQ(FCommuniquant->Requetes.back(),
            HexaInvocation("1A000000 544F524452454944454E54494649414E54434F4E4E4558494F4E 01"));
  FCommuniquant->Tcp = false;
  EXPECT_EQ(OrdreIdentifiantConnexion::DemanderIdentifiantConnexion(FClient.get()), 0u);
}

// The local services of a school client list: one stand-in of the essai
// service.
class TFabriqueLocauxEssai : public TObjetInterfacable, public IFabriqueServicesLocauxClient {
 public:
  TFabriqueLocauxEssai() : TObjetInterfacable(true) {}
  void EnregistrerServicesLocaux(TListeProxiesServicesInvocables* AListe, IInterlocuteur*, TBaseXiVlm*, TNetBase*,
                                 bool AServeurHttp) override {
    ServeurHttp = AServeurHttp;
    IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(cDescriptionEssaiInvocation));
    proxy->SetImplementation(Local->CommeInterface());
    AListe->SetProxy(IServiceEssaiInvocation::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
  }
  IPtr<TServiceEssaiInvocation> Local{new TServiceEssaiInvocation()};
  bool ServeurHttp = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFabriqueLocauxEssai, IFabriqueServicesLocauxClient>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST_F(InvocationService, ListesDesBasesClientes) {
  // The server's list for client bases, named by a service of its own list:
  // the essai service for school clients, another one for users-base ones.
  const TGUID guidUtilisateurs = "{5F4E3D2C-1B0A-4988-8776-655443322110}"_guid;
  TListeProxiesServicesInvocables clientes;
  FServeur->AjouterListeProxies(&clientes);
  TServiceGestionProxies::Enregistrer(&clientes);
  TServiceListesBasesClientes::Enregistrer(FServeur->ListeProxies(), &clientes);
  IPtr<TProxyAutoServiceInvocable> essai(new TProxyAutoServiceInvocable(cDescriptionEssaiInvocation));
  essai->SetImplementation(FService->CommeInterface());
  essai->SetTypesClient(8);
  clientes.SetProxy(IServiceEssaiInvocation::IID, static_cast<IProxyServiceInvocable*>(essai.get()));
  IPtr<TProxyServiceLocal> utilisateurs(new TProxyServiceLocal());
  utilisateurs->SetService(guidUtilisateurs);
  utilisateurs->SetTypesClient(16);
  clientes.SetProxy(guidUtilisateurs, static_cast<IProxyServiceInvocable*>(utilisateurs.get()));
  // The client's own list, as the server offers it to every kind of client.
  ServiceGestionProxies::RecupererProxies(
      FClient->ListeProxies(), NetInvocateurService::CreerInvocateurListeParDefaut(FClient.get(), 0x7FFFFFFF).get());
  ASSERT_TRUE(FClient->ListeProxies()->ProxyRecense(cGuidServiceListeBasesClientes));

  {
    TProxiesServicesDistantsClientUTI uti(FClient.get());
    EXPECT_EQ(uti.Invocateur()->GetAutorisationsSpeciales(), 2);
    EXPECT_TRUE(uti.ProxyRecense(guidUtilisateurs));
    EXPECT_FALSE(uti.ProxyRecense(IServiceEssaiInvocation::IID));
  }
  {
    TProxiesServicesDistantsClientVLM vlm(FClient.get(), nullptr, nullptr);
    EXPECT_EQ(vlm.Invocateur()->GetAutorisationsSpeciales(), 1);
    EXPECT_FALSE(vlm.ProxyRecense(guidUtilisateurs));
    vlm.GetProxy<IServiceEssaiInvocation>()->Supprimer(4);
    EXPECT_EQ(FService->Supprimes, (std::vector<uint32_t>{4}));
  }
  // The local services take the place of the remote ones.
  IPtr<TFabriqueLocauxEssai> fabrique(new TFabriqueLocauxEssai());
  TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueServicesLocauxClient::IID,
                                                     IPtr<IInterface>(fabrique->CommeInterface()));
  {
    TProxiesServicesDistantsServeurHttpVLM http(FClient.get(), nullptr, nullptr);
    EXPECT_TRUE(fabrique->ServeurHttp);
    http.GetProxy<IServiceEssaiInvocation>()->Supprimer(5);
    EXPECT_EQ(fabrique->Local->Supprimes, (std::vector<uint32_t>{5}));
    EXPECT_EQ(FService->Supprimes, (std::vector<uint32_t>{4}));
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueServicesLocauxClient::IID);
  FServeur->RetirerListeProxies(&clientes);
  // Its proxies' invoker holds the interlocutor: the list goes at the end of
  // the connection, as the interlocutor lets it go on a disconnection.
  FClient->ListeProxies()->Vider();
}

}  // namespace InvocationServiceTest
