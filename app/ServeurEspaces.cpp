#include "app/ServeurEspaces.h"

#include <chrono>
#include <functional>
#include <memory>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "link/ServeurHttpLien.h"
#include "platform/BoucleMessages.h"
#include "reports/ExportIcalEmploi.h"
#include "reports/RapportTrv.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CustomJournal.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "pages/GestionnaireGadgets.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CleIdentiteICal.h"
#include "web/FabriqueGestionnaireRequetesHttp.h"
#include "web/GestionSSOLiveEdu.h"
#include "web/ClientCasViramel.h"
#include "web/GestionnaireCAS.h"
#include "web/GestionnaireServeurHttp.h"
#include "web/IdentitesCASEnAttente.h"
#include "web/ReglagesCAS.h"
#include "web/RequeteHttpPageCommune.h"
#include "web/ParametresENT.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/SessionUtilisateurXMLVlm.h"

namespace ServeurEspaces {

namespace {

// The queued inputs get this long to reach the main server once the
// program is asked to end.
constexpr std::chrono::seconds kAttenteSaisies{30};

struct TPublication {
  IPtr<TParametresENT> ParametresENT;
  // The ENT partners' web service, which publication opens and closes.
  IPtr<TGestionnaireServeurHttp> GestionnaireServeurHttp;
  // The CAS connector's answers and their two journals.
  IPtr<TGestionnaireCAS> GestionnaireCAS;
  IPtr<TAdminGestionPublicationServeurHttp> Gestion;
  std::unique_ptr<TDeclarationFichiersHttp> Declaration;
  // Freed by its owner, not by its references.
  std::unique_ptr<TGestionnaireFichiersPubliesRurovEra> FichiersPublies;
  std::unique_ptr<Objet_AnalyseRequeteXML> Sessions;
  // The login's user side of each session, over the current base's registry.
  TFabriqueSessionUtilisateurXML FabriqueSessions;
  std::unique_ptr<TServeurHttpViramel> Serveur;
  IPtr<TGestionnaireGadgets> Gadgets;
  IPtr<TGestionSSOLiveEduServeurHttp> LiveEdu;
  std::unique_ptr<TVlmHttpBlackListServeurHttp> BlackList;
  // The answer of the common page, which needs no session.
  Objet_SessionPageCommune PageCommune;
  // The exit hook: true when nothing keeps the program from ending.
  std::function<bool()> PeutTerminer = [] { return true; };
};

TPublication& Publication() {
  static TPublication publication;
  return publication;
}

TJournalHttpPeriodiqueSimple* JournalApplication() {
  return dynamic_cast<TJournalHttpPeriodiqueSimple*>(TCustomJournal::GetJournalParNom(u"Application"));
}

TMkClient* ClientLien() { return NetUser::GetClientDonnees(); }

}  // namespace

void Initialiser(TApplicationMorvane& AApplication) {
  TPublication& p = Publication();
  const IPtr<IPersistanceParametresApplicatif> persistance = GetExtensionTypee<IPersistanceParametresApplicatif>();
  p.ParametresENT = IPtr<TParametresENT>(new TParametresENT(persistance));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionParametresENT::IID, IPtr<IInterface>(static_cast<IGestionParametresENT*>(p.ParametresENT.get())));
  // The CAS sign-on's own settings (the connector's check text is drawn at
  // the first start), then the connector's manager.
  ReglagesCAS::Initialiser(persistance.get());
  TClientCasViramel::EnregistrerFabrique();
  p.GestionnaireCAS = IPtr<TGestionnaireCAS>(new TGestionnaireCAS(DisqueVolumeInformations::RepertoireApplication()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireCAS::IID, IPtr<IInterface>(static_cast<IGestionnaireCAS*>(p.GestionnaireCAS.get())));

  TypeContextePublicationServeurHttp contexte;
  contexte.Persistance = persistance;
  contexte.ConnecteAuServeur = [] {
    TMkClient* client = ClientLien();
    return client != nullptr && client->ConnecteEnTcp();
  };
  contexte.EnServiceNT = [&AApplication] { return AApplication.EstLanceEnServiceNT(); };
  contexte.PeutTerminer = &p.PeutTerminer;
  p.Gestion = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(contexte));
  // The link's data module takes it at its start to give the web service
  // its credentials.
  p.GestionnaireServeurHttp = IPtr<TGestionnaireServeurHttp>(new TGestionnaireServeurHttp());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionServeurHttp::IID, IPtr<IInterface>(static_cast<IGestionServeurHttp*>(p.GestionnaireServeurHttp.get())));
  p.Gestion->SetServiceWeb(p.GestionnaireServeurHttp->ServiceWeb());
  TSingletonDictionnaireExtensions::AjouterExtension(
      {IGestionPublicationServeurHttp::IID, IControlePublicationServeurHttp::IID},
      IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(p.Gestion.get())));
}

