#include "link/FicheNetClient.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/VerrouBase.h"
#include "foundation/BaseCourante.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/TraceSimple.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/CommunicationTcpClient.h"
#include "link/CommunicationUdpClient.h"
#include "link/EnregistrementsCommunication.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/GestionnaireFichier.h"
#include "link/LectureBaseServeurHttp.h"
#include "link/MachineAEtatsClientMorvane.h"
#include "link/MenuMorvane.h"
#include "link/MessagesAvecDelai.h"
#include "link/MkClient.h"
#include "link/NetUser.h"
#include "link/ParametresClient.h"
#include "link/ProgressionTerminal.h"
#include "link/RessourcesFicheNetClient.h"
#include "link/ServeurHttpLien.h"
#include "link/TelechargeurNetBase.h"
#include "link/UtilisateurConnecteDomaine.h"
#include "platform/AdressesIPv4.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CustomJournal.h"
#include "shell/I_GestionParametresENT.h"
#include "shell/I_JournalEvenements.h"
#include "shell/MajLogicielSW.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/ServiceControlManager.h"
#include "shell/ServiceNTMorvane.h"
#include "shell/SuiviTerminal.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TFicheNetClient, TObjetInterfacable, nullptr)

namespace {

TFicheNetClient* gFicheNetClientCourante = nullptr;

constexpr int32_t cBoutonOui = 6;
constexpr int32_t cBoutonNon = 7;
constexpr int32_t cBoutonAnnuler = 2;

Chaine NomBoutonFiche(int32_t ABouton) {
  switch (ABouton) {
    case cBoutonOui: return u"Oui";
    case cBoutonNon: return u"Non";
    default: return u"Annuler";
  }
}

void TracerDebugME(const Chaine& ATexte) { TTraceSimple::Tracer(cNomTraceDebugME, ATexte, 1); }

TypeVersion VersionProgrammeFiche() {
  TypeVersion version;
  if (const IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication())
    info->GetVersion(version);
  return version;
}

Chaine TexteVersionFiche(const TypeVersion& AVersion) { return Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(AVersion, u".", 0); }

IPtr<IMachineAEtatsClientMorvane> MachineDeLaFiche() { return I_MachineAEtatsClientMorvane::MachineAEtatsClientMorvane(); }

// A message on one line of the terminal: its title, then its lines joined.
Chaine LigneTerminal(const Chaine& ATitre, const Chaine& ATexte) {
  Chaine texte;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] != u'\r' && ATexte[i] != u'\n') {
      texte += ATexte[i];
    } else if (!texte.empty() && texte.back() != u' ') {
      texte += u' ';
    }
  }
  while (!texte.empty() && texte.back() == u' ') texte.pop_back();
  return ATitre.empty() ? texte : Format(LoadResString(rsLienTitreEtTexte), {ATitre, texte});
}

// The main server the TCP link goes to, as "address, port".
Chaine ServeurDuLien(const TMkClientDonnees& AClient) {
  const TCommunicationTcpClient* tcp = AClient.CommunicationTcp();
  return tcp != nullptr ? Format(LoadResString(rsLienSuiviServeur), {tcp->AdresseServeur, tcp->PortServeur}) : Chaine();
}

// The application's idle processing is off for the life of the object (and
// back on in every case), so that the state machine does not move.
class TIdleSuspenduFiche {
 public:
  TIdleSuspenduFiche() : FApplication(TInstanceApplicationMorvane::Instance()) {
    if (FApplication != nullptr) FApplication->SetIdleActif(false);
  }
  ~TIdleSuspenduFiche() {
    if (FApplication != nullptr) FApplication->SetIdleActif(true);
  }
  TIdleSuspenduFiche(const TIdleSuspenduFiche&) = delete;
  TIdleSuspenduFiche& operator=(const TIdleSuspenduFiche&) = delete;

 private:
  TApplicationMorvane* FApplication;
};

}  // namespace

namespace FicheNetClient {
TFicheNetClient* Instance() { return gFicheNetClientCourante; }
}  // namespace FicheNetClient

// ------------------------------------------------------------ creation

