#pragma once
// What the HTTP server's base instanciator asks of the layers it cannot call
// directly: the web request layer (the manager of named requests of a
// base), the link's remote services (the proxies of the main server's
// services) and the local services (the product's services that run in this
// process). Each layer registers its factory in the extension registry under
// the interface's GUID when the program starts; without it, the
// instanciator skips that step. The interfaces sit in the domain layer, below
// both the HTTP server and the local services, which sit side by side: each
// includes them without including the other.
// Main thread only.
#include "foundation/Interface.h"

class IInterlocuteur;
class TBaseXi;
class TBaseXiVlm;
class TListeProxiesServicesInvocables;
class TNetBase;
class TObject;

class IFabriqueGestionnaireRequetesHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D16EEC83-6311-4A2E-B391-8485D40BFD9F}"_guid;
  // A new manager of the named requests of ABaseXi over the application's
  // published-files manager; the caller gives it to the base object.
  virtual TObject* CreerGestionnaireRequetesHttp(TBaseXi* ABaseXi) = 0;

 protected:
  ~IFabriqueGestionnaireRequetesHttp() = default;
};

class IFabriqueProxiesServeurHttp : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9CFE224B-124A-4505-9295-FFC20D4BC029}"_guid;
  // The proxies of the main server's services for a base, reached through
  // the interlocutor; the caller owns the list.
  virtual TListeProxiesServicesInvocables* CreerProxiesServicesDistants(IInterlocuteur* AInterlocuteur,
                                                                        TNetBase* ANetBase, TBaseXiVlm* ABaseXi) = 0;

 protected:
  ~IFabriqueProxiesServeurHttp() = default;
};

class IFabriqueServicesLocaux : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{FF44E010-047D-4E00-8C1E-51B6BA226A7B}"_guid;
  // The product's services that run in this process, for a base; the caller
  // owns the list.
  virtual TListeProxiesServicesInvocables* CreerProxiesServicesLocaux(TBaseXiVlm* ABaseXi, TNetBase* ANetBase) = 0;

 protected:
  ~IFabriqueServicesLocaux() = default;
};
