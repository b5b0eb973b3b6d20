#include "app/ApplicationServeurHttp.h"

#include <chrono>
#include <vector>

#include "app/RessourcesApplicationServeurHttp.h"
#include "datacore/ListeNetBases.h"
#include "datacore/SqueletteNetFichier.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/JeuxCouleurs.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/InformationApplication.h"
#include "foundation/ObjRegistre.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "platform/NettoyageTemporaires.h"
#include "platform/CheminsSysteme.h"
#include "http/AdminConfigHttp.h"
#include "foundation/MagasinRegistreProgramme.h"
#include "foundation/Soap.h"
#include "http/FabriqueProxiesServeurHttp.h"
#include "http/InstanciateurBaseServeurHttp.h"
#include "http/confighttp/ProxyConfigHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/fichiersinternet/GestionnaireFichiersPublies.h"
#include "link/AdminServeurAuthentification.h"
#include "link/CommunicationTcpClient.h"
#include "link/FicheNetClient.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionCacheNetBase.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/GestionnaireFichier.h"
#include "link/I_AdministrationAuthentification.h"
#include "link/InformationsConnexion.h"
#include "link/InfosFluxNetBase.h"
#include "link/InfosLiveEduClient.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/Interlocuteur.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MenuMorvane.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "link/OrdresTransfertFlux.h"
#include "link/TransfertFlux.h"
#include "pages/GestionnaireGadgets.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "reports/ExportIcalEmploi.h"
#include "reports/RapportTrv.h"
#include "services/framework/FabriqueServicesLocauxClient.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "services/communication/ParametresAntiVirus.h"
#include "shell/CmdLine.h"
#include "shell/DictionnaireTraductions.h"
#include "shell/FichierMDPSPRPourServiceNT.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/I_JournalEvenements.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/LigneDeCommandeService.h"
#include "shell/ListeFournisseurLogStatistiques.h"
#include "shell/OptionsLibrairies.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/RessourcesShell.h"
#include "shell/ServiceNTMorvane.h"
#include "shell/SuiviTerminal.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/AdministrationHttpViramel.h"
#include "web/AnalyseRequeteXML.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/CleIdentiteICal.h"
#include "web/ClientCasViramel.h"
#include "web/FabriqueGestionnaireRequetesHttp.h"
#include "web/GestionSSOLiveEdu.h"
#include "web/GestionnaireCAS.h"
#include "web/GestionnaireServeurHttp.h"
#include "web/IdentitesCASEnAttente.h"
#include "web/JvSvcWPage.h"
#include "web/ParametresENT.h"
#include "web/ReglagesCAS.h"
#include "web/RequeteHttpPageCommune.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "ui/kit/Fenetrage.h"
#include "ui/screens/EcnClient.h"
#include "ui/kit/GestionCacheImages.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/kit/ImplMonsieurFiche.h"
#include "ui/kit/MKFichePatience.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/screens/EcnGlobale.h"
#include "ui/screens/EcnNettoyage.h"
#include "ui/screens/EcnPrincipalServeurHttp.h"
#include "ui/screens/FicheVerificationMDP.h"
#include "ui/screens/PasswordDlgSkinee.h"
#include "verification/FabriqueVerificateurBaseVlm.h"

MK_DEFINIR_CLASSE(TApplicationServeurHttp, TApplicationVlmeBase, nullptr)

namespace {

// The errors the application shows also go to the event journal: a server
// run as a service has nobody reading its standard error. They go under the
// category of the application's start and stop, which the journal file
// declares (it drops events of categories it does not know).
void JournaliserErreur(const Chaine& ATitre, const Chaine& AMessage) {
  if (AMessage.empty()) return;
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                               LoadResString(I_JournalEvenements_RS_PrioriteErreur),
                               ATitre.empty() ? AMessage : ATitre, ATitre.empty() ? Chaine() : AMessage, 1);
}

void Enregistrer(std::initializer_list<TGUID> AIIDs, const IPtr<IInterface>& AObjet) {
  TSingletonDictionnaireExtensions::AjouterExtension(AIIDs, AObjet);
}

void Retirer(const TGUID& AIID) { TSingletonDictionnaireExtensions::SupprimerExtension(AIID); }

// What a save killed before its end left beside the files the program
// keeps (the parameter file, the registry, the web configuration, the base
// cache, the users base) goes at start, once this copy holds the program
// folder's single-instance name: no other copy is writing them then. Each
// file removed is journalled.
void NettoyerTemporairesLaisses(TJournalHttpPeriodiqueSimple& AJournal) {
  struct TDossierConserve {
    Chaine Repertoire;
    TNomsConserves Noms;
  };
  std::vector<TDossierConserve> dossiers;
  const auto ajouterFichier = [&dossiers](const Chaine& AFichier) {
    if (AFichier.empty()) return;
    const Chaine dossier = DossierDuChemin(AFichier);
    dossiers.push_back({dossier, {AFichier.substr(dossier.size())}});
  };
  if (auto* parametres =
          dynamic_cast<TPersistanceParametresApplicatif*>(GetExtensionTypee<IPersistanceParametresApplicatif>().get()))
    ajouterFichier(parametres->NomFichier());
  ajouterFichier(MagasinRegistreProgramme().Fichier());
  dossiers.push_back({TAdminConfigHttp::RepertoireConfiguration(), {u"*.txt"}});
  if (auto* cache = dynamic_cast<TGestionCacheNetBase*>(GetExtensionTypee<IGestionCacheNetBase>().get()))
    dossiers.push_back({cache->RepertoireCache(), TGestionCacheNetBase::NomsFichiersConserves()});
  if (auto* utilisateurs = dynamic_cast<TGestionBaseUtilisateurs*>(GetExtensionTypee<IGestionBaseUtilisateurs>().get()))
    ajouterFichier(utilisateurs->GetNomFichier());
  for (const TDossierConserve& dossier : dossiers)
    for (const Chaine& nom : NettoyerTemporaires(dossier.Repertoire, dossier.Noms))
      AJournal.EcrireSiActif(Format(LoadResString(rsTemporaireLaisseSupprime), {dossier.Repertoire + nom}));
}