void Demarrer() {
  TPublication& p = Publication();
  TJournalHttpPeriodiqueSimple* journal = JournalApplication();
  if (p.Gestion) p.Gestion->SetJournal(journal);

  // The web client's files, from the program's resources. Without them the
  // server still publishes, and its pages say the files are missing.
  try {
    p.Declaration = std::make_unique<TDeclarationFichiersHttp>(u"Espace\\Declaration\\main.xml", u"", u"ServeurHttp");
    if (p.Declaration->ExisteFichiersIncorrects() && journal)
      journal->EcrireSiActif(p.Declaration->GetMessageFichiersIncorrects());
  } catch (const std::exception& E) {
    p.Declaration.reset();
    if (journal) journal->EcrireSiActif(DepuisUtf8(E.what()));
  }
  // The calendar links: the server's own key, kept in the parameter file,
  // and the export that writes the files.
  if (!CleIdentiteICal::Initialiser(GetExtensionTypee<IPersistanceParametresApplicatif>().get()) && journal)
    journal->EcrireSiActif(u"La clé des liens de calendrier n'a pas pu être enregistrée : "
                           u"les liens donnés cesseront à l'arrêt du programme.");
  EnregistrerExportIcalEmploi();
  // The desktop gadgets: the key of their parameters, the server's own like
  // the calendar links', then the manager of their packages and calls.
  if (!CleGadgets::Initialiser(GetExtensionTypee<IPersistanceParametresApplicatif>().get()) && journal)
    journal->EcrireSiActif(u"La clé des gadgets n'a pas pu être enregistrée : "
                           u"les gadgets installés cesseront à l'arrêt du programme.");
  // The report engine that draws the result graphs.
  EnregistrerRapportTrv();
  p.FichiersPublies = std::make_unique<TGestionnaireFichiersPubliesRurovEra>();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireFichiersPubliesServeurHttp::IID,
      IPtr<IInterface>(static_cast<IGestionnaireFichiersPubliesServeurHttp*>(p.FichiersPublies.get())));

  // The sessions of the function-call entry. Each user session is made by
  // the login's factory.
  p.Sessions = std::make_unique<Objet_AnalyseRequeteXML>(&p.FabriqueSessions);
  TServicesEchangeWeb& services = ServicesEchangeWeb();
  services.AnalyseRequeteXML = p.Sessions.get();
  p.Gadgets = IPtr<TGestionnaireGadgets>(new TGestionnaireGadgets(p.Sessions.get()));
  if (!p.Gadgets->Install().Erreur().empty() && journal) journal->EcrireSiActif(p.Gadgets->Install().Erreur());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireGadgets::IID, IPtr<IInterface>(static_cast<IGestionnaireGadgets*>(p.Gadgets.get())));
  // The sign-on to the outside mail service; the service's own settings are
  // read from the registered IInfosLiveEdu at each request.
  p.LiveEdu = IPtr<TGestionSSOLiveEduServeurHttp>(new TGestionSSOLiveEduServeurHttp(
      IPtr<IInfosLiveEdu>(), ParametresSSOLiveEdu::Lire(GetExtensionTypee<IPersistanceParametresApplicatif>().get())));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionSSOLiveEdu::IID, IPtr<IInterface>(static_cast<IGestionSSOLiveEdu*>(p.LiveEdu.get())));
  services.ModeExclusifWeb = [] {
    TMkClient* client = ClientLien();
    return client != nullptr && client->ConnecteEnTcp() &&
           (client->CommunicationTcp()->ModeExclusifServeur() || client->VerrouModeExclusifServeur());
  };
  services.RenvoyerPageCommune = [](const Chaine& AParametre) {
    return Publication().PageCommune.RenvoyerPageCommune(AParametre);
  };
  // Each base the server loads gets the registry of its named requests.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFabriqueGestionnaireRequetesHttp::IID,
      IPtr<IInterface>(static_cast<IFabriqueGestionnaireRequetesHttp*>(
          new TFabriqueGestionnaireRequetesHttp(p.FichiersPublies.get()))));
  services.CleChiffrementCAS = [](Chaine& AMotDePasse) {
    TPublication& publication = Publication();
    if (!publication.ParametresENT || publication.ParametresENT->GetDesactivationCryptage()) return false;
    AMotDePasse = publication.ParametresENT->GetMotDePasseCAS().GetMotDePasse();
    return true;
  };

  TypeContexteServeurHttpViramel contexte;
  contexte.FournisseursStatistiques = GetListeFournisseurLogStatistiques();
  contexte.Persistance = GetExtensionTypee<IPersistanceParametresApplicatif>();
  contexte.DeclarationFichiers = p.Declaration.get();
  contexte.GestionnaireFichiersPublies = p.FichiersPublies.get();
  if (journal) contexte.JournalApplication = IPtr<IAdministrationJournal>(static_cast<IAdministrationJournal*>(journal));
  if (p.GestionnaireCAS) {
    contexte.JournalEvenementCAS = p.GestionnaireCAS->JournalEvenements();
    contexte.JournalFederationIdentiteCAS = p.GestionnaireCAS->JournalFederation();
  }
  p.Serveur = std::make_unique<TServeurHttpViramel>(contexte);
  p.Serveur->EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
      p.Sessions.get(), &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
  p.Serveur->EvenementCheminSecurise = TMkServeurHttp::TEvenementCheminSecuriseHttp(
      p.Sessions.get(), &Objet_AnalyseRequeteXML::SurEvenementGetSurCommunicationAvecServeur);
  p.Serveur->EvenementFiltreChemin = TMkServeurHttp::TEvenementCheminHttp(
      p.Sessions.get(), &Objet_AnalyseRequeteXML::SurEvenementSurCommunicationAvecServeurFiltreChemin);
  // The blacklist writes to the space server's journal "Blacklist"; its
  // lists read the settings registered above.
  p.BlackList = std::make_unique<TVlmHttpBlackListServeurHttp>();
  services.BlackList = p.BlackList.get();
  if (p.Gestion) p.Gestion->SetServeurHttp(p.Serveur.get());
}

