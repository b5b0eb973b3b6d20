#pragma once
// The services the simulated main server offers besides those of the link:
// the service {988F0D37-21DE-4D17-BADE-3E2A30EE991B}, whose first method
// answers the identifier of the server's list for client bases. Both the
// server and the link's tests use it. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DescriptionService.h"

class IServiceListesBasesClientes : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}"_guid;
  virtual TGUID IdentifiantListeBasesClientes() = 0;

 protected:
  ~IServiceListesBasesClientes() = default;
};
extern const TDescriptionService DescriptionServiceListesBasesClientes;

// Answers the network identifier of a list (not owned).
class TServiceListesBasesClientes : public TObjetInterfacable, public IServiceListesBasesClientes {
 public:
  // Free-when-unreferenced.
  explicit TServiceListesBasesClientes(TListeProxiesServicesInvocables* AListeBasesClientes);
  TGUID IdentifiantListeBasesClientes() override;
  // Registers the service in AListe (an automatic proxy for every kind of
  // client), answering AListeBasesClientes's identifier.
  static void Enregistrer(TListeProxiesServicesInvocables* AListe,
                          TListeProxiesServicesInvocables* AListeBasesClientes);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TListeProxiesServicesInvocables* FListe;
};

// The identifier of the simulated server's list for client bases.
inline constexpr TGUID cGuidListeBasesClientesSimulee = "{6A1D2C3B-4E5F-4071-8293-A4B5C6D7E8F9}"_guid;

// The services of the simulated server: its own list (that of its
// interlocutor 1) offers the proxies service and the service above; its list
// for client bases offers the proxies service and a holidays service to the
// kinds of client 8 and 16, which writes each call down ("SERVICE
// IServiceJourFerie.<method> <numbers>") or, while refusals are on, refuses
// it with the insufficient-rights result.
class TServicesServeurSimule {
 public:
  TServicesServeurSimule(TListeProxiesServicesInvocables* AListePropre,
                         std::function<void(const std::string&)> ASortie);
  ~TServicesServeurSimule();
  TServicesServeurSimule(const TServicesServeurSimule&) = delete;
  TServicesServeurSimule& operator=(const TServicesServeurSimule&) = delete;

  TListeProxiesServicesInvocables& ListeBasesClientes() { return FListeBasesClientes; }
  void SetRefus(bool ARefus) { *FRefus = ARefus; }

 private:
  TListeProxiesServicesInvocables FListeBasesClientes;
  std::shared_ptr<bool> FRefus;
};