// A sign-in ticket of the outside mail service still being asked for gets
// this long to end before the program does (its thread holds what it uses).
constexpr std::chrono::seconds kAttenteThreadsLiveEdu{5};

}  // namespace

TApplicationServeurHttp::TApplicationServeurHttp()
    : FFabriqueSessions(std::make_unique<TFabriqueSessionUtilisateurXML>()),
      FAnalyseRequetes(std::make_unique<Objet_AnalyseRequeteXML>(FFabriqueSessions.get())),
      FPageCommune(std::make_unique<Objet_SessionPageCommune>()) {
  // The base constructor's call reached only its own version.
  DefinirIdentiteServiceNT();
}

TApplicationServeurHttp::~TApplicationServeurHttp() {
  FPageCommune.reset();
  FAnalyseRequetes.reset();
}

void TApplicationServeurHttp::DefinirIdentiteServiceNT() {
  TServiceNTMorvane& service = ServiceNTMorvane();
  service.SetIdentifiant(Chaine(u"ServeurVLMENET") + u"21" + u"0" + u"Service");
  service.SetTitre(Chaine(u"Serveur VLME.NET ") + u"21" + u"0");
  service.FDescription = LoadResString(rsDescriptionServiceServeurHttp);
  service.SetNomGroupe(u"VIRAMEL");
}

bool TApplicationServeurHttp::TraiterLigneDeCommande() {
  // The server's actions run the common ones first.
  if (TApplicationMorvane::TraiterLigneDeCommande()) return true;
  TApplicationLigneDeCommande application;
  application.InstallerServiceNT = [this](const Chaine& ANomProduit) {
    InstallerServiceNT(ANomProduit);
    return true;
  };
  application.DesinstallerServiceNT = [this](const Chaine& ANomProduit) {
    DesinstallerServiceNT(ANomProduit);
    return true;
  };
  application.AfficherErreur = [this](const Chaine& AMessage) { AfficherErreur(Chaine(), AMessage); };
  application.AfficherMessage = [this](const Chaine& AMessage) { AfficherMessage(Chaine(), AMessage); };
  application.DefinirIdentiteServiceNT = [this] { DefinirIdentiteServiceNT(); };
  return TraiterLigneDeCommandeServeurHttp(ServiceNTMorvane(), application);
}