TFicheNetClient::TFicheNetClient(TMulticastEventsManager* AEvenements)
    : TObjetInterfacable(true), FClient(std::make_unique<TMkClientDonnees>()) {
  TMkClientDonnees* client = FClient.get();
  client->SetPortUdpServeur(u"55000");
  client->SetPortTcpServeur(u"49200");
  client->SetGenreApplication(GP_Client);
  client->SetNomApplication(TypeNomApplication(u"VIRAMEL"));
  if (TCommunicationTcpClient* tcp = client->CommunicationTcp()) {
    tcp->SetKeepSocketTcpAlive(true);
    tcp->AdresseServeur = u"127.0.0.1";
    tcp->SurErreurSocket = TSocketErrorEvent(this, &TFicheNetClient::ClientSurErreurSocketTcp);
  }
  client->ConnexionTcpAutomatique = false;
  client->GestionnaireEvenements = AEvenements;

  client->SurActivationTcp = TSurActivation(this, &TFicheNetClient::ClientSurActivationTcp);
  client->SurDesactivationTcp = TSurActivation(this, &TFicheNetClient::ClientSurDesactivationTcp);
  client->SurConnexionServeur = TSurConnexionDeconnexion(this, &TFicheNetClient::ClientConnexionServeur);
  client->SurDeconnexionServeur = TSurConnexionDeconnexion(this, &TFicheNetClient::ClientSurDeconnexionServeur);
  client->SurReceptionHostServeur =
      TSurReceptionHostServeurSimple(this, &TFicheNetClient::ClientSurReceptionHostServeur);
  client->OnVerifierVersionServeur = TVerifierVersion(this, &TFicheNetClient::ClientVerifierVersionServeur);
  client->SurMauvaisFormatEchangeDonnees =
      TSurMauvaisFormatEchangeDonnees(this, &TFicheNetClient::TraiterMauvaisFormatEchangeDonneesTcp);
  client->DeconnexionApplicatif = TSurDeconnexionApplicatif(this, &TFicheNetClient::ClientDeconnexionApplicatif);
  client->SurReponseLogin = TTraitementReponseLogin(this, &TFicheNetClient::ClientSurReponseLogin);
  // A login that could not be completed safely closes the link: its report
  // waits for the disconnected state like the link's other failures.
  client->SurEchecIdentification = TSurEchecIdentification(this, &TFicheNetClient::ClientSurEchecIdentification);
  client->SurChangementModeExclusif =
      TOnChangementModeExclusif(this, &TFicheNetClient::ClientSurChangementModeExclusif);
  client->SurChangementVerrouModeExclusif =
      TOnChangementVerrouModeExclusif(this, &TFicheNetClient::ClientSurChangementVerrouModeExclusif);
  client->SurReponseDemandeModeExclusif =
      TSurReponseModeExclusif(this, &TFicheNetClient::ClientSurReponseDemandeModeExclusif);
  const TOnModificationBaseUtilisateurs changement(this, &TFicheNetClient::ClientSurChangementBaseUtilisateurs);
  client->SurChangementUtilisateurs = changement;
  client->SurChangementGroupesUtilisateurs = changement;
  client->SurChangementProfilsServeurs = changement;
  client->SurChangementAffectationsUtilisateurs = changement;
  client->OnRequeteProgressionAttenteReponse =
      TRequeteProgressionAttenteReponse(this, &TFicheNetClient::ClientRequeteProgressionAttenteReponse);
  client->EstSurAutreBase = [] { return Stockage::BaseCourante != 0; };

  FGestionServeurHttp = GetExtensionTypee<IGestionServeurHttp>();
  FGestionPublication = GetExtensionTypee<IControlePublicationServeurHttp>();
  gFicheNetClientCourante = this;
  // The data client is the program's, and the connection through which the
  // users base is reached.
  NetUser::SetClientDonnees(client);
  ClientBaseUtilisateur::SetClientPrimaire(client);
  // The identification and the host records carry the program's own kind.
  client->SetGenreApplication(GP_ServeurHttp);
  FRechargementApresModeExclusif = false;
  FMiseAJourEnCours = false;
  ParametresClient::ChargerParametresClient(this);
}

TFicheNetClient::~TFicheNetClient() {
  try {
    if (ParametresClient::ParametresPropres() || ParametresClient::SansFichierPartage())
      ParametresClient::EnregistrerParametresClient(this);
  } catch (const std::exception&) {
    // Client.cfg that cannot be written costs the next start its settings,
    // never the stop.
  }
  FProgression.reset();
  if (gFicheNetClientCourante == this) gFicheNetClientCourante = nullptr;
  if (NetUser::GetClientDonnees() == FClient.get()) NetUser::SetClientDonnees(nullptr);
  ClientBaseUtilisateur::SetClientPrimaire(nullptr);
  // The data client goes down as it is freed: what it reports then is no
  // longer this module's business.
  FClient->SurActivationTcp = {};
  FClient->SurDesactivationTcp = {};
  FClient->SurConnexionServeur = {};
  FClient->SurDeconnexionServeur = {};
  FClient->DeconnexionApplicatif = {};
  if (TCommunicationTcpClient* tcp = FClient->CommunicationTcp()) tcp->SurErreurSocket = {};
  FClient.reset();
}

bool TFicheNetClient::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFicheNetClient, IGestionClient>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TFicheNetClient::EnregistrerParametres() { ParametresClient::EnregistrerParametresClient(this); }

// ------------------------------------------------------------ messages

