#include "link/MachineAEtatsServeurHttp.h"

#include <exception>
#include <vector>

#include "datacore/ListeNetBases.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/FicheNetClient.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/GestionnaireFichier.h"
#include "link/I_GestionCacheNetBase.h"
#include "link/InformationsConnexion.h"
#include "link/MessagesAvecDelai.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "link/RessourcesFicheNetClient.h"
#include "link/ServeurHttpLien.h"
#include "link/TelechargeurNetBase.h"
#include "platform/DateHeure.h"
#include "platform/Environnement.h"
#include "platform/Format.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CmdLine.h"
#include "shell/FichierMDPSPRPourServiceNT.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/SuiviTerminal.h"

MK_DEFINIR_CLASSE(TEtatServeurHttpEnRechercheDeServeurs, TEtatTarvikEnRechercheDeServeurs, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpRechercheDeServeursSuspendue, TEtatTarvikRechercheDeServeursSuspendue, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpEnCoursDeConnexion, TEtatTarvikEnCoursDeConnexion, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpConnecte, TEtatTarvikConnecte, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpDeconnecte, TEtatTarvikDeconnecte, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpLogue, TEtatTarvikLogue, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpDelogue, TEtatTarvikDelogue, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpBaseChargee, TEtatTarvikBaseChargee, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpActive, TEtatTarvikActive, nullptr)
MK_DEFINIR_CLASSE(TEtatServeurHttpDesactive, TEtatTarvikDesactive, nullptr)
MK_DEFINIR_CLASSE(TMachineAEtatsServeurHttp, TMachineAEtatsClientTarvik, nullptr)

namespace {

// The machine of the program: the one registered (the states have no link
// to their machine of their own).
TMachineAEtatsServeurHttp* MachineServeurHttpInscrite() {
  const IPtr<IMachineAEtatsClientMorvane> machine = I_MachineAEtatsClientMorvane::MachineAEtatsClientMorvane();
  return dynamic_cast<TMachineAEtatsServeurHttp*>(machine.get());
}

TFicheNetClient* FicheDeLaMachine(TMachineAEtatsServeurHttp* AMachine) {
  return AMachine != nullptr ? dynamic_cast<TFicheNetClient*>(AMachine->GestionClient().get()) : nullptr;
}

void AfficherMessageDiffereMachine(TMachineAEtatsServeurHttp* AMachine) {
  if (AMachine != nullptr && AMachine->GestionClient()) AMachine->GestionClient()->AfficherMessageDiffere();
}

TypeLoginCrypte LoginMachineHttp(ChaineVue ATexte) {
  TypeLoginCrypte login{};
  login.SetLogin(ATexte);
  return login;
}

TypeMotDePasseCrypte MotDePasseMachineHttp(ChaineVue ATexte) {
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(ATexte);
  return motDePasse;
}

// "21.0.0.16" written from the second number on: "0.0.16".
Chaine VersionPourMessageMachine(const TypeVersion& AVersion) { return Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(AVersion, u".", 1); }

}  // namespace

namespace {
I_MachineAEtatsServeurHttp::TAffichageFichePrincipale gAffichageFichePrincipale = nullptr;
}  // namespace

void I_MachineAEtatsServeurHttp::InstallerAffichageFichePrincipale(TAffichageFichePrincipale AAffichage) {
  gAffichageFichePrincipale = AAffichage;
}

void I_MachineAEtatsServeurHttp::AfficherFichePrincipale(bool AVisible, bool AActive) {
  if (gAffichageFichePrincipale != nullptr) gAffichageFichePrincipale(AVisible, AActive);
}

namespace {
I_MachineAEtatsServeurHttp::TAffichageEcranClient gAffichageEcranClient = nullptr;

// The client screen shown, the main form hidden; or the reverse.
void MontrerEcranClient(bool AVisible) {
  if (AVisible) I_MachineAEtatsServeurHttp::AfficherFichePrincipale(false, true);
  if (gAffichageEcranClient != nullptr) gAffichageEcranClient(AVisible);
}
}  // namespace