void TApplicationServeurHttp::Initialiser() {
  // A program without its language module is not installed correctly.
  VerifierModuleDeRessourcesCharge();
  // A main server's port that is no port would leave the link searching for
  // ever without a word: the program does not start, and says why.
  if (TCmdLine::ParamCount() == 2) {
    const Chaine port = TCmdLine::ParamStr(2);
    int32_t numero = 0;
    if (!TryStrToInt(port, numero) || numero < 1 || numero > 65535)
      throw Exception(Format(LoadResString(rsPortServeurPrincipalIncorrect), {port}));
  }
  // 1. The product information: the layers below name their files after it.
  Enregistrer({IInformationApplication::IID, IInformationApplicationJV::IID},
              IPtr<IInterface>(IPtr<IInformationApplication>(
                  new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA"))));
  // The published base reaches the main server's services through it, and
  // its list then takes the program's own local services; the local
  // registry answers the integrity questions and serves a base alone.
  TFabriqueProxiesServeurHttp::Enregistrer();
  TFabriqueServicesLocauxClient::Enregistrer();
  TFabriqueServicesLocaux::Enregistrer();
  // The verifier the published base gets once its data are read; its
  // declarations are checked here, so that a bad one stops the start.
  TFabriqueVerificateurBaseVlm::Enregistrer();
  // 2. Platform hooks, interlocutor manager, event journals, parameter file.
  TApplicationVlmeBase::Initialiser();
  DefinirJournalErreurs(&JournaliserErreur);
  // 3. Windows, when not a service and a display is reachable: the skin
  //    manager (the main windows in "Fraise", the dialogs in "Souris") and
  //    the image cache. Otherwise nothing of the windows exists.
  OuvrirFenetres();
  // 4. The application journal: administrable, 20 MiB, no announcement,
  //    timestamped, daily.
  FJournalApplication = std::make_unique<TJournalHttpPeriodiqueSimple>(
      u"Application", DisqueVolumeInformations::RepertoireApplication() + u"Journaux/ServeurHttp/Application/.log",
      true, true, false, 20, true);
  FJournalApplication->SetActif(true);
  // 5. The users base.
  IPtr<TGestionBaseUtilisateurs> baseUtilisateurs(new TGestionBaseUtilisateurs(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
  Enregistrer({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
              IPtr<IInterface>(baseUtilisateurs->CommeInterface()));
  baseUtilisateurs->Instancier();
  // 6. The connected user.
  IPtr<TGestionUtilisateurConnecte> connecte(
      new TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs>(baseUtilisateurs.get())));
  Enregistrer({IGestionUtilisateurConnecte::IID}, IPtr<IInterface>(connecte->CommeInterface()));
  // 7. The messages to read.
  DeclarerMessagesALire();
  IPtr<TGestionMessageALireClient> messages(new TGestionMessageALireClient(
      IPtr<IGestionUtilisateurConnecte>(connecte.get()), IPtr<IGestionBaseUtilisateurs>(baseUtilisateurs.get())));
  Enregistrer({IGestionMessageALireClient::IID}, IPtr<IInterface>(messages->CommeInterface()));
  // 8. The connection state machine, whose idle step is the application's
  //    additional idle handler (one transition at most per idle pass).
  FMachine = IPtr<TMachineAEtatsServeurHttp>(new TMachineAEtatsServeurHttp());
  FMachine->EtapeIdleEnService = false;
  FMachine->AfterConstruction();
  Enregistrer({IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID},
              IPtr<IInterface>(FMachine->CommeInterface()));
  // 9. The parameter persistence.
  const IPtr<IPersistanceParametresApplicatif> persistance = GetExtensionTypee<IPersistanceParametresApplicatif>();
  // 10. The base-file managers the program makes are the clients' ones.
  TInstanciateurGestionnaireFichierClients::Enregistrer();
  // 11. The settings groups, each read at its creation.
  IPtr<TParametresENT> ent(new TParametresENT(persistance));
  Enregistrer({IGestionParametresENT::IID}, IPtr<IInterface>(static_cast<IGestionParametresENT*>(ent.get())));
  IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
  Enregistrer({IGestionParametresServiceNT::IID}, IPtr<IInterface>(serviceNT->CommeInterface()));
  IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));
  Enregistrer({IGestionParametresServiceWebAdmin::IID},
              IPtr<IInterface>(static_cast<IGestionParametresServiceWebAdmin*>(webAdmin.get())));
  IPtr<TParametresConnexionClientRiche> clientRiche(new TParametresConnexionClientRiche(persistance));
  Enregistrer({IParametresConnexionClientRiche::IID}, IPtr<IInterface>(clientRiche->CommeInterface()));
  // The web server's external-file service scans each content with these.
  IPtr<TParametresAntiVirus> antiVirus(new TParametresAntiVirus(persistance.get()));
  Enregistrer({IFournisseurParametresSse::IID}, IPtr<IInterface>(antiVirus->CommeInterface()));
  TypeContextePublicationServeurHttp contexte;
  contexte.Persistance = persistance;
  contexte.Journal = FJournalApplication.get();
  contexte.ConnecteAuServeur = [] {
    TMkClient* client = NetUser::GetClientDonnees();
    return client != nullptr && client->ConnecteEnTcp();
  };
  contexte.EnServiceNT = [this] { return EstLanceEnServiceNT(); };
  contexte.PeutTerminer = &FPeutTerminer;
  FPublication = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(contexte));
  Enregistrer({IGestionPublicationServeurHttp::IID, IControlePublicationServeurHttp::IID},
              IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(FPublication.get())));
  // The outgoing requests' proxy saved by the configuration tool; a file
  // that does not read leaves the environment's proxy.
  try {
    ProxyConfigHttp::Charger();
  } catch (const Exception& E) {
    AfficherErreur(Chaine(), E.Message());
  }
  // 12. The CAS sign-on: its own settings (the connector's check text is
  //     drawn at the first start), the connector, then the manager; the
  //     desktop gadgets: their parameters' key, the server's own, then the
  //     manager of their packages and calls.
  ReglagesCAS::Initialiser(persistance.get());
  TClientCasViramel::EnregistrerFabrique();
  IPtr<TGestionnaireCAS> cas(new TGestionnaireCAS(DisqueVolumeInformations::RepertoireApplication()));
  Enregistrer({IGestionnaireCAS::IID}, IPtr<IInterface>(static_cast<IGestionnaireCAS*>(cas.get())));
  if (!CleGadgets::Initialiser(persistance.get()))
    FJournalApplication->EcrireSiActif(LoadResString(rsCleGadgetsNonEnregistree));
  IPtr<TGestionnaireGadgets> gadgets(new TGestionnaireGadgets(FAnalyseRequetes.get()));
  if (!gadgets->Install().Erreur().empty()) FJournalApplication->EcrireSiActif(gadgets->Install().Erreur());
  Enregistrer({IGestionnaireGadgets::IID}, IPtr<IInterface>(static_cast<IGestionnaireGadgets*>(gadgets.get())));
  // 13. The service's one-shot password file.
  IPtr<TFichierMDPSPRPourServiceNT> fichierMDP(new TFichierMDPSPRPourServiceNT());
  Enregistrer({IFichierMDPSPRPourServiceNT::IID}, IPtr<IInterface>(fichierMDP->CommeInterface()));
  // 14. The statistics providers.
  Enregistrer({IListeFournisseurLogStatistiques::IID},
              IPtr<IInterface>(static_cast<IListeFournisseurLogStatistiques*>(
                  new TListeFournisseurLogStatistiques(u"ServeurHttp"))));
  // 15. The stream-transfer client.
  Enregistrer({IGestionnaireTransfertFluxClient::IID},
              IPtr<IInterface>(static_cast<IGestionnaireTransfertFluxClient*>(new TGestionnaireTransfertFluxClient())));
  // 16. The base cache; windowed, its copies show their progress windows.
  IPtr<IInstanciateurProgression> progressions;
  if (Fenetrage::Ouvert())
    if (const IPtr<IGestionSkin> skin = GetExtensionTypee<IGestionSkin>())
      progressions = IPtr<IInstanciateurProgression>(
          static_cast<IInstanciateurProgression*>(new TInstanciateurProgressionSkinnee(skin)));
  Enregistrer({IGestionCacheNetBase::IID},
              IPtr<IInterface>(static_cast<IGestionCacheNetBase*>(new TGestionCacheNetBase(
                  GetExtensionTypee<IInformationApplication>(), IPtr<IListeNetFormatterClass>(new TListeNetFormatterClassViraMel()),
                  IPtr<IDecoupeurDonneesBrutes>(
                      new TDecoupeurDonneesBrutesStandard(TDecoupeurDonneesBrutesStandard::cTailleBlocProgramme)),
                  progressions, IPtr<IGestionUtilisateurConnecte>(connecte.get())))));
  // 17. The stream-transfer service.
  Enregistrer({IServiceTransfertFlux::IID},
              IPtr<IInterface>(static_cast<IServiceTransfertFlux*>(new TServiceTransfertFlux())));
  // 18. The stream-transfer commands and the stream descriptions.
  OrdresTransfertFlux::DeclarerOrdresTransfertFlux();
  InfosFluxNetBase::DeclarerInfosFluxNetBase();
  // 19. The published base is the server's.
  ListeNetBases::ListeNetBases()->SetInstanciateurBase(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseServeurHttp())));
  // 20. The event journals.
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) {
    journaux->SetActif(1, true);
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                               LoadResString(I_JournalEvenements_RS_PrioriteInfo), LoadResString(rsDemarrageApplication),
                               Chaine(), 1);
  }
}