bool TFicheNetClient::ServiceEnCours() const {
  if (EstLanceEnServiceNT) return EstLanceEnServiceNT();
  const TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  return application != nullptr && application->EstLanceEnServiceNT();
}

bool TFicheNetClient::SurDisqueDistant() const {
  if (EstSurDisqueDistant) return EstSurDisqueDistant();
  const TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  return application != nullptr && application->EstSurDisqueDistant();
}

void TFicheNetClient::EcrireJournal(const Chaine& ATexte) {
  if (JournalApplication != nullptr && JournalApplication->GetActif()) JournalApplication->Ecrire(ATexte);
}

void TFicheNetClient::AfficherMessage(const Chaine& ATitre, const Chaine& ATexte, uint8_t AGenre) {
  MontrerMessage(ATitre, ATexte, AGenre, true);
}

void TFicheNetClient::MontrerMessage(const Chaine& ATitre, const Chaine& ATexte, uint8_t AGenre, bool AJournaliser) {
  TIdleSuspenduFiche suspendu;
  if (AJournaliser) EcrireJournal(ATitre.empty() ? ATexte : Format(LoadResString(rsLienTitreEtTexte), {ATitre, ATexte}));
  SuiviTerminal::Ecrire(LigneTerminal(ATitre, ATexte));
  if (SurMessageAffiche) SurMessageAffiche(ATitre, ATexte);
  if (MKMessagesAvecDelai::BoitesFenetrees()) {
    MKMessagesAvecDelai::AfficherMessageAvecDelai(ATexte, ATitre, static_cast<int32_t>(DelaiMessage.count()),
                                                  static_cast<TypeGenreBoiteMessage>(AGenre), BM_Fermer);
    return;
  }
  // Nobody can close the box: it stays its self-closing time, the sockets
  // served meanwhile; a stop of the program cuts it short.
  if (DelaiMessage.count() > 0) TraiterMessagesJusqua([] { return ApplicationPlateforme::ArretDemande(); }, DelaiMessage);
}

int32_t TFicheNetClient::PoserQuestion(const Chaine& ATitre, const Chaine& ATexte, int32_t ADefaut) {
  if (MKMessagesAvecDelai::BoitesFenetrees())
    return MKMessagesAvecDelai::AfficherMessageNCheckBox(
        true, ATexte, ATitre, GBM_Confirmation,
        static_cast<TypeBoutonsBoiteMessage>(BM_Oui | BM_Non | (ADefaut == cBoutonAnnuler ? BM_Annuler : 0)));
  EcrireJournal(Format(LoadResString(rsLienQuestionSansReponse), {ATitre, ATexte, NomBoutonFiche(ADefaut)}));
  return ADefaut;
}

void TFicheNetClient::DefinirMessageDiffere(const Chaine& ATitre, const Chaine& ATexte, bool AJournalise) {
  FTitreMessageDiffere = ATitre;
  FMessageDiffere = ATexte;
  FMessageDiffereJournalise = AJournalise;
}

void TFicheNetClient::AfficherMessageDiffere() {
  if (FMessageDiffere.empty()) return;
  const Chaine titre = FTitreMessageDiffere;
  const Chaine texte = FMessageDiffere;
  const bool journalise = FMessageDiffereJournalise;
  FTitreMessageDiffere.clear();
  FMessageDiffere.clear();
  FMessageDiffereJournalise = false;
  // A failure the journal already tells is not told a second time.
  MontrerMessage(titre, texte, cGenreInformation, !journalise);
}

void TFicheNetClient::AfficherProgression(const Chaine& ATexte, uint8_t) {
  // Without a wait window, the terminal that watches the program shows the
  // progress.
  if (!FProgression && SuiviTerminal::Actif())
    FProgression = IPtr<IProgression>(static_cast<IProgression*>(new TProgressionTerminal(ATexte)));
}

void TFicheNetClient::MettreAJourProgression(const Chaine& ATexte, int32_t AValeur, int32_t AMax, bool ACreer) {
  if (!FProgression && ACreer) AfficherProgression(ATexte, 0);
  if (!FProgression) return;
  if (!ATexte.empty()) FProgression->SetTexte(ATexte);
  FProgression->SetValeurMax(static_cast<uint32_t>(std::max(AMax, 0)));
  FProgression->SetValeur(static_cast<uint32_t>(std::max(AValeur, 0)));
}

void TFicheNetClient::MasquerProgression() { FProgression.reset(); }

void TFicheNetClient::ClientRequeteProgressionAttenteReponse(TObject*, IPtr<IProgression>& AProgression) {
  AProgression.reset();
}

// ------------------------------------------------------------ link events

void TFicheNetClient::FermerServeursPublication() {
  if (FGestionPublication) FGestionPublication->FermerServeurs(true);
}

