#pragma once
// Service proxies: the object registered under a service's GUID in a proxy
// list. A proxy carries the local implementation of its service, or the
// invoker through which calls of the service reach the peer.
//
// - TProxyServiceInvocable: the plain proxy, serialised as its GUID alone;
// - TProxyServiceLocal: a service that may only be called locally;
// - TProxyGeneriqueServiceInvocable: a proxy with a method table, the form
//   in which a proxy crosses the link. Position 0, 1 and 2 are those of
//   IInterface; the interface's own methods follow from position 3. Asked
//   for its service interface, it answers the stub of the interface's
//   description, whose calls become remote calls through the invoker; it
//   runs a received call on its implementation through the description's
//   dispatcher;
// - TProxyAutoServiceInvocable: a proxy whose table is built from the
//   interface's description (at first need), with the translations of its
//   row numbers resolved on a base.
//
// A received proxy is checked before it is kept: method count, parameter
// lists, stack sizes and frame positions bounded, serialisers of declared
// classes only. Its calls are written with this side's descriptions of the
// interface (the peer's table gives the positions, by method name, and the
// tables of the translated row numbers); the two descriptions of a method
// are compared at its first call.
//
// Byte forms: link/format-proxy-service.md. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/InfoParametreServiceInvocable.h"
#include "foundation/ObjetSerialisable.h"
#include "services/interfaces/DescriptionService.h"

class TBaseXi;

// One method of a proxy's table. Created free-when-unreferenced.
class TInfoMethodeServiceInvocable : public TObjetInterfacable {
  MK_CLASSE(TInfoMethodeServiceInvocable);

 public:
  TInfoMethodeServiceInvocable();

  // The description of that name (any case); nil when none.
  TInfoParametreServiceInvocable* ParametreParNom(const Chaine& ANom) const;
  // Replaces the serialiser of the parameter of that name; EArgumentException
  // when the method has none.
  void SetSerialisateurParametre(const Chaine& ANom, ISerialisateurParametre* ASerialisateur);
  int32_t NombreParametres() const { return FParametres->GetNombre(); }
  TInfoParametreServiceInvocable* Parametre(int32_t AIndice) const { return FParametres->GetParametre(AIndice); }

  // Name, stack size (Word), result returned directly (Byte), options
  // (Integer), then the parameter list.
  void Ecrire(IFormatter* AFormatter);
  // Reads that form and checks it (stack size, frame positions, modes); the
  // serialisers are then linked to the other parameters of the method.
  void Lire(IFormatter* AFormatter);

  Chaine FNom;
  uint16_t FTaillePile = 0;
  bool FResultatDirect = false;
  int32_t FOptions = 0;
  int32_t FPositionInterface = 0;
  std::unique_ptr<TListeInfoParametresServiceInvocable> FParametres;
};

class TProxyServiceInvocable : public TObjetSerialisable,
                               public IProxyServiceInvocable,
                               public IFSTraceInfoInvocation {
  MK_OBJET_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable);

 public:
  explicit TProxyServiceInvocable(bool ALiberationAuto = true);

  void GetService(TGUID& AService) override { AService = FService; }
  void SetService(const TGUID& AService) override { FService = AService; }
  void GetImplementation(IPtr<IInterface>& AImplementation) override { AImplementation = FImplementation; }
  void SetImplementation(IInterface* AImplementation) override;
  int32_t GetTypesClient() override { return FTypesClient; }
  void SetTypesClient(int32_t AValeur) override { FTypesClient = AValeur; }
  void GetInvocateur(IPtr<IInvocateurService>& AInvocateur) override { AInvocateur = FInvocateur; }
  void SetInvocateur(IInvocateurService* AInvocateur) override;
  // Raises the abstract-operation error: only the descendants run calls.
  void Invoquer(int32_t APosition, IContexteSerialisation* AContexte, const TypeOctetsService& AParametres,
                TypeOctetsService& AResultat) override;

  // The GUID (16 bytes in memory order).
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The trace of a call: sections "Classe" (the class's name) and "Service"
  // (the GUID).
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TGUID FService{};
  IPtr<IInterface> FImplementation;
  int32_t FTypesClient = -1;
  IPtr<IInvocateurService> FInvocateur;
};