void TApplicationServeurHttp::OuvrirFenetres() {
  if (EstLanceEnServiceNT()) return;
  Chaine affichage;
  if (!Fenetrage::Ouvrir(affichage)) return;
  IPtr<TGestionSkinServeurHttp> skins(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", nullptr));
  skins->SetJeuCouleurs(0, JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  skins->SetJeuCouleurs(1, JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut));
  Enregistrer({IGestionSkin::IID}, IPtr<IInterface>(skins->CommeInterface()));
  Enregistrer({IGestionCacheImages::IID}, IPtr<IInterface>(IPtr<TGestionCacheImages>(new TGestionCacheImages())->CommeInterface()));
  // The assistant's help service: the help buttons' hints and boxes (this
  // program carries no help descriptions: no hint, no box).
  Enregistrer({IMonsieurFiche::IID}, IPtr<IInterface>(IPtr<TMonsieurFiche>(new TMonsieurFiche())->CommeInterface()));
  // The administrator's password is asked in its dialog, no longer at the
  // terminal.
  TPasswordDlgSkinee::Installer();
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                               LoadResString(I_JournalEvenements_RS_PrioriteInfo), LoadResString(rsAffichageTitre),
                               Format(LoadResString(rsAffichageOuvert), {affichage}), 1);
}

