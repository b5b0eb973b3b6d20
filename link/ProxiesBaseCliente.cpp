#include "link/ProxiesBaseCliente.h"

#include "datacore/InterlocuteurOrdres.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TProxiesBaseCliente, TListeProxiesServicesInvocables, nullptr)
MK_DEFINIR_CLASSE(TProxiesServicesDistantsClientUTI, TProxiesBaseCliente, nullptr)
MK_DEFINIR_CLASSE(TProxiesServicesDistantsClientVLM, TProxiesBaseCliente, nullptr)
MK_DEFINIR_CLASSE(TProxiesServicesDistantsServeurHttpVLM, TProxiesServicesDistantsClientVLM, nullptr)

namespace {

// The identifier of the main server's list for client bases: the first
// method of its service, called through the proxy it sent (this side has no
// description of that interface).
TGUID ListeBasesClientes(IInterlocuteur* AInterlocuteur) {
  IPtr<IInterlocuteurOrdres> interlocuteur = InterfaceComme<IInterlocuteurOrdres>(AInterlocuteur);
  IPtr<IInterface> service = ServicesInvocables::Proxy(interlocuteur->ListeProxies(), cGuidServiceListeBasesClientes);
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(service.get());
  if (proxy == nullptr) throw Exception(u"Le service des listes de bases clientes n'est pas un proxy distant");
  TGUID identifiant{};
  void* arguments[] = {&identifiant};
  proxy->InvoquerDistant(3, arguments);
  return identifiant;
}

}  // namespace

TProxiesBaseCliente::TProxiesBaseCliente(IInterlocuteur* AInterlocuteur, int32_t ATypeDeClient, int32_t ATypeDeBase) {
  FInvocateur =
      NetInvocateurService::CreerInvocateur(AInterlocuteur, ListeBasesClientes(AInterlocuteur), ATypeDeClient);
  ServiceGestionProxies::RecupererProxies(this, FInvocateur.get());
  FInvocateur->SetAutorisationsSpeciales(ATypeDeBase == 1 || ATypeDeBase == 2 ? ATypeDeBase : 0);
}

TProxiesServicesDistantsClientUTI::TProxiesServicesDistantsClientUTI(IInterlocuteur* AInterlocuteur)
    : TProxiesBaseCliente(AInterlocuteur, 16, 2) {}

TProxiesServicesDistantsClientVLM::TProxiesServicesDistantsClientVLM(IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase,
                                                                     TNetBase* ANetBase)
    : TProxiesServicesDistantsClientVLM(AInterlocuteur, ABase, ANetBase, false) {}

TProxiesServicesDistantsClientVLM::TProxiesServicesDistantsClientVLM(IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase,
                                                                     TNetBase* ANetBase, bool AServeurHttp)
    : TProxiesBaseCliente(AInterlocuteur, 8, 1) {
  if (const IPtr<IFabriqueServicesLocauxClient> fabrique = GetExtensionTypee<IFabriqueServicesLocauxClient>())
    fabrique->EnregistrerServicesLocaux(this, AInterlocuteur, ABase, ANetBase, AServeurHttp);
}

TProxiesServicesDistantsServeurHttpVLM::TProxiesServicesDistantsServeurHttpVLM(IInterlocuteur* AInterlocuteur,
                                                                               TBaseXiVlm* ABase, TNetBase* ANetBase)
    : TProxiesServicesDistantsClientVLM(AInterlocuteur, ABase, ANetBase, true) {}