void TFicheNetClient::ClientSurActivationTcp(TObject*) {
  AfficherProgression(LoadResString(rsLienConnexionEnCours), 2);
}

void TFicheNetClient::ClientSurDesactivationTcp(TObject*) {
  MasquerProgression();
  NetUser::SetNomBaseChargee(Chaine());
  UtilisateurConnecteDomaine::Oublier();
  if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->PasserDeconnecte();
  FermerServeursPublication();
}

void TFicheNetClient::ClientConnexionServeur(TObject*, int32_t, int32_t) {
  FConnecteAuServeur = true;
  MasquerProgression();
  DefinirEtatServeurHttp(EPS_ConnecteAuServeur);
  EcrireJournal(LoadResString(rsLienConnecteAuServeur));
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(rsLienCategorieAnalyse), LoadResString(rsLienTitreInformations),
                               LoadResString(rsLienConnecteAuServeur), Chaine(), 1);
}

void TFicheNetClient::ClientSurDeconnexionServeur(TObject*, int32_t, int32_t) {
  NetUser::SetNomBaseChargee(Chaine());
  UtilisateurConnecteDomaine::Oublier();
  if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->PasserDeconnecte();
  // A connection that never opened (refused, unreachable) closes its socket
  // too: only the end of one that opened is a disconnection. The failure
  // of the other is the socket error's line.
  if (FConnecteAuServeur) {
    FConnecteAuServeur = false;
    EcrireJournal(LoadResString(rsLienDeconnecteDuServeur));
    SuiviTerminal::Ecrire(Format(LoadResString(rsLienSuiviDeconnecte), {ServeurDuLien(*FClient)}));
  }
  FermerServeursPublication();
}

bool TFicheNetClient::ClientSurReceptionHostServeur(TObject*, int32_t AIdentConnexion,
                                                   const TypeEnvoiHostServeur& AHost) {
  // The data client reports the records of both transports as its own; the
  // discovery is down once the TCP link is up.
  if (FClient->ConnecteEnTcp() && !FClient->UdpActif()) {
    FNomFichierBase = AHost.NomFichier.EnChaine();
    FIdentifiantBase = AHost.IdentifiantBase.EnChaine();
    NetUser::SetNomBaseChargee(FNomFichierBase);
    if (SurNomBase) SurNomBase(FNomFichierBase);
    SuiviTerminal::Ecrire(Format(LoadResString(rsLienSuiviConnecte), {ServeurDuLien(*FClient), FNomFichierBase}));
    if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->PasserConnecte();
  } else if (FClient->UdpActif() && FServeursSignales.insert(AIdentConnexion).second) {
    // A server found by the discovery, once (it answers every 5 s): the
    // line the client screen's list would show.
    const TypeServeurIP* serveur = FClient->CommunicationUdp()->ServeursPresents().TrouverParIdent(AIdentConnexion);
    const Chaine ligne = Format(LoadResString(rsLienServeurTrouve),
                                {AHost.Host.EnChaine(),
                                 serveur != nullptr ? TexteIPv4(serveur->Adresse.sin_addr) : Chaine(),
                                 static_cast<int32_t>(AHost.PortTCP), AHost.NomFichier.EnChaine(),
                                 TexteVersionFiche(AHost.VersionBase.EnTypeVersion())});
    EcrireJournal(ligne);
    SuiviTerminal::Ecrire(ligne);
  }
  return true;
}

void TFicheNetClient::JournaliserServeursConnus() {
  const TXiServeursIP* serveurs = ParametresClient::ServeursIP();
  if (serveurs == nullptr) return;
  for (const TypeServeursIP& serveur : serveurs->Lignes())
    if (serveur.HorsEtablissement == 0 && !serveur.NomMachine.EnChaine().empty()) {
      const Chaine ligne = Format(LoadResString(rsLienServeurConnu), {serveur.NomMachine.EnChaine(),
                                                                      serveur.NomPort.EnChaine(),
                                                                      serveur.Designation.EnChaine()});
      EcrireJournal(ligne);
      SuiviTerminal::Ecrire(ligne);
    }
}

void TFicheNetClient::TraiterMauvaisFormatEchangeDonneesTcp(const TSockAddrIn&, const Chaine&, const Chaine&) {
  DefinirMessageDiffere(LoadResString(rsLienTitreConnexionImpossible),
                        Format(LoadResString(rsLienServeurNonCompatible), {TexteVersionFiche(VersionProgrammeFiche())}));
}

