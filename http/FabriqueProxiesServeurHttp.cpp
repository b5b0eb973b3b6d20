#include "http/FabriqueProxiesServeurHttp.h"

#include "foundation/DictionnaireExtensions.h"
#include "link/ProxiesBaseCliente.h"

TFabriqueProxiesServeurHttp::TFabriqueProxiesServeurHttp() : TObjetInterfacable(true) {}

TListeProxiesServicesInvocables* TFabriqueProxiesServeurHttp::CreerProxiesServicesDistants(
    IInterlocuteur* AInterlocuteur, TNetBase* ANetBase, TBaseXiVlm* ABaseXi) {
  return new TProxiesServicesDistantsServeurHttpVLM(AInterlocuteur, ABaseXi, ANetBase);
}

void TFabriqueProxiesServeurHttp::Enregistrer() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueProxiesServeurHttp::IID,
      IPtr<IInterface>(static_cast<IFabriqueProxiesServeurHttp*>(new TFabriqueProxiesServeurHttp())));
}

void TFabriqueProxiesServeurHttp::Retirer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProxiesServeurHttp::IID);
}

bool TFabriqueProxiesServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFabriqueProxiesServeurHttp, IFabriqueProxiesServeurHttp>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
