#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

#include "foundation/ExceptionResultat.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/TypesServices.h"

namespace {

const TDescriptionMethode cMethodesListesBasesClientes[] = {
    {u"IdentifiantListeBasesClientes", nullptr, 0, &TypeInfo_TGUID},
};

class TStubServiceListesBasesClientes final : public TStubService, public IServiceListesBasesClientes {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceListesBasesClientes* service = this;
    service->_AddRef();
    return service;
  }
  TGUID IdentifiantListeBasesClientes() override {
    TGUID resultat{};
    void* arguments[] = {&resultat};
    Appeler(0, arguments);
    return resultat;
  }
};

void DispatcherServiceListesBasesClientes(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
  IPtr<IServiceListesBasesClientes> service = InterfaceComme<IServiceListesBasesClientes>(AImplementation);
  if (ASlot != 0) LeverIndiceMethodeService(ASlot);
  ArgumentService<TGUID>(AArguments, 0) = service->IdentifiantListeBasesClientes();
}

}  // namespace

const TDescriptionService DescriptionServiceListesBasesClientes{
    u"IServiceListesBasesClientes", IServiceListesBasesClientes::IID, cMethodesListesBasesClientes, 1,
    &DispatcherServiceListesBasesClientes, [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubServiceListesBasesClientes(AAppel, AConteneur);
    }};

TServiceListesBasesClientes::TServiceListesBasesClientes(TListeProxiesServicesInvocables* AListeBasesClientes)
    : TObjetInterfacable(true), FListe(AListeBasesClientes) {}

bool TServiceListesBasesClientes::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceListesBasesClientes, IServiceListesBasesClientes>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TGUID TServiceListesBasesClientes::IdentifiantListeBasesClientes() { return FListe->IdentifiantReseau(); }

void TServiceListesBasesClientes::Enregistrer(TListeProxiesServicesInvocables* AListe,
                                              TListeProxiesServicesInvocables* AListeBasesClientes) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceListesBasesClientes));
  IPtr<TServiceListesBasesClientes> service(new TServiceListesBasesClientes(AListeBasesClientes));
  proxy->SetImplementation(service->CommeInterface());
  AListe->SetProxy(IServiceListesBasesClientes::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
}

namespace {

class TServiceJourFerieSimule : public TObjetInterfacable, public IServiceJourFerie {
 public:
  TServiceJourFerieSimule(std::function<void(const std::string&)> ASortie, std::shared_ptr<bool> ARefus)
      : TObjetInterfacable(true), FSortie(std::move(ASortie)), FRefus(std::move(ARefus)) {}
  void Supprimer(uint32_t ANumero) override { Appel("Supprimer " + std::to_string(ANumero)); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    std::string texte = "SupprimerTableau";
    for (uint32_t numero : ANumeros) texte += " " + std::to_string(numero);
    Appel(texte + " option=" + std::to_string(AOption));
    return nullptr;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceJourFerieSimule, IServiceJourFerie>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  void Appel(const std::string& ATexte) {
    if (*FRefus) throw EResultat(IPtr<IResultat>(new TResultatBaseDroitsInsuffisants()));
    if (FSortie) FSortie("SERVICE IServiceJourFerie." + ATexte);
  }
  std::function<void(const std::string&)> FSortie;
  std::shared_ptr<bool> FRefus;
};

}  // namespace

TServicesServeurSimule::TServicesServeurSimule(TListeProxiesServicesInvocables* AListePropre,
                                               std::function<void(const std::string&)> ASortie)
    : FListeBasesClientes(cGuidListeBasesClientesSimulee), FRefus(std::make_shared<bool>(false)) {
  TServiceGestionProxies::Enregistrer(AListePropre);
  TServiceListesBasesClientes::Enregistrer(AListePropre, &FListeBasesClientes);
  TServiceGestionProxies::Enregistrer(&FListeBasesClientes);
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceJourFerie));
  IPtr<TServiceJourFerieSimule> service(new TServiceJourFerieSimule(std::move(ASortie), FRefus));
  proxy->SetImplementation(service->CommeInterface());
  proxy->SetTypesClient(8 | 16);
  FListeBasesClientes.SetProxy(IServiceJourFerie::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
}

TServicesServeurSimule::~TServicesServeurSimule() { FListeBasesClientes.Vider(); }