void TFicheNetClient::ClientSurErreurSocketTcp(TObject*, TCustomSocketTcp* ASocket, TErrorEvent AGenre,
                                               int32_t ACode) {
  if (AGenre != eeSend && ASocket != nullptr && ASocket->HandleValide()) ASocket->Fermer();
  const TResourceString* titre = &rsLienTitreErreurReseau;
  const TResourceString* texte = &rsLienServeurPlusAccessible;
  switch (AGenre) {
    case eeConnect:
      titre = &rsLienTitreConnexionImpossible;
      texte = &rsLienServeurIntrouvable;
      break;
    case eeLookup:
      titre = &rsLienTitreConnexionImpossible;
      texte = &rsLienAdresseConnexionInconnue;
      break;
    case eeSend:
    case eeReceive:
    case eeDisconnect: titre = &rsLienTitreConnexionInterrompue; break;
    default: break;
  }
  DefinirMessageDiffere(LoadResString(*titre), Format(LoadResString(*texte), {ACode}), true);
  EcrireJournal(Format(LoadResString(rsLienTitreEtTexte), {FTitreMessageDiffere, FMessageDiffere}));
}

void TFicheNetClient::ClientDeconnexionApplicatif(TObject*, int32_t, TypeModeDeconnexionApplicatif ACause,
                                                  TDateTime ADuree) {
  EcrireJournal(Format(LoadResString(rsLienDeconnexionApplicatif), {static_cast<int32_t>(ACause)}));
  switch (ACause) {
    case MDA_DeconnexionParAdministrateur:
    case MDA_ArretFonctionServeur:
      DefinirMessageDiffere(Chaine(), LoadResString(rsLienInterrompueParAdministrateur));
      break;
    case MDA_AdresseIpInterdite:
      DefinirMessageDiffere(LoadResString(rsLienTitreAccesInterdit), LoadResString(rsLienAdresseIpInterdite));
      break;
    case MDA_AdresseIpInterditeACeTypeDeClient:
      DefinirMessageDiffere(Chaine(),
                            Format(LoadResString(rsLienLancementInterdit), {LoadResString(rsLienNomProduitPublication)}));
      break;
    case MDA_AdresseIpBlacklistee:
      FDateFinSuspension = Now() + ADuree;
      DefinirMessageDiffere(LoadResString(rsLienTitreAccesSuspendu), LoadResString(rsLienIdentificationsDepassees) +
                                                                         u"\r\n" +
                                                                         LoadResString(rsLienPatienterAvantReconnexion));
      break;
    default: break;
  }
}

void TFicheNetClient::ClientSurReponseLogin(TObject*, int32_t, uint8_t, uint32_t, uint32_t AIdentEtendu,
                                            TypeStatutConnection, TypeResultatReponseLogin AResultat) {
  const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche();
  switch (AResultat) {
    case LoginOk:
      // Who the domain layer's rights are worked out for.
      UtilisateurConnecteDomaine::EnregistrerLogin(FClient->StatutDemande, AIdentEtendu);
      // The login has just brought the users base.
      DonnerAuthentificationServiceWeb();
      if (machine) machine->PasserLogue();
      return;
    case UtilisateurDejaLogue:
      AfficherMessage(Chaine(), LoadResString(rsLienSuperviseurDejaConnecte), 0);
      break;
    case MotDePasseIncorrect:
    case LoginInconnu:
      AfficherMessage(LoadResString(rsLienTitreAccesImpossible),
                      LoadResString(rsLienIdentifiantIncorrect) + u"\r" + LoadResString(rsLienVeuillezRecommencer), 0);
      break;
    case ConnexionInternetInterdite:
      AfficherMessage(Chaine(), LoadResString(rsLienModificationInternetInterdite), 0);
      break;
    case ConnexionRefusee:
      FClient->Deloguer(0);
      UtilisateurConnecteDomaine::Oublier();
      if (machine) machine->PasserDeconnecte();
      return;
    default: break;
  }
  // Back to the connected state, whose arrival logs in again (service) or
  // asks again.
  if (machine) machine->PasserConnecte();
}

void TFicheNetClient::ClientSurEchecIdentification(TObject*, const Chaine& ATitre, const Chaine& ATexte) {
  DefinirMessageDiffere(ATitre, ATexte);
}

bool TFicheNetClient::ClientVerifierVersionServeur(TObject*, const TypeVersion& AVersion) {
  return VerifierVersionServeur(AVersion);
}

