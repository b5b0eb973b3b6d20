#pragma once
// The services the simulated main server offers besides those of the link:
// the service {988F0D37-21DE-4D17-BADE-3E2A30EE991B}, whose first method
// answers the identifier of the server's list for client bases, and, in
// that list, table services that work on a school base of the server's own,
// built in memory at start. Both the server and the tests use it. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DescriptionService.h"

class TBaseXi;
class TBaseXiVlm;
class TNetBase;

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

namespace BaseServeurSimule {
// The rows the server's base starts with, which a client base copies to
// stand for the base it would have downloaded: the holidays of idents 1
// "Toussaint", 2 "Noel" and 3 "Hiver", the guardians of idents 1 "Martin", 2
// "Bernard" and 3 "Petit", the rows of idents 1 and 2 of the lateness,
// page statistics, communication and meal tables, and the speciality-option,
// orientation-establishment and meal-food relations of ident 1, all of whose
// numbers are 0. The server creates the holidays and guardians from the last
// ident to the first, so that a row's number differs between the two sides
// (ident 1 is number 3 there).
void CreerLignes(TBaseXi& ABase, bool AOrdreInverse);
// The product (the grades product) and the data version (21.0.0.0) of the
// server's base, which a client base takes too so that both name and store
// their tables alike.
void PreparerStockage(TNetBase& ANetBase);
// "ident:libellé" of each holiday ("ident:nom" of each guardian) in ident
// order, separated by blanks.
std::string LignesJoursFeries(TBaseXi& ABase);
std::string LignesResponsables(TBaseXi& ABase);
// What the yearly history rows refer to, the same on both sides: the
// levels of idents 1001 "Sixième" and 1002 "Cinquième", the classes 1001
// "6A" and 1002 "6B" (level 1001) and 1003 "5A" (level 1002), the teachers
// 1001 "Durand" and 1002 "Martin", the pupils 1001 "Alice" and 1002
// "Bruno", the subject groups 1001 "Mathématiques" and 1002 "Lettres", the
// subjects 1001 "Algèbre" and 1002 "Géométrie" (group 1001) and 1003
// "Français" (group 1002).
void CreerLignesHistorique(TBaseXi& ABase);
// Each history row in ident order, its references as idents ("h<ident>" for
// an archived pupil, teacher or class), separated by blanks:
// "<ident>[*]><ident du père>:<année>:<élève>,<groupe>,<matière>,<professeur>,<classe>,<niveau>:<occurrence>:<moyenne
// élève>/<moyenne classe>"
// ("*" marks a parent row; the averages as mark words).
std::string LignesHistoriques(TBaseXi& ABase);
// The idents of the rows of the stored table ANomTable, ascending,
// separated by blanks; ATrouvee False when the base has no such table.
std::string Idents(TNetBase& ANetBase, const Chaine& ANomTable, bool& ATrouvee);
}  // namespace BaseServeurSimule

// The services of the simulated server. Its own list (that of its
// interlocutor 1) offers the proxies service and the service above; its list
// for client bases offers, to the kinds of client 8 and 16, the proxies
// service and what the server's other parts register there over its base:
// the program's own local services (ServicesLocauxSimules.h), which serve
// every row that CreerLignes, CreerLignesHistorique and
// CorrectionsSimulees.h make, the table services of the new-year cleaning
// (NettoyageSimule.h) and the few services of the other files.
//
// Rows travel by ident. Each call runs inside the transaction that the
// list's annex-data manager opens: a call made in simulation by the client
// is rolled back there. Each change made becomes an article command ("MA");
// when the call's transaction is committed, its commands go to every client
// as one TNotificationsReseau, before the call's reply. While refusals are
// on, every call of the table services is refused with the
// insufficient-rights result.
//
// Output lines:
//   SERVICE <interface>.<méthode> <idents>      a table service ran
//   NOTIFICATION MA:<table>:<genre>:<ident>...  the changes sent to clients
class TServicesServeurSimule {
 public:
  // ADiffuser sends an order (class name, bytes in the request form) to
  // every client.
  TServicesServeurSimule(TListeProxiesServicesInvocables* AListePropre, std::function<void(const std::string&)> ASortie,
                         std::function<void(const Chaine&, const std::vector<uint8_t>&)> ADiffuser = nullptr);
  ~TServicesServeurSimule();
  TServicesServeurSimule(const TServicesServeurSimule&) = delete;
  TServicesServeurSimule& operator=(const TServicesServeurSimule&) = delete;

  // Offers in an interlocutor's own list the proxies service and the
  // service that names the list for client bases.
  void OffrirListes(TListeProxiesServicesInvocables* AListePropre);
  TListeProxiesServicesInvocables& ListeBasesClientes() { return *FListeBasesClientes; }
  // The context in which the server's interlocutors read and write: it
  // names the stored tables of the server's base.
  const IPtr<IInterface>& ContexteSerialisation() const { return FContexte; }
  TBaseXiVlm& BaseXi() const { return *FBaseXi; }
  // Its stored base.
  TNetBase& NetBase() const { return *FNetBase; }
  void SetRefus(bool ARefus);

  // The script's commands of the services, true when ACommande is one:
  //   refuser <1|0>               refuse every call, or no longer
  //   taire <interface>           the list for client bases announces that
  //                               interface no more (it still serves it)
  //   lignes <JOURFERIE|RESPONSABLE|HISTORIQUE>  writes "LIGNES <table> <lignes>"
  bool ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse);

  struct TEtat;
  // From now on the table services work on the base ABaseXi / ANetBase (the
  // base the server serves, not owned) instead of the one built in memory,
  // each call inside a transaction of that base, the context naming that
  // base's tables; its committed commands go to the clients when its stored
  // base hands them to TEtat::EnvoyerCommandes.
  void ServirBase(TBaseXiVlm* ABaseXi, TNetBase* ANetBase);
  // The state its table services share (ServicesTablesSimules.h).
  const std::shared_ptr<TEtat>& Etat() const { return FEtat; }

 private:
  std::unique_ptr<TBaseXiVlm> FBaseXi;
  std::unique_ptr<TNetBase> FNetBase;
  std::unique_ptr<TListeProxiesServicesInvocables> FListeBasesClientes;
  std::shared_ptr<TEtat> FEtat;
  IPtr<IInterface> FContexte;
  // The GUIDs the list for client bases no longer announces.
  std::shared_ptr<std::vector<TGUID>> FTus = std::make_shared<std::vector<TGUID>>();
};