void I_MachineAEtatsServeurHttp::InstallerAffichageEcranClient(TAffichageEcranClient AAffichage) {
  gAffichageEcranClient = AAffichage;
}

void I_MachineAEtatsServeurHttp::AfficherEcranClient(bool AVisible) { MontrerEcranClient(AVisible); }

bool I_MachineAEtatsServeurHttp::AvecEcranClient() { return gAffichageEcranClient != nullptr; }

// ------------------------------------------------------------ states

void TEtatServeurHttpRechercheDeServeursSuspendue::SurArrivee(TEtatConnexionClient* aAncienEtat) {
  TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite();
  if (machine == nullptr) return;
  MontrerEcranClient(true);
  machine->AfficherDialogueMotDePasse(false, false);
  if (aAncienEtat == nullptr && machine->DeuxArguments()) machine->SeConnecter();
}

void TEtatServeurHttpRechercheDeServeursSuspendue::SurIdle(bool& aDone) {
  // No new search while a message box is shown: it starts once the box
  // has closed.
  if (MKMessages::MessageAffiche()) return;
  aDone = false;
  TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite();
  if (machine == nullptr) return;
  machine->ArreterServiceWeb();
  machine->FermerBase();
  AfficherMessageDiffereMachine(machine);
  machine->RechercherOuSeConnecter();
}

void TEtatServeurHttpEnRechercheDeServeurs::SurArrivee(TEtatConnexionClient*) {
  DefinirEtatServeurHttp(EPS_EnRechercheServeurs);
  TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite();
  if (machine == nullptr) return;
  if (!machine->ModeService()) {
    // The discovery runs; the choice of a server is the screens'. Without
    // them, whoever watches is told how to name one.
    SuiviTerminal::Ecrire(LoadResString(rsLienSuiviRecherche));
    if (!I_MachineAEtatsServeurHttp::AvecEcranClient()) SuiviTerminal::Ecrire(LoadResString(rsLienSuiviSansChoix));
    if (TFicheNetClient* fiche = FicheDeLaMachine(machine)) fiche->JournaliserServeursConnus();
    return;
  }
  machine->CopierParametresService();
  machine->SeConnecter();
}

void TEtatServeurHttpConnecte::SurArrivee(TEtatConnexionClient*) {
  DefinirEtatServeurHttp(EPS_ConnexionPrete);
  TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite();
  if (machine == nullptr) return;
  machine->ConnexionEtablie();
  try {
    machine->RecupererBaseUtilisateurs();
  } catch (const std::exception&) {
    // The login refreshes the users base too: a failed retrieval does not
    // keep the program from logging in.
  }
  // The profile in use, which the console's login checks users against.
  NetUser::RetenirProfilServeurCourant();
  if (machine->SansEcran()) {
    machine->SeLoguerCommeService();
  } else {
    DefinirEtatServeurHttp(EPS_EnCoursDeSaisieDuLogin);
    MontrerEcranClient(false);
    I_MachineAEtatsServeurHttp::AfficherFichePrincipale(true, false);
    machine->AfficherDialogueMotDePasse(true, true);
  }
}

void TEtatServeurHttpDeconnecte::SurArrivee(TEtatConnexionClient*) {
  DefinirEtatServeurHttp(EPS_DeconnecteDuServeur);
  TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite();
  if (machine == nullptr) return;
  MontrerEcranClient(true);
  machine->AfficherDialogueMotDePasse(false, false);
  machine->ArreterServiceWeb();
  machine->FermerBase();
  AfficherMessageDiffereMachine(machine);
}

void TEtatServeurHttpDeconnecte::SurIdle(bool&) {
  // A message box holds idle processing off while it is shown, so no
  // attempt starts before it has closed.
  if (MKMessages::MessageAffiche()) return;
  if (TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite()) machine->RechercherOuSeConnecter();
}