bool TFicheNetClient::VerifierVersionServeur(const TypeVersion& AVersion) {
  const TypeVersion minimum = Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0});
  const TypeVersion maximum = Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15});
  const bool memeRelease = Type_ProduitMorvaneKelsa::VersionsEgales(Type_ProduitMorvaneKelsa::TronquerVersion(AVersion, 3), Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0}));
  if (Type_ProduitMorvaneKelsa::VersionSuperieureOuEgale(AVersion, minimum) && Type_ProduitMorvaneKelsa::VersionInferieureOuEgale(AVersion, maximum)) return true;
  if (SurDisqueDistant()) return memeRelease;
  if (Type_ProduitMorvaneKelsa::VersionSuperieureOuEgale(AVersion, maximum) &&
      Type_ProduitMorvaneKelsa::VersionsEgales(Type_ProduitMorvaneKelsa::TronquerVersion(AVersion, 2), Type_ProduitMorvaneKelsa::CreerVersion({21, 0}))) {
    if (FMiseAJourEnCours) return false;
    FMiseAJourEnCours = true;
    try {
      // A started update replaces the program: it ends.
      if (LancerMiseAJourAutomatique(AVersion)) ApplicationPlateforme::Terminate();
    } catch (...) {
      FMiseAJourEnCours = false;
      throw;
    }
    FMiseAJourEnCours = false;
    return memeRelease;
  }
  if (!memeRelease)
    AfficherMessage(LoadResString(rsLienTitreVersionsIncompatibles),
                    LoadResString(rsLienVersionDuClient) + u" " + TexteVersionFiche(VersionProgrammeFiche()) + u"\r\n" +
                        LoadResString(rsLienVersionDuServeur) + u" " + TexteVersionFiche(AVersion),
                    0);
  return false;
}

bool TFicheNetClient::LancerMiseAJourAutomatique(const TypeVersion& AVersion) {
  EcrireJournal(Format(LoadResString(rsLienMiseAJourNecessaire), {TexteVersionFiche(AVersion)}));
  return TMajLogicielSW::MAJAuto(true, true, TypeMajOptionsRecherche{MajOR_VersionExacte}, AVersion);
}

// ------------------------------------------------------------ the login

void TFicheNetClient::LoginSaisi() {
  if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->SeLoguer(DemandeInvite);
}

void TFicheNetClient::SaisieLoginAbandonnee() {
  if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->SeDeconnecter();
}

// ------------------------------------------------------------ exclusive mode

void TFicheNetClient::ClientSurChangementModeExclusif(TObject*, bool AModeExclusif, TypeGenreProcess AGenreProcess,
                                                      int32_t AIdentConnexion, bool AValider, uint8_t AAction,
                                                      int32_t AIdentDemandeur) {
  if (AIdentDemandeur == FClient->IdentConnexion()) return;
  FModeExclusif = AModeExclusif ? 1 : 0;
  FGenreProcessModeExclusif = AGenreProcess;
  FNumeroModeExclusif = AIdentConnexion;
  FValidationModeExclusif = AValider ? 1 : 0;
  FActionModeExclusif = AAction;
  FDemandeurModeExclusif = AIdentDemandeur;
  const Chaine ligne = Format(LoadResString(rsLienChangementModeExclusif),
                              {TextesModeExclusif::TexteBooleen(AModeExclusif), TextesModeExclusif::NomGenreProcess(AGenreProcess), AIdentConnexion,
                               TextesModeExclusif::TexteBooleen(AValider), TextesModeExclusif::NomAction(AAction), AIdentDemandeur});
  EcrireJournal(ligne);
  TracerDebugME(ligne);
  // The windows open over the base (dialogs, settings) go: the base is
  // about to change under them.
  FermerFenetres();
  // An exclusive mode held by a client of the main server is that client's
  // business, not a reason to reload.
  const TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
  if (tcp == nullptr || !FClient->TcpActif() || AGenreProcess == GP_Client || tcp->ModeExclusifClient()) return;
  if (AModeExclusif) {
    TracerDebugME(u"Passage en mode exclusif");
    return;
  }
  TracerDebugME(u"Sortie du mode exclusif");
  if (AValider) {
    FRechargementApresModeExclusif = true;
    TracerDebugME(u"Rechargement de la base suite à un retour de mode exclusif en validant");
    if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->PasserLogue();
  }
}

void TFicheNetClient::ClientSurChangementVerrouModeExclusif(TObject*, bool AVerrou, TypeGenreProcess AGenreProcess,
                                                            int32_t AIdentConnexion) {
  const Chaine ligne = Format(LoadResString(rsLienChangementVerrouModeExclusif),
                              {TextesModeExclusif::TexteBooleen(AVerrou), TextesModeExclusif::NomGenreProcess(AGenreProcess), AIdentConnexion});
  EcrireJournal(ligne);
  TracerDebugME(ligne);
}

void TFicheNetClient::ClientSurReponseDemandeModeExclusif(TObject*, bool AReponse) {
  AfficherMessage(Chaine(), LoadResString(AReponse ? rsLienModeExclusifObtenu : rsLienModeExclusifRefuse), 0);
  FAttenteModeExclusif = false;
}

bool TFicheNetClient::PeutDemanderModeExclusif() {
  const TCommunicationTcpClient* tcp = FClient->CommunicationTcp();
  return tcp == nullptr || !(tcp->VerrouServeur() || tcp->VerrouClient());
}

