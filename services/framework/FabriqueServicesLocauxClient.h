#pragma once
// The local services of the school client lists (IFabriqueServicesLocauxClient,
// link/ProxiesBaseCliente.h): once such a list holds the main server's
// proxies, they are created on it in this order, each with (the list, the
// school base object, the persistent base), each taking the place of the
// remote proxy of its interface as its own registration form says:
//
//   TAPICoursNormal, TServiceAnnulationCours, TServiceEtablissement,
//   TServiceDiscipline, TServiceInspecteurPedagogique, TServiceVille,
//
// then, on the web server's published base only, TServiceFichierExterneVlm.
// The course API is made with the identifier under which the main server
// knows this program's connection, asked of it by a synchronous order. A
// service the program does not have yet has no creator there: it is
// skipped, and the main server's proxy of its interface keeps serving.
//
// The program registers the factory at start in the extension registry
// (Enregistrer) and removes it at stop (Retirer). Main thread only.
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "link/ProxiesBaseCliente.h"

namespace ServicesLocauxClient {

// Creates one service on the list, over the base; AInterlocuteur: the link
// to the main server (the course API asks it for this program's connection
// identifier).
using TCreateurServiceLocal = void (*)(TListeProxiesServicesInvocables* AListe, IInterlocuteur* AInterlocuteur,
                                       TBaseXiVlm* ABase, TNetBase* ANetBase);

struct TServiceLocalClient {
  // The implementation's class.
  const char16_t* Classe;
  // Nil while the program does not have it.
  TCreateurServiceLocal Creer;
};

// The services of every school client list, in their order.
const std::vector<TServiceLocalClient>& ServicesClient();
// Those the web server's published base adds after them.
const std::vector<TServiceLocalClient>& ServicesServeurHttp();

}  // namespace ServicesLocauxClient

class TFabriqueServicesLocauxClient : public TObjetInterfacable, public IFabriqueServicesLocauxClient {
 public:
  // Free-when-unreferenced, over the program's tables above.
  TFabriqueServicesLocauxClient();
  // Over other tables (the tests').
  TFabriqueServicesLocauxClient(std::vector<ServicesLocauxClient::TServiceLocalClient> AClient,
                                std::vector<ServicesLocauxClient::TServiceLocalClient> AServeurHttp);

  // The services of the client table that exist, in order, then, with
  // AServeurHttp, those of the web server's table. A creation's failure
  // goes to the list's creator.
  void EnregistrerServicesLocaux(TListeProxiesServicesInvocables* AListe, IInterlocuteur* AInterlocuteur,
                                 TBaseXiVlm* ABase, TNetBase* ANetBase, bool AServeurHttp) override;

  // Registers a factory over the program's tables in the extension
  // registry, or removes it.
  static void Enregistrer();
  static void Retirer();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::vector<ServicesLocauxClient::TServiceLocalClient> FClient;
  std::vector<ServicesLocauxClient::TServiceLocalClient> FServeurHttp;
};