void TApplicationServeurHttp::Demarrer() {
  // 1. Event-journal categories, commit mode.
  TApplicationVlmeBase::Demarrer();
  const IPtr<IPersistanceParametresApplicatif> persistance = GetExtensionTypee<IPersistanceParametresApplicatif>();
  // 2. The published files, searched under "wwwroot" too; each base the
  //    server loads gets the registry of its named requests over them.
  FGestionnaireFichiersPublies = std::make_unique<TGestionnaireFichiersPubliesRurovEra>();
  FGestionnaireFichiersPublies->AddChemin(DisqueVolumeInformations::RepertoireApplication() + u"wwwroot");
  Enregistrer({IGestionnaireFichiersPubliesServeurHttp::IID},
              IPtr<IInterface>(static_cast<IGestionnaireFichiersPubliesServeurHttp*>(FGestionnaireFichiersPublies.get())));
  Enregistrer({IFabriqueGestionnaireRequetesHttp::IID},
              IPtr<IInterface>(static_cast<IFabriqueGestionnaireRequetesHttp*>(
                  new TFabriqueGestionnaireRequetesHttp(FGestionnaireFichiersPublies.get()))));
  // The calendar links: the server's own key, kept in the parameter file,
  // and the export that writes the files; the report engine of the graphs.
  if (!CleIdentiteICal::Initialiser(persistance.get()))
    FJournalApplication->EcrireSiActif(LoadResString(rsCleICalNonEnregistree));
  EnregistrerExportIcalEmploi();
  EnregistrerRapportTrv();
  // 3. The web spaces' declared files, from the program's resources.
  FDeclarationEspaces = std::make_unique<TDeclarationFichiersHttp>(u"Espace\\Declaration\\main.xml", u"", u"ServeurHttp");
  // 4. The web-space server.
  TypeContexteServeurHttpViramel contexteServeur;
  contexteServeur.FournisseursStatistiques = GetListeFournisseurLogStatistiques();
  contexteServeur.Persistance = persistance;
  contexteServeur.DeclarationFichiers = FDeclarationEspaces.get();
  contexteServeur.GestionnaireFichiersPublies = FGestionnaireFichiersPublies.get();
  contexteServeur.JournalApplication =
      IPtr<IAdministrationJournal>(static_cast<IAdministrationJournal*>(FJournalApplication.get()));
  if (const IPtr<IGestionnaireCAS> cas = GetExtensionTypee<IGestionnaireCAS>()) {
    if (auto* gestionnaire = dynamic_cast<TGestionnaireCAS*>(cas.get())) {
      contexteServeur.JournalEvenementCAS = gestionnaire->JournalEvenements();
      contexteServeur.JournalFederationIdentiteCAS = gestionnaire->JournalFederation();
    }
  }
  FServeurEspaces = std::make_unique<TServeurHttpViramel>(contexteServeur);
  // 5. The start in the application journal.
  FJournalApplication->EcrireSiActif(LoadResString(rsDemarrageApplication));
  FJournalApplication->EcrireSiActif(LoadResString(EstLanceEnServiceNT() ? rsDemarrageEnService : rsDemarrageManuel));
  // 6. No icon, title or main form here.
  // 7. One copy per program folder.
  VerifierInstanceUnique(!EstLanceEnServiceNT(),
                         ApplicationCommuneMorvane::NomInstanceUnique(DisqueVolumeInformations::RepertoireApplication()),
                         1, Chaine());
  //    Then what a save killed before its end left behind.
  NettoyerTemporairesLaisses(*FJournalApplication);
  // 8. Never from a remote folder.
  if (EstSurDisqueDistant()) {
    AfficherErreur(Chaine(), LoadResString(rsExecutionDistanteMessage));
    throw Exception(LoadResString(rsExecutionDistanteInterdite));
  }
  // 9. The registry base of the program's settings, 5 remembered bases by
  //    default (half of what is given).
  if (const IPtr<IInformationApplication> information = GetExtensionTypee<IInformationApplication>()) {
    TypeVersion version;
    information->GetVersion(version);
    ObjRegistre::InitialiserRegistre(version, 10);
  }
  // 10. The connection information.
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion());
  Enregistrer({IInformationsConnexion::IID}, IPtr<IInterface>(infos->CommeInterface()));
  // 11. The server-state manager with the ENT partners' web service, given
  //     to the publication settings; the web-service server's blacklist.
  FGestionnaireServeurHttp = IPtr<TGestionnaireServeurHttp>(new TGestionnaireServeurHttp());
  Enregistrer({IGestionServeurHttp::IID},
              IPtr<IInterface>(static_cast<IGestionServeurHttp*>(FGestionnaireServeurHttp.get())));
  FPublication->SetServiceWeb(FGestionnaireServeurHttp->ServiceWeb());
  FBlackList = std::make_unique<TVlmHttpBlackListServeurHttp>();
  // Windowed, the connection dialog's window shows the manager's dialog.
  if (Fenetrage::Ouvert() && FGestionnaireServeurHttp->DialogueMotDePasse() != nullptr)
    TFicheVerificationMDP::CreerPour(*FGestionnaireServeurHttp->DialogueMotDePasse());
  // 12. The administrator's login before the console's administration work.
  Enregistrer({IAdministrationAuthentification::IID},
              IPtr<IInterface>(static_cast<IAdministrationAuthentification*>(new TAdminServeurAuthentification())));
  // 13. The link's data module; windowed, the wait window "Chargement en
  // cours ..." shows while it is made, and goes whatever happens.
  IPtr<IProgression> chargement;
  if (Fenetrage::Ouvert()) {
    IPtr<TInstanciateurProgressionSkinnee> fenetres(
        new TInstanciateurProgressionSkinnee(GetExtensionTypee<IGestionSkin>()));
    fenetres->CreerProgression(LoadResString(rsPatienceChargementEnCours), cOptionProgressionJaugeInfinie, chargement);
    if (chargement) chargement->Afficher();
  }
  struct TFinChargement {
    IPtr<IProgression>& Fenetre;
    ~TFinChargement() {
      if (Fenetre) Fenetre->Masquer();
    }
  } finChargement{chargement};
  CreerFiches();
  // 14. The main server's interlocutors, kinds 1, 2, 8 and 4.
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs()) {
    for (int32_t genre : {1, 2, 8, 4}) {
      IPtr<TInterlocuteurServeur> interlocuteur(new TInterlocuteurServeur(
          genre, {IPtr<ICommuniquantReseau>(FFicheNetClient->Client())}, 0, &GestionnaireEvenements()));
      gestionnaire->AjouterInterlocuteur({genre},
                                         IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(interlocuteur.get())));
    }
  }
  // 15. The outside mail service's settings (sent by the main server) and
  //     its sign-on.
  IPtr<TInfosLiveEduClient> liveEdu(new TInfosLiveEduClient(&GestionnaireEvenements(), FFicheNetClient->Client()));
  Enregistrer({IInfosLiveEdu::IID}, IPtr<IInterface>(liveEdu->CommeInterface()));
  Enregistrer({IGestionSSOLiveEdu::IID},
              IPtr<IInterface>(static_cast<IGestionSSOLiveEdu*>(new TGestionSSOLiveEduServeurHttp(
                  IPtr<IInfosLiveEdu>(liveEdu.get()), ParametresSSOLiveEdu::Lire(persistance.get())))));
  // With the selection screen, the two arguments are the first arrival's
  // connection.
  if (FEcranClient && TCmdLine::ParamCount() == 2) {
    infos->SetAdresse(TCmdLine::ParamStr(1));
    infos->SetPort(TCmdLine::ParamStr(2));
  }
  // 16. The connection state machine started on the link client.
  FMachine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFicheNetClient.get())));
  // 17. From now on every idle pass lets the machine advance.
  SetOnIdleSupplementaire(TIdleEvent(this, &TApplicationServeurHttp::IdleMachine));
  // 18. Two plain arguments: the main server's address and port.
  //     (the port was checked at initialisation).
  if (TCmdLine::ParamCount() == 2) {
    infos->SetAdresse(TCmdLine::ParamStr(1));
    infos->SetPort(TCmdLine::ParamStr(2));
  }
  // 19. The administration console, listening only when administration is
  //     enabled.
  FDeclarationAdministration = std::make_unique<TDeclarationFichiersHttp>(
      u"AdministrationServeurHTTP\\Declaration\\main.xml", u"", u"AdministrationServeurHTTP");
  TypeContexteAdministrationHttpViramel contexteAdministration;
  contexteAdministration.DeclarationFichiers = static_cast<TDeclarationFichiersHttp*>(FDeclarationAdministration.get());
  contexteAdministration.FournisseursStatistiques = GetListeFournisseurLogStatistiques();
  contexteAdministration.Persistance = persistance;
  FServeurAdministration = std::make_unique<TAdministrationHttpViramelServeurHttp>(contexteAdministration);
  FServeurAdministration->Configurer(false, u"8001");
  FServeurAdministration->Demarrer();
  if (const uint16_t portConsole = FServeurAdministration->PortEcoute())
    SuiviTerminal::Ecrire(Format(LoadResString(rsSuiviConsole),
                                 {FServeurAdministration->Adresse, static_cast<int32_t>(portConsole)}));
  // 20. Compression, keep-alive and the support's access from the
  //     publication settings.
  FPublication->SetServeurHttp(FServeurEspaces.get());
  // 21. The function-call entry: the request dispatcher's handlers, the
  //     input ring and its thread, and what the web exchange asks of the
  //     program.
  FServeurEspaces->EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
      FAnalyseRequetes.get(), &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
  FServeurEspaces->EvenementCheminSecurise = TMkServeurHttp::TEvenementCheminSecuriseHttp(
      FAnalyseRequetes.get(), &Objet_AnalyseRequeteXML::SurEvenementGetSurCommunicationAvecServeur);
  FServeurEspaces->EvenementFiltreChemin = TMkServeurHttp::TEvenementCheminHttp(
      FAnalyseRequetes.get(), &Objet_AnalyseRequeteXML::SurEvenementSurCommunicationAvecServeurFiltreChemin);
  TSaisieClientLeger::Demarrer();
  TServicesEchangeWeb& services = ServicesEchangeWeb();
  services.AnalyseRequeteXML = FAnalyseRequetes.get();
  services.BlackList = FBlackList.get();
  services.ModeExclusifWeb = [] {
    TMkClient* client = NetUser::GetClientDonnees();
    return client != nullptr && client->ConnecteEnTcp() &&
           (client->CommunicationTcp()->ModeExclusifServeur() || client->VerrouModeExclusifServeur());
  };
  services.SaisieBloquee = [this] { return FSaisieBloquee; };
  services.RenvoyerPageCommune = [this](const Chaine& AParametre) {
    return FPageCommune->RenvoyerPageCommune(AParametre);
  };
  services.CleChiffrementCAS = [](Chaine& AMotDePasse) {
    const IPtr<IGestionParametresENT> parametres = GetExtensionTypee<IGestionParametresENT>();
    auto* ent = dynamic_cast<TParametresENT*>(parametres.get());
    if (ent == nullptr || ent->GetDesactivationCryptage()) return false;
    AMotDePasse = ent->GetMotDePasseCAS().GetMotDePasse();
    return true;
  };
  // 22. The ENT partners' first-page interface, UTF-8.
  DeclarerJvSvcWPage(FGestionnaireServeurHttp->Registre());
  // 23. The declared files of the web spaces, then the console's.
  VerifierDeclaration(FDeclarationEspaces.get());
  VerifierDeclaration(FDeclarationAdministration.get());
}

