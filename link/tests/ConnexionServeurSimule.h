#pragma once
// What the tests against the simulated main server share: the server
// started on free ports of the loop-back address, a data client connected
// to it over TCP and identified (connection 1, link authenticated), the main
// server's interlocutor 1 with its own proxy list in the program's
// interlocutor manager; and a client base like the one the server works on
// (its stored tables named as the server names them, its rows holding the
// server's idents under other numbers).
#include <memory>
#include <string>
#include <vector>

#include "foundation/MulticastEvent.h"
#include "foundation/ObjetInterfacable.h"
#include "link/Interlocuteur.h"
#include "link/tests/AidesReseau.h"
#include "platform/Minuterie.h"

class TBaseXiVlm;
class TNetBase;
class TMkClientServeur;

namespace ConnexionServeurSimule {

// The main server's interlocutor, with the list of its own services.
class TInterlocuteurServeurSimule : public TInterlocuteurServeur {
 public:
  using TInterlocuteurServeur::TInterlocuteurServeur;
  void CreerListe();
};

class TConnexionServeurSimule {
 public:
  // Declares the classes the exchanges read by name, installs a test clock.
  TConnexionServeurSimule();
  // The lists of the interlocutor go first (their invokers hold it), as on
  // a disconnection.
  ~TConnexionServeurSimule();
  TConnexionServeurSimule(const TConnexionServeurSimule&) = delete;
  TConnexionServeurSimule& operator=(const TConnexionServeurSimule&) = delete;

  // Starts the server (with AArguments after its ports; a copy of Modele
  // when set, whatever AArguments) and connects; AContexte (nil: none)
  // becomes the interlocutor's serialisation context. A failure fails the
  // test.
  void Connecter(const IPtr<IInterface>& AContexte, const std::vector<std::string>& AArguments = {});
  // The server's own list, fetched as offered to every kind of client.
  void RecupererListePropre();
  // Connects with ANetBase (over ABaseXi) made the server's client base,
  // fetches the server's own list, and gives the base the published base's
  // proxy list, as the web server's base instanciator does: the base object
  // then calls the main server's services.
  void ConnecterBaseCliente(TNetBase* ANetBase, TBaseXiVlm* ABaseXi);
  // Takes that list back from the base, before the connection goes.
  void DeconnecterBaseCliente(TNetBase* ANetBase);

  THorlogeMinuteriesSimulee Horloge;
  AidesReseau::TJournauxReseauInscrits Journaux;
  TMulticastEventsManager Evenements;
  IPtr<TGestionnaireInterlocuteurs> Gestionnaire;
  // The model the server is copied from (nil: the server is started).
  AidesReseau::TModeleServeurSimule* Modele = nullptr;
  AidesReseau::TServeurSimuleEssai Serveur;
  std::unique_ptr<TMkClientServeur> Client;
  IPtr<TInterlocuteurServeurSimule> Interlocuteur;
};

// Makes ANetBase (over a school base object of the product) a stored base of
// the product in the server's data version, with the server's rows; answers the
// serialisation context that names its stored tables.
IPtr<IInterface> PreparerBaseCliente(TNetBase* ANetBase);

}  // namespace ConnexionServeurSimule