bool TFicheNetClient::DemanderOuQuitterModeExclusif(bool AQuitter, uint8_t AAction, bool ASansConfirmation) {
  if (!FClient->TcpActif() || AQuitter == FClient->HorsModeExclusif()) return true;
  if (AQuitter) {
    int32_t reponse = cBoutonOui;
    // Nobody is there to say the changes are worth keeping: without
    // screens the answer is No, so that nothing is saved to the main server
    // nor validated.
    if (!ASansConfirmation)
      reponse = PoserQuestion(LoadResString(rsLienTitreUsageExclusif),
                              LoadResString(rsLienTitreUsageExclusif) + u"\r\n" +
                                  LoadResString(rsLienQuitterModeExclusif) + u"\r\n" +
                                  LoadResString(rsLienEnregistrerModifications),
                              cBoutonNon);
    if (reponse == cBoutonAnnuler) return false;
    if (reponse == cBoutonOui) {
      TracerDebugME(u"Envoi de la base suite à un retour de mode exclusif en validant");
      std::unique_ptr<TGestionnaireFichier> gestionnaire =
          TGestionnaireFichier::CreerDepuisApplication(Chaine(), ListeNetBases::NetBaseCourante(), nullptr);
      gestionnaire->EnregistrerLaBaseCourante();
      FClient->LibererModeExclusif(true, AAction, true);
    } else {
      TracerDebugME(u"Rechargement de la base suite à un retour de mode exclusif sans valider");
      FClient->LibererModeExclusif(false, AAction, true);
      if (AAction != 1)
        if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->PasserLogue();
    }
    return true;
  }
  if (!PeutDemanderModeExclusif()) {
    AfficherMessage(Chaine(),
                    LoadResString(rsLienModeExclusifNecessaire) + u"\r\n" + LoadResString(rsLienModeExclusifIndisponible),
                    0);
    return false;
  }
  if (!ASansConfirmation &&
      PoserQuestion(LoadResString(rsLienTitreUsageExclusif),
                    LoadResString(rsLienPassageModeExclusif) + u" " + LoadResString(rsLienEspacesIndisponibles) + u"." +
                        u"\r" + LoadResString(rsLienConfirmerModeExclusif),
                    cBoutonOui) != cBoutonOui)
    return false;
  // The wait for the reply, in place of the modal wait window: the sockets
  // are served until the reply (or the loss of the link) ends it.
  FAttenteModeExclusif = true;
  FClient->DemanderModeExclusif(AAction);
  TraiterMessagesJusqua(
      [this] { return !FAttenteModeExclusif || !FClient->TcpActif() || ApplicationPlateforme::ArretDemande(); },
      std::chrono::hours(24));
  FAttenteModeExclusif = false;
  return true;
}

// ------------------------------------------------------------ users base

void TFicheNetClient::DonnerAuthentificationServiceWeb() {
  if (!FGestionServeurHttp || !FGestionServeurHttp->ServiceWebExiste()) return;
  const IPtr<IGestionParametresENT> ent = GestionParametresENT();
  if (!ent || !ent->AvecAuthentificationWebService()) return;
  FGestionServeurHttp->SetAuthentificationServiceWeb(ent->GetLoginWebService(), ent->GetMotDePasseWebService());
}

void TFicheNetClient::ClientSurChangementBaseUtilisateurs(uint8_t, uint32_t) {
  DonnerAuthentificationServiceWeb();
  if (SurChangementUtilisateurs) SurChangementUtilisateurs();
  TGestionBaseUtilisateurs* gestion = I_GestionBaseUtilisateurs::GestionnaireBaseUtilisateurs();
  TBaseXiUtilisateurs* base = gestion != nullptr ? gestion->GetBaseUtilisateurs() : nullptr;
  TXiUtilisateur* table = base != nullptr ? base->Utilisateurs() : nullptr;
  if (table == nullptr || !FGestionServeurHttp || !FGestionServeurHttp->ServiceWebExiste()) return;
  // The service logs in with the current password of the account the
  // program is connected under; the parameter file keeps it scrambled,
  // readable by the program's user only.
  if (TServiceControlManager::ServiceNTEstInstalle(ServiceNTMorvane())) {
    TypeUtilisateur utilisateur;
    const IPtr<IGestionParametresServiceNT> parametres = GetExtensionTypee<IGestionParametresServiceNT>();
    if (parametres && table->TryLireArticle(table->GestionCourant()->NumeroArticleCourant(), utilisateur))
      parametres->SetMotDePasse(utilisateur.MotDePasse);
  }
}

// ------------------------------------------------------------ the base

