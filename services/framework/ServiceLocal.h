#pragma once
// The common build of the local implementations of the service interfaces:
// TServiceLocal, the base class of every service that changes rows of a
// school base, with
// - the registration forms of its proxies, chosen in each service's
//   EnregistrerProxies with their client-types mask: plain (EnregistrerAuto,
//   replaces whatever was registered under the GUID), guarded
//   (EnregistrerSiAbsent, only while nothing is, so that a proxy announced
//   by the main server or registered earlier keeps serving) and local-only
//   (EnregistrerLocal, the integrity interfaces: never announced, a remote
//   call refused);
// - the other services, on its own list (Service<I>) or on the list of the
//   school base object (ServiceListeBase<I>): a base that keeps a local
//   registry beside its remote list gives its base object the active one;
// - the archetypes whose shape every service shares: the checks, a
//   transaction around a piece of work, the deletion (with its cascade in
//   one transaction) and the loop of the array operations with their
//   partial results. The archetypes over typed rows (creation, one-field
//   change, replacement) are in services/framework/Archetypes.h.
//
// A service is made by CreerService<T>(list, school base object, persistent
// base); the list then holds it through its proxies, and it lives as long as
// one of them (it keeps the list, the base object and the persistent base
// by plain pointer: whoever closes the base empties the list first).
// Main thread only.
#include <cstdint>
#include <functional>

#include "foundation/I_Resultat.h"
#include "link/ServicesBase.h"
#include "platform/TableauDynamique.h"
#include "services/interfaces/Type_OptionOperationTableau.h"

class IEditionResultatOperationTableau;
class TBaseXiTrv;
class TXi;
class TXiClientServeur_;
struct TDescriptionService;

// The client-types masks of the proxies: a server announces to a client of
// kind k the proxies whose mask holds bit k.
inline constexpr int32_t cMasqueClientsTrvEtVlm = 10;  // kinds 2 and 8
inline constexpr int32_t cMasqueClientsVlm = 8;        // kind 8 only
// Every kind: the services of the tables shared by all products, registered
// by their common class.
inline constexpr int32_t cMasqueTousClients = -1;
// Bit 31, which no announcement asks for: the local-only proxies.
inline constexpr int32_t cMasqueServiceLocal = static_cast<int32_t>(0x80000000u);

// The table's live rows in ascending number order (as the table gives
// them), taken once: a loop that then changes or deletes rows walks this
// copy.
TDynArray<uint32_t> NumerosArticles(const TXi& ATable);

// The check an operation makes on its row before anything changes.
enum class Controle : uint8_t {
  Aucun,
  // EExceptionArticleInexistant unless the number designates a live row (0
  // refused).
  Existence,
  // Existence, then TResultatBaseArticleParDefaut when the table refuses to
  // modify the row.
  Modifiable,
  // Existence, then TResultatBaseArticleParDefaut when the table refuses to
  // delete the row.
  Supprimable,
};

// The kind of an array operation's partial result (its message).
enum class GenreTableau : uint8_t { Suppression, Modification, Creation };

// Whether the array loop counts the elements that succeed. Without
// counting, only answered results that are neither errors nor cancellations
// count: a partial result whose failures were all cancelled is then a
// cancellation even though other elements went through.
enum class Comptage : uint8_t { Succes, SansSucces };

// Which throws of an element the array loop records as that element's
// failure; any other throw leaves the loop unchanged.
enum class Capture : uint8_t {
  // Exception and its descendants.
  Exceptions,
  // EResultat and its descendants alone: the operations whose other
  // failures must reach the caller as they are.
  EResultatSeul,
};

// One element of an array loop, the step that every loop of the services
// takes for each of its elements: AOperation run for ANumero; its answer
// recorded (an error or a cancellation for ANumero, anything else one
// success, a nil answer only under Comptage::Succes), or its throw that
// ACapture names recorded for ANumero, any other throw passing through;
// under OOT_AnnulerSiErreur the recording of a failure raises the partial
// result. True when the element went through.
bool ElementTableau(IEditionResultatOperationTableau& AEdition, uint32_t ANumero, TypeOptionOperationTableau AOption,
                    Comptage AComptage, Capture ACapture, const std::function<IPtr<IResultat>()>& AOperation);