void TEtatServeurHttpLogue::SurArrivee(TEtatConnexionClient*) {
  DefinirEtatServeurHttp(EPS_Logue);
  TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite();
  if (machine == nullptr) return;
  machine->FermerBase();
  MontrerEcranClient(false);
  I_MachineAEtatsServeurHttp::AfficherFichePrincipale(true, true);
  machine->AfficherDialogueMotDePasse(false, false);
  machine->SignalerVersionClientAncienne();
  TFicheNetClient* fiche = FicheDeLaMachine(machine);
  if (fiche == nullptr) return;
  IPtr<ITelechargeurNetBase> telechargeur(static_cast<ITelechargeurNetBase*>(
      new TTelechargeurNetBaseServeurPublie(GetExtensionTypee<IGestionCacheNetBase>(), fiche->IdentifiantBase(), {})));
  // Without a base instanciator the program has no base to load into.
  TNetBase* base = ListeNetBases::NetBase(0);
  if (base == nullptr) return;
  DefinirEtatServeurHttp(EPS_EnCoursDeChargementBase);
  fiche->ChargerBase(base, telechargeur, 1);
}

void TEtatServeurHttpBaseChargee::SurArrivee(TEtatConnexionClient*) {
  TMachineAEtatsServeurHttp* machine = MachineServeurHttpInscrite();
  if (machine == nullptr) return;
  MontrerEcranClient(false);
  I_MachineAEtatsServeurHttp::AfficherFichePrincipale(true, true);
  machine->AfficherDialogueMotDePasse(false, false);
  if (machine->ModeService()) machine->Activer();
}

// ------------------------------------------------------------ machine

TMachineAEtatsServeurHttp::TMachineAEtatsServeurHttp() { FDialogueExiste = true; }

TMachineAEtatsServeurHttp::~TMachineAEtatsServeurHttp() { LibererDialogueMotDePasse(); }

bool TMachineAEtatsServeurHttp::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TMachineAEtatsServeurHttp, IMachineAEtatsServeurHttp>(this, AIID, AObj) ||
         TMachineAEtatsClientTarvik::ChercherInterface(AIID, AObj);
}

void TMachineAEtatsServeurHttp::CreerEtats() {
  AjouterEtat(new TEtatServeurHttpEnRechercheDeServeurs());
  AjouterEtat(new TEtatServeurHttpRechercheDeServeursSuspendue());
  AjouterEtat(new TEtatServeurHttpEnCoursDeConnexion());
  AjouterEtat(new TEtatServeurHttpConnecte());
  AjouterEtat(new TEtatServeurHttpDeconnecte());
  AjouterEtat(new TEtatServeurHttpLogue());
  AjouterEtat(new TEtatServeurHttpDelogue());
  AjouterEtat(new TEtatServeurHttpBaseChargee());
  AjouterEtat(new TEtatServeurHttpActive());
  AjouterEtat(new TEtatServeurHttpDesactive());
}

bool TMachineAEtatsServeurHttp::ModeService() const {
  if (ServiceForce >= 0) return ServiceForce != 0;
  const TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  return application != nullptr && application->EstLanceEnServiceNT();
}

bool TMachineAEtatsServeurHttp::DeuxArguments() const {
  if (DeuxArgumentsForces >= 0) return DeuxArgumentsForces != 0;
  return TCmdLine::ParamCount() == 2;
}

void TMachineAEtatsServeurHttp::CopierParametresService() {
  const IPtr<IGestionParametresServiceNT> parametres = GetExtensionTypee<IGestionParametresServiceNT>();
  const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion();
  if (!parametres || !infos) return;
  infos->SetAdresse(parametres->GetAdresseIPServeur());
  infos->SetPort(parametres->GetPortTCPServeur());
}

namespace {

// The connection information names a server (the two arguments, say).
bool ServeurDonne() {
  const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion();
  return infos && !infos->GetAdresse().empty() && !infos->GetPort().empty();
}

}  // namespace

bool TMachineAEtatsServeurHttp::SansEcran() {
  if (ModeService()) return true;
  // With the client screen the user chooses, and types the password; with
  // the main window someone is there too: the dialog asks, whether or not
  // the server was given.
  if (I_MachineAEtatsServeurHttp::AvecEcranClient() || gAffichageFichePrincipale != nullptr) return false;
  return ServeurDonne();
}