bool TFicheNetClient::ChargerBase(TNetBase*& ANetBase, const IPtr<ITelechargeurNetBase>& ATelechargeur,
                                  uint8_t AMode) {
  bool succes = false;
  bool versionsIncompatibles = false;
  std::unique_ptr<TStream> fluxBase;
  std::unique_ptr<TStream> fluxParametres;
  Chaine erreurNonTraitee;
  bool exceptionNonTraitee = false;
  FClient->DebuterBufferisation();
  try {
    try {
      AfficherProgression(Chaine(), 32);
      uint8_t genre = 0;
      uint32_t ident = 0;
      uint32_t identEtendu = 0;
      if (const IPtr<IGestionUtilisateurConnecte> connecte = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte()) {
        genre = connecte->GenreUtilisateur();
        ident = connecte->IdentUtilisateur();
        identEtendu = connecte->IdentEtendu();
      }
      Chaine message;
      if (!ATelechargeur) throw Exception(LoadResString(rsLienErreurChargementBase));
      ATelechargeur->Telecharger(FProgression.get(), genre, ident, identEtendu, fluxBase, fluxParametres, message);
      MettreAJourProgression(LoadResString(rsLienLectureBase), 0, 100, true);
      Chaine nom;
      Chaine erreurLecture;
      // The download above runs unlocked; the base is read, and made the
      // published one, while no page is being built.
      std::optional<TGardeEcritureBase> ecriture(std::in_place);
      const bool lue = EcnPrincipalServeurHttp::LireBase(ANetBase, fluxBase.get(), AMode != 3 && AMode != 4,
                                                         versionsIncompatibles, FProgression.get(), nom,
                                                         erreurLecture);
      MasquerProgression();
      if (lue) {
        ANetBase->SetNomAffiche(nom);
        SuiviTerminal::Ecrire(Format(LoadResString(rsLienSuiviBaseChargee), {nom}));
        DefinirEtatServeurHttp(EPS_BaseChargee);
        if (fluxParametres && fluxParametres->GetSize() > 0) {
          fluxParametres->SetPosition(0);
          TBinaryFormatterWithSize lecteur(TEncoding::UTF8(), true, fluxParametres.get(), false, nullptr);
          IPtr<IResultat> erreur;
          ANetBase->LireInfosUtilisateurDansStream(&lecteur, FProgression.get(), erreur);
        }
        MasquerProgression();
        if (FGestionPublication) {
          try {
            FGestionPublication->PublierAutomatique(FRechargementApresModeExclusif);
            if (FGestionPublication->PublicationActive()) DefinirEtatServeurHttp(EPS_PublierBase);
          } catch (const std::exception&) {
            // The publication's failure does not undo the load.
          }
        }
        FRechargementApresModeExclusif = false;
        if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->PasserBaseChargee();
        succes = true;
      } else {
        // The box says that the load failed; the journal keeps why, for
        // whoever has to find out.
        if (!erreurLecture.empty()) EcrireJournal(Format(LoadResString(rsLienCauseEchecChargement), {erreurLecture}));
        AfficherMessage(Chaine(),
                        LoadResString(versionsIncompatibles ? rsLienVersionsBaseIncompatibles
                                                            : rsLienErreurChargementBase),
                        0);
      }
    } catch (...) {
      MasquerProgression();
      if (FClient->BufferisationEnCours()) FClient->TerminerBufferisation();
      fluxBase.reset();
      fluxParametres.reset();
      throw;
    }
    MasquerProgression();
    if (FClient->BufferisationEnCours()) FClient->TerminerBufferisation();
    fluxBase.reset();
    fluxParametres.reset();
  } catch (const Exception& E) {
    exceptionNonTraitee = true;
    erreurNonTraitee = E.Message();
  } catch (const std::exception& E) {
    exceptionNonTraitee = true;
    erreurNonTraitee = DepuisUtf8(E.what());
  }
  if (exceptionNonTraitee) {
    succes = false;
    AfficherMessage(LoadResString(rsLienImpossibleChargerBase), erreurNonTraitee, 0);
  }
  if (!succes) {
    // The base in memory is the one that failed to load, half read: saved
    // to the main server it would replace the school's whole base there.
    // The own exclusive mode is left without saving and without validating,
    // and nobody is asked whether to keep changes of a base that is not one.
    if (FClient->TcpActif() && !FClient->HorsModeExclusif()) {
      TracerDebugME(u"Rechargement de la base suite à un retour de mode exclusif sans valider");
      FClient->LibererModeExclusif(false, 1, true);
    }
    if (ANetBase != nullptr) {
      TListeNetBases* liste = ListeNetBases::ListeNetBases();
      const int32_t rang = liste->RangNetBase(ANetBase);
      ANetBase = nullptr;
      TGardeEcritureBase ecriture;
      if (rang >= 0) liste->FreeNetBase(rang);
    }
    if (const IPtr<IMachineAEtatsClientMorvane> machine = MachineDeLaFiche()) machine->SeDeloguer();
  }
  return succes;
}
