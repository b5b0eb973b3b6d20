// The program's entry: makes the start-up declarations, creates the one
// application object, records it and runs its template; the exit finalisers
// then free every class-only singleton and the application itself.
#include <cstdlib>

#include "app/ApplicationConfigHttpFenetree.h"
#include "app/ApplicationServeurHttp.h"
#include "datacore/CommandeArticle.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "domain/DeclarationsDomaine.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/DeclarationsFondation.h"
#include "http/confighttp/ApplicationConfigHttp.h"
#include "link/CommandeTransfererLogHier.h"
#include "link/DictionnaireFlux.h"
#include "link/InvocationService.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ResultatsSaisieHttp.h"
#include "link/ResultatsServices.h"
#include "link/TraceReseau.h"
#include "pages/DeclarationsPages.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/ArgumentsProcessus.h"
#include "services/communication/ResultatSse.h"
#include "shell/DictionnaireTraductions.h"
#include "shell/OptionsWrappers.h"
#include "shell/ServiceNTApplication.h"
#include "shell/ServiceNTMorvane.h"
#include "storage/bases/DeclarationsStockage.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "ui/kit/Fenetrage.h"
#include "tables/communication/ResultatFichierExterne.h"
#include "verification/import/ServiceImportTessarin.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"

int main() {
  // A stop asked while the program starts takes the way of a later one.
  ApplicationPlateforme::SurveillerSignaux();
  // Every text of the program through the language module.
  InitialiserTraductions();
  // The service's hooks first: whether the program runs as a service
  // decides whether it has windows.
  BrancherServiceNTApplication();
  const std::vector<Chaine>& arguments = ArgumentsProcessus();
  const bool outilConfiguration = arguments.size() > 1 && arguments[1] == u"CONFIG_HTTP";
  // Windowed (not a service, a display reachable): Qt's application before
  // the option files, whose question is then a box, drawn in the kit's
  // default colours (the skin manager comes with the application). The
  // application finds the windows open. The configuration tool has a window
  // too when a display is reachable, else it is the terminal's.
  if (!ServiceNTMorvane().EstLance()) {
    Chaine affichage;
    Fenetrage::Ouvrir(affichage);
  }
  // The option files beside the program, before anything reads the options.
  ChargerOptions();
  DeclarerFondation();
  DeclarerResultatsBase();
  DeclarerOrdresReseau();
  DeclarerCommandesModification();
  DeclarerResultatFichierExterne();
  DeclarerCompteurIdentBaseDOrigine();
  DeclarerStockage();
  DeclarerDomaine();
  // The space pages, which the web exchange serves without including them.
  DeclarerPages();
  DeclarerResultatsServices();
  DeclarerResultatsSaisieHttp();
  DeclarerResultatSse();
  DeclarerDictionnaireFlux();
  DeclarerOrdreDeclencherException();
  DeclarerInvocationServices();
  OrdreTelechargementFichierExterne::DeclarerOrdreTelechargementFichierExterne();
  DeclarerOrdresBaseUtilisateurs();
  DeclarerOrdresEnregistrementBase();
  DeclarerCommandeTransfererLogHier();
  // What the grade-book import answers its caller: the merge counts and its
  // alerts, read back by class name on the other side of the link.
  DeclarerVlmInfosFusionClient();
  DeclarerVlmResultatImportTessarin();
  // The import's service, the last of the product's local registry.
  DeclarerServiceImportTessarin();
  CreerTraceReseau();
  // "CONFIG_HTTP" (exact case) first: the configuration tool, with the
  // window's caption and the URL prefix to reserve.
  TApplicationMorvane* application = nullptr;
  if (outilConfiguration && Fenetrage::Ouvert())
    application = new TApplicationConfigHttpFenetree(arguments.size() > 2 ? arguments[2] : Chaine(),
                                                     arguments.size() > 3 ? arguments[3] : Chaine());
  else if (outilConfiguration)
    application = new TApplicationConfigHttp(arguments.size() > 2 ? arguments[2] : Chaine(),
                                             arguments.size() > 3 ? arguments[3] : Chaine());
  else
    application = new TApplicationServeurHttp();
  TInstanceApplicationMorvane::Enregistrer(application);
  application->Executer();
  // A start that failed ends with a failure status: a service manager then
  // sees the failure (and restarts the program when asked to).
  const int statut = application->DemarrageEchoue() ? EXIT_FAILURE : EXIT_SUCCESS;
  ExecuterFinalisations();
  return statut;
}