bool TMachineAEtatsServeurHttp::ConnexionDirecte() {
  if (ModeService()) {
    CopierParametresService();
    return true;
  }
  // With the client screen the discovery fills its list and the user
  // chooses (the two arguments only connect at the first arrival).
  if (I_MachineAEtatsServeurHttp::AvecEcranClient()) return false;
  // Without it nobody picks a server the discovery finds: given none on the
  // command line, the program connects to the one its service parameters
  // name, as the service does, and searches only when they name none.
  if (!DeuxArguments() && !ServeurDonne()) {
    const IPtr<IGestionParametresServiceNT> parametres = GetExtensionTypee<IGestionParametresServiceNT>();
    if (parametres && !parametres->GetAdresseIPServeur().empty() && !parametres->GetPortTCPServeur().empty())
      CopierParametresService();
  }
  return ServeurDonne();
}

void TMachineAEtatsServeurHttp::SeLoguerCommeService() {
  const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion();
  if (!infos) return;
  // The service enters the reserved account's login itself, from its
  // stored password.
  DefinirEtatServeurHttp(EPS_EnCoursDeSaisieDuLogin);
  Chaine motDePasse;
  GetMotDePasseService(motDePasse);
  if (motDePasse.empty() && !FSansMotDePasseSignale) {
    // The main server will refuse the account, again at each attempt: said
    // once, with where the password goes.
    FSansMotDePasseSignale = true;
    Chaine fichier;
    if (auto* persistance = dynamic_cast<TPersistanceParametresApplicatif*>(
            GetExtensionTypee<IPersistanceParametresApplicatif>().get()))
      fichier = persistance->NomFichier();
    SuiviTerminal::Ecrire(Format(LoadResString(rsLienSuiviSansMotDePasse), {fichier}));
  }
  infos->SetLogin(LoginMachineHttp(u"INV"));
  infos->SetMotDePasse(MotDePasseMachineHttp(u""));
  infos->SetLoginEtendu(LoginMachineHttp(u"SPR"));
  infos->SetMotDePasseEtendu(MotDePasseMachineHttp(motDePasse));
  motDePasse.assign(motDePasse.size(), u'\0');
  DefinirEtatServeurHttp(EPS_LoginSaisi);
  SeLoguer(DemandeInvite);
}

void TMachineAEtatsServeurHttp::EffectuerConnexion() {
  if (Client() == nullptr || !I_InformationsConnexion::InformationsConnexion()) return;
  DefinirEtatServeurHttp(EPS_ServeurSelectionne);
  // Before the data client is asked: its connection may be reported from
  // within the request.
  DefinirEtatServeurHttp(EPS_EnCoursDeConnexion);
  const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion();
  if (FEssaisConnexion++ == 0) {
    SuiviTerminal::Ecrire(Format(LoadResString(rsLienSuiviConnexion), {infos->GetAdresse(), infos->GetPort()}));
  } else {
    // The pause between two attempts is the message that the failure shows.
    const TFicheNetClient* fiche = FicheDeLaMachine(this);
    const int32_t secondes =
        static_cast<int32_t>((fiche != nullptr ? fiche->DelaiMessage : TFicheNetClient::cDelaiMessage).count() / 1000);
    SuiviTerminal::Ecrire(
        Format(LoadResString(rsLienSuiviNouvelEssai), {infos->GetAdresse(), infos->GetPort(), secondes}));
  }
  TMachineAEtatsClientTarvik::EffectuerConnexion();
}

void TMachineAEtatsServeurHttp::EffectuerLogin(uint8_t AStatut) {
  if (Client() == nullptr || !I_InformationsConnexion::InformationsConnexion()) return;
  DefinirEtatServeurHttp(EPS_EnCoursDeLogin);
  TMachineAEtatsClientTarvik::EffectuerLogin(AStatut);
}

void TMachineAEtatsServeurHttp::EffectuerDelogin() {
  // The link's deactivation queues the disconnected state (the data
  // module's handler); the logged-in state allows no disconnection command.
  EffectuerDeconnexion();
}

void TMachineAEtatsServeurHttp::FermerBase() {
  if (ListeNetBases::NetBaseAssignee(0)) TGestionnaireFichier::FermerBaseDansInterface();
}