void TApplicationServeurHttp::VerifierDeclaration(TDeclarationFichiersInternet* ADeclaration) {
  if (ADeclaration == nullptr || !ADeclaration->ExisteFichiersIncorrects()) return;
  const Chaine message = ADeclaration->GetMessageFichiersIncorrects();
  SetOnIdleSupplementaire(TIdleEvent());
  AfficherErreur(Chaine(), message);
  if (!GOptionsLibrairies.debug) throw Exception(message);
  SetOnIdleSupplementaire(TIdleEvent(this, &TApplicationServeurHttp::IdleMachine));
}

void TApplicationServeurHttp::IdleMachine(TObject* /*ASender*/, bool& ADone) {
  if (FMachine) FMachine->SurIdle(ADone);
}

void TApplicationServeurHttp::CreerFiches() {
  // Windowed, the main window first: the link's client form talks to it.
  if (Fenetrage::Ouvert()) {
    TFicheServeurHttp::TypeContexte contexte;
    contexte.EstConnecte = [this] {
      TMkClientDonnees* client = DonneesClient();
      return client != nullptr && client->TcpActif();
    };
    contexte.DonneesClientExistent = [this] { return DonneesClient() != nullptr; };
    contexte.TerminerApplication = [] { ApplicationPlateforme::Terminate(); };
    FFicheServeurHttp = std::make_unique<TFicheServeurHttp>(nullptr, std::move(contexte));
    InstallerFermerFenetres(&EcnPrincipalServeurHttp::FermerFenetres);
    I_MachineAEtatsServeurHttp::InstallerAffichageFichePrincipale([](bool AVisible, bool AActive) {
      TFicheServeurHttp* fiche = EcnPrincipalServeurHttp::FicheServeurHttp();
      if (fiche == nullptr) return;
      fiche->SetEnabled(AActive);
      fiche->SetVisible(AVisible);
    });
  }
  FFicheNetClient = IPtr<TFicheNetClient>(new TFicheNetClient(&GestionnaireEvenements()));
  FFicheNetClient->JournalApplication = FJournalApplication.get();
  if (FFicheServeurHttp) {
    FFicheNetClient->SurNomBase = [](const Chaine& ANomBase) {
      if (TFicheServeurHttp* fiche = EcnPrincipalServeurHttp::FicheServeurHttp()) fiche->SetNomBase(ANomBase);
    };
    FFicheNetClient->SurChangementUtilisateurs = [] {
      if (TFicheServeurHttp* fiche = EcnPrincipalServeurHttp::FicheServeurHttp()) fiche->Actualiser();
    };
    // The server selection screen, on the link client; the state machine
    // shows it while no main server is connected.
    FEcranClient = std::make_unique<TEcranClient>(nullptr, FFicheNetClient.get(), &GestionnaireEvenements());
    I_MachineAEtatsServeurHttp::InstallerAffichageEcranClient([](bool AVisible) {
      if (TEcranClient* ecran = EcnClient::EcranClient()) ecran->SetVisible(AVisible);
    });
  }
  // Windowed, the hidden form of the shared dialogs comes after the main
  // window, the link's client form and the client screen; the new-year
  // dialog becomes the base-file manager's question.
  if (FFicheServeurHttp) {
    FFicheGlobale = std::make_unique<TFicheGlobale>(nullptr);
    EcnNettoyage::Installer(true);
  }
}