void Arreter() {
  TPublication& p = Publication();
  if (p.Gestion && p.Gestion->GetPublicationActive()) {
    try {
      p.Gestion->Arreter();
    } catch (const std::exception&) {
      // The program ends all the same; the journal holds the stop's steps.
    }
  }
  // The queued inputs reach the main server while the loop still runs.
  TraiterMessagesJusqua([&p] { return p.PeutTerminer(); }, kAttenteSaisies);
  if (p.Gestion) {
    p.Gestion->LibererClientCas(true);
    p.Gestion->SetServeurHttp(nullptr);
    p.Gestion->SetServiceWeb(nullptr);
    p.Gestion->SetJournal(nullptr);
  }
  if (p.GestionnaireServeurHttp) p.GestionnaireServeurHttp->ArreterServiceWeb();
  ServicesEchangeWeb() = TServicesEchangeWeb();
  p.BlackList.reset();
  p.Serveur.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireGadgets::IID);
  p.Gadgets.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSSOLiveEdu::IID);
  p.LiveEdu.reset();
  // A sign-in ticket still being asked for gets a moment to end before the
  // program does (its thread holds what it uses).
  TraiterMessagesJusqua([] { return TGestionSSOLiveEduServeurHttp::ThreadsEnCours() == 0; }, std::chrono::seconds(5));
  p.Sessions.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireFichiersPubliesServeurHttp::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueGestionnaireRequetesHttp::IID);
  RetirerExportIcalEmploi();
  RetirerRapportTrv();
  p.FichiersPublies.reset();
  p.Declaration.reset();
  for (const TGUID& iid : {IGestionPublicationServeurHttp::IID, IControlePublicationServeurHttp::IID,
                           IGestionServeurHttp::IID, IGestionParametresENT::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(iid);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireCAS::IID);
  TIdentitesCASEnAttente::Retirer();
  p.GestionnaireCAS.reset();
  p.Gestion.reset();
  p.GestionnaireServeurHttp.reset();
  p.ParametresENT.reset();
}

}  // namespace ServeurEspaces