// For the tests that sweep every array operation of a registry: while a
// scenario is set (non-nil), ElementTableau runs no element's operation but
// the scenario, which answers for the element (returns) or fails it
// (throws), so that what an operation's loop makes of one success and one
// failure can be seen without the rows each element's own work would need.
// Main thread only; the caller keeps the scenario alive while it is set.
using TScenarioElementsTableau = std::function<IPtr<IResultat>(uint32_t ANumero)>;
void FixerScenarioElementsTableau(const TScenarioElementsTableau* AScenario);

class TServiceLocal : public TServiceTarvik {
  MK_CLASSE(TServiceLocal);

 public:
  // ABase is the school base object (a TBaseXiTrv): the one whose tables
  // the service changes and on which its transactions open.
  TServiceLocal(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);
  ~TServiceLocal() override;

  // How many local services (TServiceCP's included) are alive in the
  // program: a closed base must leave none of its own behind.
  static int32_t NombreServicesVivants();

  TBaseXiTrv& BaseTrv() const;

  // ---- Registration (from EnregistrerProxies)
  // An automatic proxy of the described interface, its row numbers
  // translated on the school base, registered under its GUID with the mask,
  // replacing any earlier proxy; the proxy, for further declarations.
  TProxyAutoServiceInvocable* EnregistrerAuto(const TDescriptionService& ADescription, int32_t AMasque);
  // The same only when nothing is registered under the GUID yet; nil when
  // the earlier proxy was left in place.
  TProxyAutoServiceInvocable* EnregistrerSiAbsent(const TDescriptionService& ADescription, int32_t AMasque);
  // A local-only proxy (TProxyServiceLocal, mask cMasqueServiceLocal) of
  // the interface AService, whatever is registered: locally the list hands
  // out this object, remotely a call raises "L'invocation à distance n'est
  // pas autorisée pour ce type de service".
  void EnregistrerLocal(const TGUID& AService);

  // ---- Other services
  // The service I on the service's own list; Exception "Service non recensé
  // %s" when none is registered there.
  template <class I>
  IPtr<I> Service() const {
    return ServicesInvocables::Service<I>(Liste());
  }
  // The list of the school base object (nil when it has none).
  TListeProxiesServicesInvocables* ListeBase() const;
  // The service I on that list; raises as Service.
  template <class I>
  IPtr<I> ServiceListeBase() const {
    return ServicesInvocables::Service<I>(ListeBase());
  }
  // Each of ANumeros handed, first to last, to AOperation (service, number)
  // with the service I of the own list, looked up once and only when there
  // is a number: a cascade over no row calls nothing.
  template <class I, class TOperation>
  void UnParUn(TOpenArray<uint32_t> ANumeros, TOperation&& AOperation) const {
    if (ANumeros.Length() == 0) return;
    const IPtr<I> service = Service<I>();
    for (const uint32_t numero : ANumeros) AOperation(*service, numero);
  }
  // ANumeros handed at once to AOperation (service, numbers) with the
  // service I of the own list, looked up only when there is a number.
  template <class I, class TOperation>
  void EnUnAppel(TOpenArray<uint32_t> ANumeros, TOperation&& AOperation) const {
    if (ANumeros.Length() == 0) return;
    AOperation(*Service<I>(), ANumeros);
  }
  // The same for the rows' deletion by their service's SupprimerTableau.
  template <class I>
  void SupprimerLignes(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption = OOT_AnnulerSiErreur) const {
    EnUnAppel<I>(ANumeros, [AOption](I& S, TOpenArray<uint32_t> N) { S.SupprimerTableau(N, AOption); });
  }

