#pragma once
// Remote service calls: the order that carries one call to the peer and back
// (TOrdreInvocationService), the invoker that builds and sends it for a
// proxy (TNetInvocateurService), the fetching of the proxies that the peer
// offers (ServiceGestionProxies), its implementation over a list, and the
// order that asks the main server for this program's connection identifier.
//
// The request form of a call, after the order's reply-awaited byte: the
// remote list's GUID and the service's GUID (16 bytes each, in memory
// order), the method's position (Integer), the parameter bytes and the
// annex bytes (each an Integer length, then the bytes when it is not 0). Its
// reply form, after ResultatTraiter: the result bytes, in the same way.
// Byte forms: link/format-proxy-service.md. Main thread only.
#include <cstdint>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/OrdreReseau.h"
#include "services/interfaces/DescriptionService.h"

class IInterlocuteurOrdres;

class TOrdreInvocationService : public TRequeteReseau {
  MK_SERIALIZABLE(TOrdreInvocationService, TRequeteReseau);

 public:
  using TRequeteReseau::TRequeteReseau;

  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // A byte array longer than the bytes left is an EReadError.
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void EcrireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Runs the call on the list the order names (the null GUID: the
  // interlocutor's own), with the interlocutor's serialisation context; the
  // reply carries the result bytes. "Liste proxies non recensée %s",
  // "Service non recensé %s" and the implementation's exceptions go back as
  // an exception order.
  void Traiter(IPtr<IResultat>& AResultat) override;

  TGUID FListeDistante{};
  TGUID FService{};
  int32_t FPositionMethode = 0;
  TypeOctetsService FParametres;
  TypeOctetsService FDonneesAnnexes;
  TypeOctetsService FResultat;
};

class TNetInvocateurService : public TObjetInterfacable, public IInvocateurService {
  MK_CLASSE(TNetInvocateurService);

 public:
  // Free-when-unreferenced.
  TNetInvocateurService(IInterlocuteur* AInterlocuteur, const TGUID& AListeDistante, int32_t ATypesClient);

  // Sends the call synchronously with the special authorisations OR-ed with
  // AOptions and the annex data of the manager, when one is set. A send
  // that did not go (closed link, re-entrance) raises its error; the peer's
  // exception is raised as it arrives.
  void InvoquerService(const TGUID& AService, int32_t APosition, const TypeOctetsService& AParametres, int32_t AOptions,
                       TypeOctetsService& AResultat) override;
  int32_t GetTypesClient() override { return FTypesClient; }
  int32_t GetAutorisationsSpeciales() override { return FAutorisationsSpeciales; }
  void SetAutorisationsSpeciales(int32_t AValeur) override { FAutorisationsSpeciales = AValeur; }
  void GetContexteSerialisation(IPtr<IContexteSerialisation>& AContexte) override;
  void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& AGestion) override { AGestion = FGestionDonneesAnnexes; }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) override;

  const IPtr<IInterlocuteur>& Interlocuteur() const { return FInterlocuteur; }
  const TGUID& ListeDistante() const { return FListeDistante; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IPtr<IInterlocuteur> FInterlocuteur;
  TGUID FListeDistante;
  int32_t FTypesClient;
  int32_t FAutorisationsSpeciales = 0;
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
};

// Every kind of client: the mask under which a peer's own list is asked.
constexpr int32_t TypesClientTous = 0x7FFFFFFF;

namespace NetInvocateurService {
IPtr<IInvocateurService> CreerInvocateur(IInterlocuteur* AInterlocuteur, const TGUID& AListeDistante,
                                         int32_t ATypesClient);
IPtr<IInvocateurService> CreerInvocateurListeParDefaut(IInterlocuteur* AInterlocuteur, int32_t ATypesClient);
}  // namespace NetInvocateurService

// The service through which a peer hands over the proxies of one of its
// lists.
class IServiceGestionProxies : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}"_guid;
  virtual void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                IPtr<IGestionDonneesAnnexes>& AGestion) = 0;

 protected:
  ~IServiceGestionProxies() = default;
};
extern const TDescriptionService DescriptionServiceGestionProxies;

// Offers the proxies of a list (not owned) whose client-types mask meets
// the client's kind, and the list's annex-data manager.
class TServiceGestionProxies : public TObjetInterfacable, public IServiceGestionProxies {
  MK_CLASSE(TServiceGestionProxies);

 public:
  // Free-when-unreferenced.
  explicit TServiceGestionProxies(TListeProxiesServicesInvocables* AListe);
  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        IPtr<IGestionDonneesAnnexes>& AGestion) override;
  // Registers the service in AListe under its GUID (an automatic proxy,
  // offered to every kind of client).
  static void Enregistrer(TListeProxiesServicesInvocables* AListe);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TListeProxiesServicesInvocables* FListe;
};

namespace ServiceGestionProxies {
// Fetches the proxies that the peer's list behind AInvocateur offers to its
// kind of client and registers each in AListe (a later one replaces an
// earlier one of the same GUID), with AInvocateur as their invoker; the
// annex-data manager the peer returns goes to the invoker.
void RecupererProxies(TListeProxiesServicesInvocables* AListe, IInvocateurService* AInvocateur);
}  // namespace ServiceGestionProxies

// Asks the main server under which identifier it knows this program's
// connection. The request carries no parameter; the reply ResultatTraiter
// and IdentifiantConnexion.
class TOrdreIdentifiantConnexion : public TCommandeReseau {
  MK_SERIALIZABLE(TOrdreIdentifiantConnexion, TCommandeReseau);

 public:
  using TCommandeReseau::TCommandeReseau;
  uint32_t IdentifiantConnexion() { return GetParametreCardinal(1); }
  void SetIdentifiantConnexion(uint32_t AValeur) { SetParametreCardinal(1, AValeur); }

  bool EstParametreRequete(int32_t APosition, TypeClasseFormatSerialisation& AFormat) override;
  bool EstParametreReponse(int32_t APosition, TypeClasseFormatSerialisation& AFormat) override;
  // The sender's connection, as the receiver knows it; a nil result.
  void Traiter(IPtr<IResultat>& AResultat) override;
};

namespace OrdreIdentifiantConnexion {
// Sends the order synchronously and answers the identifier; a send that did
// not go leaves the identifier the order was created with (0).
uint32_t DemanderIdentifiantConnexion(IInterlocuteur* AInterlocuteur);
}  // namespace OrdreIdentifiantConnexion

// Declares the orders, the proxies and the serialisers of remote calls for
// reading by name, and the service descriptions the link serves. Called at
// start.
void DeclarerInvocationServices();