void TApplicationServeurHttp::LibererFiches() {
  if (!FFicheNetClient && !FFicheServeurHttp) return;
  // The shared dialogs first: nothing asks in them any more.
  EcnNettoyage::Installer(false);
  FFicheGlobale.reset();
  // The selection screen first: it stops the discovery of the link client.
  if (FEcranClient) {
    I_MachineAEtatsServeurHttp::InstallerAffichageEcranClient(nullptr);
    FEcranClient.reset();
  }
  // The link down while its interlocutors and the outside mail service's
  // settings still listen to its events.
  if (FFicheNetClient && FFicheNetClient->Client() != nullptr)
    FFicheNetClient->Client()->Desactiver(MDA_Aucun, 0, true);
  if (const IPtr<IInfosLiveEdu> infos = GetExtensionTypee<IInfosLiveEdu>())
    if (auto* liveEdu = dynamic_cast<TInfosLiveEduClient*>(infos.get())) liveEdu->Detacher();
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs()) gestionnaire->Vider();
  FFicheNetClient.reset();
  // Then the main window.
  if (FFicheServeurHttp) {
    I_MachineAEtatsServeurHttp::InstallerAffichageFichePrincipale(nullptr);
    InstallerFermerFenetres(nullptr);
    FFicheServeurHttp.reset();
  }
}

void TApplicationServeurHttp::AttendreSaisies() {
  THttpBufferSaisieClientLeger* buffer = TSaisieClientLeger::Buffer();
  const int32_t secondes = FPublication ? FPublication->GetAttenteSaisiesArret()
                                        : TAdminGestionPublicationServeurHttp::cAttenteSaisiesArretParDefaut;
  // The queued inputs reach the main server while the loop still runs:
  // their waits for the main server's replies are given the same time,
  // the stop being already asked for.
  {
    const ApplicationPlateforme::TSursisArret sursis{std::chrono::seconds(secondes)};
    TraiterMessagesJusqua([this, buffer] { return FPeutTerminer() && (buffer == nullptr || buffer->GetEstVide()); },
                          std::chrono::seconds(secondes));
  }
  if (buffer == nullptr || FJournalApplication == nullptr) return;
  for (const THttpBufferSaisieClientLeger::TypeSaisieRetenue& saisie : buffer->SaisiesRetenues())
    FJournalApplication->EcrireSiActif(Format(LoadResString(rsSaisieNonTransmise),
                                              {static_cast<int32_t>(saisie.RequeteId),
                                               static_cast<int32_t>(saisie.GenreSaisieClientLeger),
                                               saisie.IDSaisieClientLeger}));
}