void TMachineAEtatsServeurHttp::EffectuerActivation() {
  try {
    if (const IPtr<IControlePublicationServeurHttp> publication = GetExtensionTypee<IControlePublicationServeurHttp>()) {
      publication->Publier();
      if (publication->PublicationActive()) DefinirEtatServeurHttp(EPS_PublierBase);
    }
  } catch (const std::exception&) {
    // A publication that cannot start leaves the base loaded; the console
    // or the main window can start it later.
  }
}

void TMachineAEtatsServeurHttp::LibererDialogueMotDePasse() {
  FDialogueExiste = false;
  FDialogueVisible = false;
  FSaisieAutorisee = false;
}

void TMachineAEtatsServeurHttp::AfficherDialogueMotDePasse(bool AVisible, bool ASaisieAutorisee) {
  if (!FDialogueExiste) return;
  FSaisieAutorisee = ASaisieAutorisee;
  FDialogueVisible = AVisible;
  // The dialog itself is the HTTP side's (a window shows it when there are
  // windows).
  if (const IPtr<IGestionServeurHttp> gestion = GetExtensionTypee<IGestionServeurHttp>())
    gestion->AfficherDialogueMotDePasse(AVisible, ASaisieAutorisee);
}

void TMachineAEtatsServeurHttp::ArreterServiceWeb() {
  if (const IPtr<IGestionServeurHttp> gestion = GetExtensionTypee<IGestionServeurHttp>()) gestion->ArreterServiceWeb();
}

void TMachineAEtatsServeurHttp::GetMotDePasseService(Chaine& AMotDePasse) {
  AMotDePasse.clear();
  const IPtr<IGestionParametresServiceNT> parametres = GetExtensionTypee<IGestionParametresServiceNT>();
  if (parametres) AMotDePasse = parametres->GetMotDePasse().GetMotDePasse();
  if (const IPtr<IFichierMDPSPRPourServiceNT> fichier = GetExtensionTypee<IFichierMDPSPRPourServiceNT>()) {
    TypeMotDePasseCrypte lu{};
    if (fichier->Lire(lu)) {
      AMotDePasse = lu.GetMotDePasse();
      if (parametres) parametres->SetMotDePasse(lu);
    }
  }
}

void TMachineAEtatsServeurHttp::SignalerVersionClientAncienne() {
  TMkClientDonnees* client = Client();
  const IPtr<IInformationApplication> application = I_InformationApplication::InformationApplication();
  const IPtr<IGestionMessageALireClient> messages = GetExtensionTypee<IGestionMessageALireClient>();
  if (client == nullptr || !application || !messages) return;
  TypeVersion programme;
  application->GetVersion(programme);
  const TypeVersion serveur = client->VersionServeur();
  if (!Type_ProduitMorvaneKelsa::VersionInferieure(programme, serveur)) return;
  const Chaine texte = Format(u"%s %s < %s (%s, %s)", {application->GetNomLong(), VersionPourMessageMachine(programme),
                                                       VersionPourMessageMachine(serveur), NomMachineLocale(),
                                                       FormatDateTime(u"dd/mm/yyyy hh:nn", Now())});
  IPtr<IResultat> message(new TMessageMiseAJourClientSpecifique(application->GetNomLong(), texte));
  try {
    const IPtr<IGestionUtilisateurConnecte> connecte = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte();
    if (connecte)
      messages->TraiterMessage(1, u"APPLICATIF", static_cast<uint8_t>(connecte->GenreUtilisateur()),
                               connecte->IdentRessource(), message, 1);
    else
      messages->TraiterMessageUtilisateurCourant(1, u"APPLICATIF", message, 1);
  } catch (const std::exception&) {
    // The users are told at the next arrival; the load goes on.
  }
}

namespace I_MachineAEtatsServeurHttp {

IPtr<IMachineAEtatsServeurHttp> MachineAEtatsServeurHttp() { return GetExtensionTypee<IMachineAEtatsServeurHttp>(); }

}  // namespace I_MachineAEtatsServeurHttp
