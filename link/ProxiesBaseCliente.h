#pragma once
// The proxy lists of the bases whose services run on the main server: at
// creation each asks the main server's own list for the identifier of its
// list for client bases (the first method of the service
// {988F0D37-21DE-4D17-BADE-3E2A30EE991B}, known only through the proxy the
// server sends), fetches the proxies that list offers to its kind of client,
// then sets the invoker's special authorisations from the kind of base.
//
// | class                                   | kind of base | kind of client |
// | TProxiesServicesDistantsClientUTI       | 2 (users)    | 16             |
// | TProxiesServicesDistantsClientVLM       | 1 (school)   | 8              |
// | TProxiesServicesDistantsServeurHttpVLM  | 1 (school)   | 8              |
//
// The school lists then let the local services take the place of the remote
// ones: the services layer's factory (IFabriqueServicesLocauxClient, in the
// extension registry) creates them in this list, in its order. The failures
// of the fetch go to the creator. Main thread only.
#include <cstdint>

#include "datacore/ListeProxiesServicesInvocables.h"

class IInterlocuteur;
class TBaseXiVlm;
class TNetBase;

// The GUID of the main server's service whose first method gives the
// identifier of its list for client bases.
inline constexpr TGUID cGuidServiceListeBasesClientes = "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}"_guid;

class TProxiesBaseCliente : public TListeProxiesServicesInvocables {
  MK_CLASSE(TProxiesBaseCliente);

 public:
  // ATypeDeBase: 1 school base, 2 users base, any other none.
  TProxiesBaseCliente(IInterlocuteur* AInterlocuteur, int32_t ATypeDeClient, int32_t ATypeDeBase);

  const IPtr<IInvocateurService>& Invocateur() const { return FInvocateur; }

 private:
  IPtr<IInvocateurService> FInvocateur;
};

class TProxiesServicesDistantsClientUTI : public TProxiesBaseCliente {
  MK_CLASSE(TProxiesServicesDistantsClientUTI);

 public:
  explicit TProxiesServicesDistantsClientUTI(IInterlocuteur* AInterlocuteur);
};

// The local services of a school client list.
class IFabriqueServicesLocauxClient : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3C9E71A2-5D04-4B8F-A6E3-1F72C0D94B58}"_guid;
  // Creates the local services of a client list in it, each registering
  // itself over the remote proxy of its GUID; AInterlocuteur: the link to
  // the main server whose proxies the list holds; AServeurHttp: the list of
  // the web server's published base (one more service).
  virtual void EnregistrerServicesLocaux(TListeProxiesServicesInvocables* AListe, IInterlocuteur* AInterlocuteur,
                                         TBaseXiVlm* ABase, TNetBase* ANetBase, bool AServeurHttp) = 0;

 protected:
  ~IFabriqueServicesLocauxClient() = default;
};

class TProxiesServicesDistantsClientVLM : public TProxiesBaseCliente {
  MK_CLASSE(TProxiesServicesDistantsClientVLM);

 public:
  TProxiesServicesDistantsClientVLM(IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase, TNetBase* ANetBase);

 protected:
  // For the web server's list.
  TProxiesServicesDistantsClientVLM(IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase, TNetBase* ANetBase,
                                    bool AServeurHttp);
};

class TProxiesServicesDistantsServeurHttpVLM : public TProxiesServicesDistantsClientVLM {
  MK_CLASSE(TProxiesServicesDistantsServeurHttpVLM);

 public:
  TProxiesServicesDistantsServeurHttpVLM(IInterlocuteur* AInterlocuteur, TBaseXiVlm* ABase, TNetBase* ANetBase);
};
