// The program's entry: makes the start-up declarations, creates the one
// application object, records it and runs its template; the exit finalisers
// then free every class-only singleton and the application itself.
#include "app/ConsoleAdministration.h"
#include "app/LienServeurPrincipal.h"
#include "app/ServeurEspaces.h"
#include "datacore/CommandeArticle.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "domain/DeclarationsDomaine.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/InformationApplication.h"
#include "http/ApplicationVlmeBase.h"
#include "http/FabriqueProxiesServeurHttp.h"
#include "http/confighttp/ApplicationConfigHttp.h"
#include "http/confighttp/ProxyConfigHttp.h"
#include "link/CommandeTransfererLogHier.h"
#include "link/DictionnaireFlux.h"
#include "link/GestionCacheNetBase.h"
#include "link/GestionnaireFichier.h"
#include "link/InvocationService.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/ResultatsSaisieHttp.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/OrdreDeclencherException.h"
#include "link/ResultatsServices.h"
#include "link/TraceReseau.h"
#include "platform/ArgumentsProcessus.h"
#include "link/TransfertFlux.h"
#include "shell/OptionsWrappers.h"
#include "shell/ServiceNTApplication.h"
#include "storage/DeclarationsStockage.h"
#include "tables/reference/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/reference/ResultatFichierExterne.h"
#include "web/ThreadSaisieClientLeger.h"

namespace {

// The web publication server's application until its own layer joins: the
// product-family application with the server's single-instance check, one
// copy per program folder.
class TApplicationServeurPublication : public TApplicationVlmeBase {
 public:
  // The application's information is registered first: the layers below
  // name their files after it.
  void Initialiser() override {
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IInformationApplication::IID, IInformationApplicationJV::IID},
        IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
    // The published base reaches the main server's services through it.
    TFabriqueProxiesServeurHttp::Enregistrer();
    // The base-file managers the program makes are the clients' ones.
    TInstanciateurGestionnaireFichierClients::Enregistrer();
    TApplicationVlmeBase::Initialiser();
    LienServeurPrincipal::Initialiser();
    // The ENT settings and the publication manager, which the link's data
    // module takes at its start.
    ServeurEspaces::Initialiser(*this);
    // The administration console's settings.
    ConsoleAdministration::Initialiser();
    // The outgoing requests' proxy saved by the configuration tool; a file
    // that does not read leaves the environment's proxy.
    try {
      ProxyConfigHttp::Charger();
    } catch (const Exception& E) {
      AfficherErreur(Chaine(), E.Message());
    }
  }

  void Arreter() override {
    ConsoleAdministration::Arreter();
    ServeurEspaces::Arreter();
    LienServeurPrincipal::Arreter();
    TApplicationVlmeBase::Arreter();
    TFabriqueProxiesServeurHttp::Retirer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }

  void Demarrer() override {
    TApplicationVlmeBase::Demarrer();
    VerifierInstanceUnique(
        !EstLanceEnServiceNT(),
        ApplicationCommuneMorvane::NomInstanceUnique(DisqueVolumeInformations::RepertoireApplication()), 1, Chaine());
    LienServeurPrincipal::Demarrer(*this);
    // The input ring and the input thread of the web client, freed at exit.
    TSaisieClientLeger::Demarrer();
    // The space server, whose listener opens when publication starts.
    ServeurEspaces::Demarrer();
    // The administration console, listening when administration is enabled.
    ConsoleAdministration::Demarrer();
  }
};

}  // namespace

int main() {
  DeclarerFondation();
  DeclarerResultatsBase();
  DeclarerOrdresReseau();
  DeclarerCommandesModification();
  DeclarerResultatFichierExterne();
  DeclarerCompteurIdentBaseDOrigine();
  DeclarerStockage();
  DeclarerDomaine();
  DeclarerResultatsServices();
  DeclarerResultatsSaisieHttp();
  DeclarerDictionnaireFlux();
  DeclarerOrdreDeclencherException();
  DeclarerInvocationServices();
  TransfertFlux::DeclarerTransfertFlux();
  GestionCacheNetBase::DeclarerGestionCacheNetBase();
  OrdreTelechargementFichierExterne::DeclarerOrdreTelechargementFichierExterne();
  DeclarerOrdresBaseUtilisateurs();
  DeclarerOrdresEnregistrementBase();
  DeclarerCommandeTransfererLogHier();
  // The option files beside the program, before anything reads the options.
  ChargerOptions();
  CreerTraceReseau();
  BrancherServiceNTApplication();
  // "CONFIG_HTTP" (exact case) first: the configuration tool, with the
  // window's caption and the URL prefix to reserve.
  const std::vector<Chaine>& arguments = ArgumentsProcessus();
  TApplicationMorvane* application = nullptr;
  if (arguments.size() > 1 && arguments[1] == u"CONFIG_HTTP")
    application = new TApplicationConfigHttp(arguments.size() > 2 ? arguments[2] : Chaine(),
                                             arguments.size() > 3 ? arguments[3] : Chaine());
  else
    application = new TApplicationServeurPublication();
  TInstanceApplicationMorvane::Enregistrer(application);
  application->Executer();
  ExecuterFinalisations();
  return 0;
}