void TApplicationServeurHttp::Arreter() {
  // 1. The password dialogs: the server-state manager's and the machine's.
  if (const IPtr<IGestionServeurHttp> gestion = GetExtensionTypee<IGestionServeurHttp>())
    gestion->LibererDialogueMotDePasse();
  if (GetExtensionTypee<IMachineAEtatsServeurHttp>() && FMachine) FMachine->LibererDialogueMotDePasse();
  // 2. The state machine stopped; publication closed, the queued inputs
  //    given their time.
  if (GetExtensionTypee<IMachineAEtatsServeurHttp>() && FMachine) FMachine->Arreter();
  SetOnIdleSupplementaire(TIdleEvent());
  if (FPublication && FPublication->GetPublicationActive()) {
    try {
      FPublication->Arreter();
    } catch (const std::exception&) {
      // The program ends all the same; the journal holds the stop's steps.
    }
  }
  if (FPublication) AttendreSaisies();
  // 3. The web service's listener.
  if (GetExtensionTypee<IGestionServeurHttp>() && FGestionnaireServeurHttp) FGestionnaireServeurHttp->ArreterServiceWeb();
  if (FPublication) {
    FPublication->LibererClientCas(true);
    FPublication->SetServeurHttp(nullptr);
    FPublication->SetServiceWeb(nullptr);
  }
  // 4. The stop in the application journal.
  if (FJournalApplication) FJournalApplication->EcrireSiActif(LoadResString(rsArretApplication));
  // 5. The published base closed while the link can still tell the main
  //    server.
  if (ListeNetBases::NetBaseAssignee(0)) {
    TGestionnaireFichier::FermerBaseDansInterface();
    TMkClientDonnees* client = DonneesClient();
    if (client != nullptr && client->TcpActif()) TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(200));
  }
  // 6. The link's data module.
  LibererFiches();
  // 7. The registrations, in this order.
  for (const TGUID& iid : {IGestionSSOLiveEdu::IID,
                           IInfosLiveEdu::IID, IGestionCacheNetBase::IID, IServiceTransfertFlux::IID,
                           IGestionnaireTransfertFluxClient::IID, IAdministrationAuthentification::IID,
                           IGestionServeurHttp::IID, IGestionPublicationServeurHttp::IID, IInformationsConnexion::IID,
                           IInformationApplication::IID, IPersistanceParametresApplicatif::IID,
                           IGestionParametresENT::IID, IGestionParametresServiceNT::IID,
                           IGestionParametresServiceWebAdmin::IID, IParametresConnexionClientRiche::IID,
                           IInstanciateurGestionnaireFichier::IID, IGestionnaireCAS::IID, IGestionnaireGadgets::IID,
                           IFichierMDPSPRPourServiceNT::IID, IMonsieurFiche::IID, IGestionSkin::IID, IGestionCacheImages::IID,
                           IGestionMessageALireClient::IID,
                           IGestionUtilisateurConnecte::IID, IGestionBaseUtilisateurs::IID,
                           IGestionNetBaseUtilisateurs::IID, IMachineAEtatsClientMorvane::IID})
    Retirer(iid);
  // A sign-in ticket still being asked for ends before what it uses.
  TraiterMessagesJusqua([] { return TGestionSSOLiveEduServeurHttp::ThreadsEnCours() == 0; }, kAttenteThreadsLiveEdu);
  TIdentitesCASEnAttente::Retirer();
  // 8. The declarations and the console's server; the published files go
  //    with the web-space server, whose end still writes to them.
  if (FServeurAdministration) FServeurAdministration->Arreter();
  Retirer(IGestionnaireFichiersPubliesServeurHttp::IID);
  Retirer(IFabriqueGestionnaireRequetesHttp::IID);
  RetirerExportIcalEmploi();
  RetirerRapportTrv();
  FServeurAdministration.reset();
  FDeclarationAdministration.reset();
  // 9. Every open base freed.
  ListeNetBases::ListeNetBases()->Vider();
  ListeNetBases::ListeNetBases()->SetInstanciateurBase(IPtr<IInstanciateurBase>());
  // 10. The web-space server (its end frees the sessions' user parts), then
  //     what it was given.
  // The blacklist first: it writes to the server's journal "Blacklist".
  ServicesEchangeWeb().BlackList = nullptr;
  FBlackList.reset();
  FServeurEspaces.reset();
  ServicesEchangeWeb() = TServicesEchangeWeb();
  FGestionnaireFichiersPublies.reset();
  FDeclarationEspaces.reset();
  FMachine.reset();
  FPublication.reset();
  FGestionnaireServeurHttp.reset();
  // 11. The statistics providers and the stream-transfer client (gone at 7).
  Retirer(IListeFournisseurLogStatistiques::IID);
  Retirer(IGestionnaireTransfertFluxClient::IID);
  // 12. The layers below.
  TApplicationVlmeBase::Arreter();
  DefinirJournalErreurs(nullptr);
  TFabriqueVerificateurBaseVlm::Retirer();
  TFabriqueServicesLocaux::Retirer();
  TFabriqueServicesLocauxClient::Retirer();
  TFabriqueProxiesServeurHttp::Retirer();
  FJournalApplication.reset();
  // Every form is gone: the windows close last.
  Fenetrage::Fermer();
}

bool TApplicationServeurHttp::EstOccupe(int32_t AGenre) {
  if (AGenre != 2) return false;
  TMkClientDonnees* client = DonneesClient();
  return client != nullptr && client->CommunicationTcp() != nullptr && client->CommunicationTcp()->EstEnCours();
}

bool TApplicationServeurHttp::EstEnModeExclusif(int32_t AGenre) {
  if (AGenre != 2) return false;
  TMkClientDonnees* client = DonneesClient();
  return client != nullptr && client->ConnecteEnTcp() && client->ModeExclusifClient();
}

TMkClientDonnees* TApplicationServeurHttp::DonneesClient() const {
  return FFicheNetClient ? FFicheNetClient->Client() : nullptr;
}

Chaine TApplicationServeurHttp::NomBaseChargee() const {
  TMkClientDonnees* client = DonneesClient();
  if (client == nullptr || !client->ConnecteEnTcp()) return Chaine();
  return NetUser::GetNomBaseChargee();
}

TApplicationServeurHttp& ApplicationServeurHttp::ApplicationServeurHttp() {
  return *TranstyperObjet<TApplicationServeurHttp>(&ApplicationMorvane::Application());
}