class TProxyServiceLocal : public TProxyServiceInvocable {
  MK_OBJET_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable);

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  // Raises "L'invocation à distance n'est pas autorisée pour ce type de
  // service".
  void Invoquer(int32_t APosition, IContexteSerialisation* AContexte, const TypeOctetsService& AParametres,
                TypeOctetsService& AResultat) override;
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable, public IAppelService {
  MK_OBJET_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable);

 public:
  explicit TProxyGeneriqueServiceInvocable(bool ALiberationAuto = true);
  ~TProxyGeneriqueServiceInvocable() override;

  // The method of that name (any case); nil when none.
  TInfoMethodeServiceInvocable* MethodeParNom(const Chaine& ANom);
  // Nil outside the table.
  TInfoMethodeServiceInvocable* Methode(int32_t APosition);
  int32_t NombreMethodes();
  const Chaine& NomService() const { return FNomService; }

  // The receiving side: the method at APosition of this proxy's own table
  // run on the implementation. "L'invocation à distance n'est pas autorisée
  // pour ce type de service" without implementation (or without the
  // interface's description), "L'indice de méthode %d est invalide" for a
  // position outside the interface's own methods.
  void Invoquer(int32_t APosition, IContexteSerialisation* AContexte, const TypeOctetsService& AParametres,
                TypeOctetsService& AResultat) override;
  // The calling side of the stub: the method of rank ASlot in this side's
  // description, at the peer's position of the method of that name (of
  // overloads, the n-th of that name in the description is the n-th there).
  void Appeler(int32_t ASlot, void* const* AArguments) override;
  // The calling side by position in this proxy's table, with its own
  // descriptions (a service known only through the proxy the peer sent).
  void InvoquerDistant(int32_t APosition, void* const* AArguments);

  // GUID, service name, method count (the three of IInterface included),
  // each method. Reading checks the form (see the header) and keeps this
  // side's description of the GUID, when there is one.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The base's trace, then "NomService" and "Methodes": one "Methode" per
  // method of the interface's own ("Classe", "Nom", "Parametres").
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // Builds the table when it is built on first need; nothing here.
  virtual void AssurerTable();
  // The three methods of IInterface at positions 0 to 2.
  void TableDeBase();

  const TDescriptionService* FDescription = nullptr;
  Chaine FNomService;
  std::vector<IPtr<TInfoMethodeServiceInvocable>> FMethodes;

 private:
  // This side's description of the method of rank ASlot, for calls through
  // a table the peer sent (checked against the peer's at first use), and
  // the peer's position of it.
  struct TMethodeLocale {
    IPtr<TInfoMethodeServiceInvocable> Methode;
    int32_t PositionDistante = -1;
  };
  TMethodeLocale& MethodeLocale(int32_t ASlot);
  void Envoyer(int32_t APositionDistante, TInfoMethodeServiceInvocable& AMethode, void* const* AArguments);

  bool FTableRecue = false;
  std::vector<TMethodeLocale> FMethodesLocales;
  std::unique_ptr<TStubService> FStub;
};

class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  MK_OBJET_SERIALISABLE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable);

 public:
  // The virtual constructor: no table (it comes from the serialised form).
  explicit TProxyAutoServiceInvocable(bool ALiberationAuto = true);
  // A proxy of the described service, its row numbers translated with the
  // tables of ABase (nil: untranslated). Free-when-unreferenced.
  explicit TProxyAutoServiceInvocable(const TDescriptionService& ADescription, TBaseXi* ABase = nullptr);

 protected:
  void AssurerTable() override;

 private:
  TBaseXi* FBase = nullptr;
  bool FAConstruire = false;
};

namespace ProxiesServices {

// The method table of a described interface, as a proxy builds it: the
// three methods of IInterface, then each method at 3 + its rank, with its
// modes, 32-bit stack size and frame positions, serialisers chosen by type
// and the translations resolved on ABase (nil: none).
std::vector<IPtr<TInfoMethodeServiceInvocable>> ConstruireTable(const TDescriptionService& ADescription,
                                                                TBaseXi* ABase);

// Declares the proxy and serialiser classes that may arrive inside a proxy
// list, and the references the call machinery holds. Called at start.
void DeclarerClassesProxies();

}  // namespace ProxiesServices