  // ---- Archetypes
  // The check of AControle on the row ANumero of ATable.
  static void Verifier(TXi* ATable, uint32_t ANumero, Controle AControle);
  // The check, then the row deleted by its table (which refuses while other
  // rows refer to it). No transaction.
  static void Suppression(TXiClientServeur_& ATable, uint32_t ANumero, Controle AControle);
  // The check, then in one transaction: ACascade (each dependent table's
  // rows handed to that table's service, in the service's order), then the
  // row deleted by its table; committed at the end, rolled back on any
  // exception, which goes on unchanged.
  void SuppressionEnCascade(TXiClientServeur_& ATable, uint32_t ANumero, Controle AControle,
                            const std::function<void()>& ACascade);
  // The array form of a single operation: AOperation run on each number,
  // first to last, its successes counted (or not), a throw that ACapture
  // names recorded under AOption in a partial result of AGenre over ATable,
  // any other throw passing through; under OOT_AnnulerSiErreur the first
  // failure raises the partial result. Answers the partial result as
  // AOption asks (nil, or it).
  static IPtr<IResultat> OperationTableau(GenreTableau AGenre, Comptage AComptage, TXiClientServeur_& ATable,
                                          TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                          const std::function<void(uint32_t)>& AOperation,
                                          Capture ACapture = Capture::Exceptions);
  // The same for a single operation that answers a result: that result is
  // recorded for its number (an error is the element's failure, a
  // cancellation its cancellation, anything else one success); a nil answer
  // counts one success only under Comptage::Succes.
  static IPtr<IResultat> OperationTableau(GenreTableau AGenre, TXiClientServeur_& ATable, TOpenArray<uint32_t> ANumeros,
                                          TypeOptionOperationTableau AOption,
                                          const std::function<IPtr<IResultat>(uint32_t)>& AOperation,
                                          Comptage AComptage = Comptage::Succes,
                                          Capture ACapture = Capture::Exceptions);
};

// The common class of a service of a table that every product shares
// (headers, letters sent, letter and mail templates, external files, import
// reports, account records): above TServicesBaseTransactionnel, not the
// school layer's TServiceTarvik. Created as it is, it registers its common
// interface for every kind of client (cMasqueTousClients). Where the school
// base adds creation rules and cascades, a subclass does so and is the only
// one created: its EnregistrerProxies replaces the common class's and
// registers its own interface (which takes the common interface's methods
// first) with cMasqueClientsTrvEtVlm. The common class derives virtually
// from its common interface, as the school interface does, so that the
// subclass's object holds one, whose methods the common class gives. Same
// lifetime and thread as TServiceLocal, and counted with them.
class TServiceCP : public TServicesBaseTransactionnel {
  MK_CLASSE(TServiceCP);

 public:
  // ABase is the school base object, as for TServiceLocal.
  TServiceCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);
  ~TServiceCP() override;

  TBaseXiTrv& BaseTrv() const;

  // The registration forms of TServiceLocal.
  TProxyAutoServiceInvocable* EnregistrerAuto(const TDescriptionService& ADescription, int32_t AMasque);
  TProxyAutoServiceInvocable* EnregistrerSiAbsent(const TDescriptionService& ADescription, int32_t AMasque);
  void EnregistrerLocal(const TGUID& AService);

  // The service I on the service's own list; raises as TServiceLocal's.
  template <class I>
  IPtr<I> Service() const {
    return ServicesInvocables::Service<I>(Liste());
  }
};

// ---- The array operation in one transaction
// OperationTableau for the methods whose array must be done whole or not at
// all: under OOT_AnnulerSiErreur the loop runs inside one transaction of
// AService's base, ended by the loop's answer (cancelled when it is an
// error, validated otherwise) or cancelled by whatever leaves the loop (the
// first failing element raises under that option), which goes on
// unchanged; so a failure undoes the elements done before it. The two other
// options open no transaction: each element stands on its own.
IPtr<IResultat> OperationTableauEnTransaction(TServicesBaseTransactionnel& AService, GenreTableau AGenre,
                                              Comptage AComptage, TXiClientServeur_& ATable,
                                              TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                              const std::function<void(uint32_t)>& AOperation,
                                              Capture ACapture = Capture::Exceptions);
