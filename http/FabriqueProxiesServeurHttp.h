#pragma once
// The link's factory of the main server's service proxies for the web
// server's published base: the list it makes fetches, through the main
// server's interlocutor, the proxies the server offers to school-base
// clients, then lets the local services of the published base take the
// place of the remote ones (TProxiesServicesDistantsServeurHttpVLM). The
// program registers it at start under IFabriqueProxiesServeurHttp; the
// base instanciator asks for it after each load. Main thread only.
#include "foundation/ObjetInterfacable.h"
#include "domain/FabriquesBaseServeurHttp.h"

class TFabriqueProxiesServeurHttp : public TObjetInterfacable, public IFabriqueProxiesServeurHttp {
 public:
  // Free-when-unreferenced.
  TFabriqueProxiesServeurHttp();
  // A failure of the fetch (no link, no client-base service on the main
  // server, a refused call) goes to the caller.
  TListeProxiesServicesInvocables* CreerProxiesServicesDistants(IInterlocuteur* AInterlocuteur, TNetBase* ANetBase,
                                                                TBaseXiVlm* ABaseXi) override;

  // Registers a factory in the extension registry, or removes it.
  static void Enregistrer();
  static void Retirer();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
