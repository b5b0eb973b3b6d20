#include "link/MkClient.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "datacore/CommandeModification.h"
#include "datacore/CommandeReseauComposee.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/TraceSimple.h"
#include "link/ChiffreurClientServeur.h"
#include "link/CodesOrdreReseau.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/OctetsReseau.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/RessourcesLien.h"
#include "link/RessourcesUtilisateurs.h"
#include "platform/AdressesIPv4.h"
#include "platform/Environnement.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TMkClient, TMkClientServeur, nullptr)
MK_DEFINIR_CLASSE(TMkClientDonnees, TMkClient, nullptr)

using namespace Type_ProduitMorvaneKelsa;

namespace {

// Offsets of the login replies.
constexpr uint32_t cTailleMinIdentificationTraitee = 85;
constexpr uint32_t cPositionResultatIdentification = 80;
constexpr uint32_t cPositionChallengeChiffre = 82;
constexpr uint32_t cPositionTailleCle = 168;
constexpr uint32_t cPositionCleChiffree = 172;
constexpr int32_t cTailleTexteCle = 122;

void MarquerCopieVerifiee(bool AValeur) {
  if (const IPtr<IGestionUtilisateurConnecte> connecte = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte())
    connecte->SetCopieVerifiee(AValeur);
}

// A login reply whose header names another connection than this link's
// would be a relayed server side's, which this program never has: it is
// left, and the event journal says so.
bool LaisserReponseAutreConnexion(const char16_t* ANomReponse, int32_t AIdentEntete, int32_t AIdentLien) {
  if (AIdentEntete == AIdentLien) return false;
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                               LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                               Format(LoadResString(rsLienReponseAutreConnexion),
                                      {Chaine(ANomReponse), AIdentEntete, AIdentLien}),
                               Chaine(), 1);
  return true;
}

}  // namespace

namespace TextesModeExclusif {

namespace {
const char16_t* const cNomsGenresProcess[] = {u"Inconnu",     u"Controleur", u"Serveur",   u"Client",
                                             u"ServeurHttp", u"Relais",     u"ServiceWeb"};
}  // namespace

Chaine NomGenreProcess(uint8_t AGenre) {
  return AGenre < std::size(cNomsGenresProcess) ? Chaine(cNomsGenresProcess[AGenre]) : Chaine(u"Inconnu");
}

Chaine TexteBooleen(bool AValeur) { return AValeur ? u"VRAI" : u"FAUX"; }

Chaine NomAction(uint8_t AAction) {
  return AAction == 0 ? Chaine(u"Changement manuel") : Chaine(u"Changement de connexion");
}

}  // namespace TextesModeExclusif

// ------------------------------------------------------------ TBufferCommandeModification

TBufferCommandeModification::TBufferCommandeModification(TObject* ASender, const TSockAddrIn& AAdresseEmetteur,
                                                         const TypeInfosEchange& AInfosEchange,
                                                         const Chaine& ANomOrdre, int32_t AAutorisationsSpeciales,
                                                         int32_t AIdentifiantInterlocuteur, const uint8_t* AParametre,
                                                         uint32_t ATaille)
    : FSender(ASender),
      FAdresseEmetteur(AAdresseEmetteur),
      FInfosEchange(AInfosEchange),
      FNomOrdre(ANomOrdre),
      FAutorisationsSpeciales(AAutorisationsSpeciales),
      FIdentifiantInterlocuteur(AIdentifiantInterlocuteur),
      FParametre(AParametre, AParametre + ATaille) {}

// ------------------------------------------------------------ TMkClient

TMkClient::TMkClient() {
  SetCommunicationUdp(new TCommunicationUdpClient());
  SetCommunicationTcp(new TCommunicationTcpClient());
  TCommunicationUdpClient* udp = CommunicationUdp();
  TCommunicationTcpClient* tcp = CommunicationTcp();

  udp->SurChangementServeursPresents = TSurChangementServeursPresents(this, &TMkClient::ServeursPresentsChanges);
  udp->SurRemplirHostClient = TRemplirHostClient(this, &TMkClient::RemplirHostClient);
  udp->SurReceptionHostServeur = TSurReceptionHostServeurSimple(this, &TMkClient::ReceptionHostServeur);
  udp->SurReceptionOrdreReseau = TSurReceptionOrdreReseau(this, &TMkClient::OrdreRecuUdp);
  udp->SurReceptionReponseOrdreReseau = TSurReceptionReponseOrdreReseau(this, &TMkClient::ReponseRecue);

  tcp->SurMauvaisFormatEchangeDonnees = TSurMauvaisFormatEchangeDonnees(this, &TMkClient::MauvaisFormat);
  tcp->SurRemplirHostClient = TRemplirHostClient(this, &TMkClient::RemplirHostClient);
  tcp->SurReceptionHostServeur = TSurReceptionHostServeurSimple(this, &TMkClient::ReceptionHostServeur);
  tcp->SurReceptionOrdreReseau = TSurReceptionOrdreReseau(this, &TMkClient::OrdreRecuTcp);
  tcp->SurReceptionReponseOrdreReseau = TSurReceptionReponseOrdreReseau(this, &TMkClient::ReponseRecue);
  tcp->SurDebutRequete = TSurRequeteServeur(this, &TMkClient::DebutRequete);
  tcp->SurFinRequete = TSurRequeteServeur(this, &TMkClient::FinRequete);
  tcp->SurMarquageEnCours = TSurMarquageEnCours(this, &TMkClient::MarquageEnCours);
  tcp->SurMarquageTermine = TSurMarquageTermine(this, &TMkClient::MarquageTermine);

  tcp->EnregistrerOrdre(cOrdreReconnexion, TypeTraitementOrdre(this, &TMkClient::TraiterReconnexion));
  tcp->EnregistrerOrdre(cOrdreRepondreIdentification,
                        TypeTraitementOrdre(this, &TMkClient::TraiterReponseIdentification));
  tcp->EnregistrerOrdre(cOrdreRepondreAuthentification,
                        TypeTraitementOrdre(this, &TMkClient::TraiterReponseAuthentification));
  tcp->EnregistrerOrdre(cOrdreRepondreLogin, TypeTraitementOrdre(this, &TMkClient::TraiterReponseLogin));
  tcp->EnregistrerOrdre(cOrdreRepondreDemModeExclusif,
                        TypeTraitementOrdre(this, &TMkClient::TraiterReponseDemandeModeExclusif));
  tcp->EnregistrerOrdre(cOrdreRepondreLibModeExclusif,
                        TypeTraitementOrdre(this, &TMkClient::TraiterReponseLiberationModeExclusif));
  tcp->EnregistrerOrdre(cOrdreModeExclusifModifie, TypeTraitementOrdre(this, &TMkClient::TraiterModeExclusifModifie));
  tcp->EnregistrerOrdre(cOrdreVerrouModeExclusifModifie,
                        TypeTraitementOrdre(this, &TMkClient::TraiterVerrouModeExclusifModifie));

  ConnexionTcpAutomatique = true;
  ReinitialiserPorts();
}

TMkClient::~TMkClient() {
  FDestruction = true;
  // Down while this class's handlers still stand, then unbound: the base's
  // destructor must not call back into a part already gone.
  try {
    Desactiver(MDA_Aucun, 0, true);
  } catch (...) {
  }
  if (TCommunicationUdpClient* udp = CommunicationUdp()) {
    udp->SurChangementServeursPresents = {};
    udp->SurRemplirHostClient = {};
    udp->SurReceptionHostServeur = {};
    udp->SurReceptionOrdreReseau = {};
    udp->SurReceptionReponseOrdreReseau = {};
  }
  if (TCommunicationTcpClient* tcp = CommunicationTcp()) {
    tcp->SurMauvaisFormatEchangeDonnees = {};
    tcp->SurRemplirHostClient = {};
    tcp->SurReceptionHostServeur = {};
    tcp->SurReceptionOrdreReseau = {};
    tcp->SurReceptionReponseOrdreReseau = {};
    tcp->SurDebutRequete = {};
    tcp->SurFinRequete = {};
    tcp->SurMarquageEnCours = {};
    tcp->SurMarquageTermine = {};
  }
}

Chaine TMkClient::AdresseIpServeur() const { return CommunicationTcp()->AdresseServeur; }

bool TMkClient::ConnecteEnTcp() const { return CommunicationTcp()->ConnecteEnTcp(); }

int32_t TMkClient::IdentConnexion() const { return CommunicationTcp()->IdentConnexion; }

void TMkClient::ReinitialiserPorts() {
  TMkClientServeur::ReinitialiserPorts();
  if (TCommunicationTcpClient* tcp = CommunicationTcp()) {
    tcp->ModeConnexionTcp = 0;
    // Servers are searched over UDP: the protocol setting that the search
    // activates (Client.cfg may ask for TCP instead).
    tcp->SetProtocole(UDP);
  }
}

bool TMkClient::AvecIndicateurAttente() { return static_cast<bool>(OnRequeteProgressionAttenteReponse); }

IPtr<IProgression> TMkClient::IndicateurAttente() {
  IPtr<IProgression> progression;
  if (OnRequeteProgressionAttenteReponse) OnRequeteProgressionAttenteReponse(this, progression);
  return progression;
}

void TMkClient::SurDesactivationTcpInterne(TObject* ASender) {
  FVersionServeur = TypeVersion();
  TMkClientServeur::SurDesactivationTcpInterne(ASender);
}

void TMkClient::PublierEvenement(uint8_t AGenre, int32_t APremier, int32_t ASecond) {
  if (GestionnaireEvenements != nullptr)
    GestionnaireEvenements->Event<TEvenementCommunicationClient>().Invoke()(this, AGenre, APremier, ASecond);
}

void TMkClient::NotifierDeconnexionServeur(TObject* ASender, int32_t AIdentConnexion,
                                           int32_t AIdentConnexionServeur) {
  MarquerCopieVerifiee(false);
  PublierEvenement(2, AIdentConnexion, AIdentConnexionServeur);
  TMkClientServeur::NotifierDeconnexionServeur(ASender, AIdentConnexion, AIdentConnexionServeur);
}

void TMkClient::NotifierCommunicationPrete(TObject* ASender, int32_t AIdentParent, int32_t AIdentConnexion) {
  PublierEvenement(1, AIdentParent, AIdentConnexion);
  TMkClientServeur::NotifierCommunicationPrete(ASender, AIdentParent, AIdentConnexion);
}

void TMkClient::ServeursPresentsChanges(TObject*) {
  if (FDestruction) return;
  PublierEvenement(0, 0, 0);
  if (SurChangementServeursPresents) SurChangementServeursPresents(this);
}

void TMkClient::MauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant, const Chaine& ARaison) {
  if (SurMauvaisFormatEchangeDonnees) SurMauvaisFormatEchangeDonnees(AAdresseDistant, ANomDistant, ARaison);
}

void TMkClient::DebutRequete(TObject*) { TraiterDebutRequete.Invoke()(this); }

void TMkClient::FinRequete(TObject*) { TraiterFinRequete.Invoke()(this); }

void TMkClient::MarquageEnCours(TObject*) { CreerBufferCommandes(); }

void TMkClient::MarquageTermine(TObject*, bool AValeur) { ViderBufferCommandes(AValeur); }

// ---- identification and login

void TMkClient::StockerIdentification(int32_t AIdentConnexion, TypeGenreProcess AGenreProcess,
                                      const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                      const TypeLoginCrypte& ALoginEtendu,
                                      const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  if (AIdentConnexion != IdentConnexion()) return;
  GenreProcessIdentification = AGenreProcess;
  FLogin = ALogin;
  FMotDePasse = AMotDePasse;
  FLoginEtendu = ALoginEtendu;
  FMotDePasseEtendu = AMotDePasseEtendu;
}

void TMkClient::Identifier(int32_t AIdentConnexion, TypeGenreProcess AGenreProcess, const TypeLoginCrypte& ALogin,
                           const TypeMotDePasseCrypte& AMotDePasse, const TypeLoginCrypte& ALoginEtendu,
                           const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  StockerIdentification(AIdentConnexion, AGenreProcess, ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu);
  // A new login: nothing may be let in by the users base until it is done.
  MarquerCopieVerifiee(false);
  CommunicationTcp()->EnvoyerDemandeIdentification(AIdentConnexion, static_cast<uint8_t>(GenreProcessIdentification),
                                                   FLogin, FLoginEtendu);
}

bool TMkClient::TraiterReconnexion(const TSockAddrIn&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t) {
  Identifier(IdentConnexion(), GenreProcessIdentification, FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
  return true;
}

void TMkClient::EchouerIdentification(const Chaine& ATexte) {
  MarquerCopieVerifiee(false);
  // The report first: closing the link may run other handlers.
  if (SurEchecIdentification) SurEchecIdentification(this, LoadResString(rsUtiTitreIdentification), ATexte);
  FermerLiaison();
}

bool TMkClient::TraiterReponseIdentification(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                             const uint8_t* AParametre, uint32_t ATaille) {
  if (ATaille < cTailleMinIdentificationTraitee) return true;
  if (LaisserReponseAutreConnexion(u"CM_REPONDRE_IDENTIFICATION", AInfosEchange.IdentConnexion, IdentConnexion()))
    return true;
  const uint8_t resultat = AParametre[cPositionResultatIdentification];
  if (resultat == LoginInconnu) {
    if (SurReponseLogin) SurReponseLogin(this, AInfosEchange.IdentConnexion, 0, 0, 0, NonAutorise, LoginInconnu);
    return true;
  }
  if (resultat != LoginOk) return true;
  GenreUtilisateur = AParametre[0];
  IdentUtilisateur = OctetsReseau::LireCardinal(AParametre + 4);
  IdentEtendu = OctetsReseau::LireCardinal(AParametre + 76);
  std::array<uint8_t, 16> challenge{};
  bool prouve = false;
  try {
    TChiffreurClientServeur chiffreur(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
    const auto taille = static_cast<int32_t>(ATaille - cPositionChallengeChiffre);
    prouve = TChiffreurClientServeur::TailleApresDechiffrement(AParametre + cPositionChallengeChiffre, taille) ==
                 static_cast<int32_t>(challenge.size()) &&
             chiffreur.TryDechiffrer(AParametre + cPositionChallengeChiffre, taille, challenge.data(),
                                     static_cast<int32_t>(challenge.size())) &&
             CommunicationTcp()->EstChallengeEnvoye(challenge);
  } catch (...) {
    prouve = false;
  }
  if (!prouve) {
    // With a wrong password the challenge cannot come back either: for the
    // caller it is a wrong password; no authentication request leaves, and
    // a server that did not prove it knows the password is left.
    challenge.fill(0);
    if (SurReponseLogin)
      SurReponseLogin(this, AInfosEchange.IdentConnexion, 0, 0, 0, NonAutorise, MotDePasseIncorrect);
    EchouerIdentification(LoadResString(rsUtiChallengeNonConforme));
    return true;
  }
  const TypeDonneesMasquees masquees = CommunicationTcp()->MasquerDonnees(challenge);
  challenge.fill(0);
  CommunicationTcp()->EnvoyerDemandeAuthentification(IdentConnexion(), masquees, FLogin, FMotDePasse, FLoginEtendu,
                                                     FMotDePasseEtendu);
  return true;
}

bool TMkClient::TraiterReponseAuthentification(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                               const uint8_t* AParametre, uint32_t ATaille) {
  if (LaisserReponseAutreConnexion(u"CM_REPONDRE_AUTHENTIFICATION", AInfosEchange.IdentConnexion, IdentConnexion()))
    return true;
  const uint8_t resultat = AParametre[0];
  if (resultat == MotDePasseIncorrect) {
    if (SurReponseLogin)
      SurReponseLogin(this, AInfosEchange.IdentConnexion, 0, 0, 0, NonAutorise, MotDePasseIncorrect);
    return true;
  }
  if (resultat != LoginOk) return true;
  TypeParametresChiffrement parametres;
  bool lu = false;
  try {
    const uint32_t taille = OctetsReseau::LireCardinal(AParametre + cPositionTailleCle);
    if (taille <= ATaille - cPositionCleChiffree) {
      TChiffreurClientServeur chiffreur(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu);
      const auto tailleBloc = static_cast<int32_t>(taille);
      lu = TChiffreurClientServeur::TailleApresDechiffrement(AParametre + cPositionCleChiffree, tailleBloc) ==
               cTailleTexteCle &&
           chiffreur.TryDechiffrer(AParametre + cPositionCleChiffree, tailleBloc, &parametres.TexteCle,
                                   cTailleTexteCle) &&
           parametres.TexteCle.FLongueur > 0 && parametres.TexteCle.FLongueur <= 60;
    }
  } catch (...) {
    lu = false;
  }
  if (!lu) {
    parametres = TypeParametresChiffrement();
    EchouerIdentification(LoadResString(rsUtiAuthentificationIndechiffrable));
    return true;
  }
  TCommunicationTcpClient* tcp = CommunicationTcp();
  TypeParametresChiffrement emission;
  TypeParametresChiffrement reception;
  tcp->LireParametresChiffrement(emission, reception);
  emission.Mode = ModeChiffrementChiffre;
  emission.TexteCle = parametres.TexteCle;
  reception.Mode = ModeChiffrementChiffre;
  reception.TexteCle = parametres.TexteCle;
  tcp->EcrireParametresChiffrement(emission, reception);
  parametres = TypeParametresChiffrement();
  emission = TypeParametresChiffrement();
  reception = TypeParametresChiffrement();
  tcp->SetLiaisonAuthentifiee(true);
  EnvoyerLogin(IdentConnexion(), StatutDemande);
  return true;
}

bool TMkClient::TraiterReponseLogin(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                    const uint8_t* AParametre, uint32_t ATaille) {
  if (ATaille != 2) return true;
  if (LaisserReponseAutreConnexion(u"CM_REPONDRE_LOGIN", AInfosEchange.IdentConnexion, IdentConnexion())) return true;
  const auto statut = static_cast<TypeStatutConnection>(AParametre[0]);
  const auto resultat = static_cast<TypeResultatReponseLogin>(AParametre[1]);
  bool copieAJour = false;
  if (resultat == LoginOk) copieAJour = TCommandeRecupererBaseUtilisateurs::RecupererBaseUtilisateurs(false);
  if (const IPtr<IGestionUtilisateurConnecte> connecte = I_GestionUtilisateurConnecte::GestionUtilisateurConnecte()) {
    connecte->EnregistrerLogin(statut, static_cast<TypeGenreUtilisateur>(GenreUtilisateur), IdentUtilisateur,
                               IdentEtendu);
    connecte->SetCopieVerifiee(resultat == LoginOk && copieAJour);
  }
  if (SurReponseLogin)
    SurReponseLogin(this, AInfosEchange.IdentConnexion, GenreUtilisateur, IdentUtilisateur, IdentEtendu, statut,
                    resultat);
  return true;
}

void TMkClient::SeConnecterA(const Chaine& AAdresse, const Chaine& APort, const TypeVersion&) {
  Desactiver(MDA_Silencieux, cTransportUdp, false);
  CommunicationTcp()->AdresseServeur = AAdresse;
  SetPortTcpServeur(APort);
  Activer(cTransportTcp);
}

bool TMkClient::RecupererBaseUtilisateurs() { return TCommandeRecupererBaseUtilisateurs::RecupererBaseUtilisateurs(true); }

void TMkClient::EnvoyerLogin(int32_t AIdentConnexion, TypeStatutConnection AStatut) {
  CommunicationTcp()->EnvoyerDemandeLogin(IdentifiantProfil(), AIdentConnexion, static_cast<uint8_t>(AStatut));
}

void TMkClient::Deloguer(int32_t AIdentConnexion) {
  MarquerCopieVerifiee(false);
  CommunicationTcp()->EnvoyerFinLogin(AIdentConnexion);
}

void TMkClient::DemanderModeExclusif(uint8_t AAction) { CommunicationTcp()->EnvoyerDemandeModeExclusif(0, AAction); }

void TMkClient::LibererModeExclusif(bool AValider, uint8_t AAction, bool AAttendre) {
  CommunicationTcp()->EnvoyerLiberationModeExclusif(0, AValider ? 1 : 0, AAction, AAttendre);
}

bool TMkClient::HorsModeExclusif() {
  if (EstSurAutreBase && EstSurAutreBase()) return false;
  return !CommunicationTcp()->ModeExclusifClient();
}

bool TMkClient::VerrouModeExclusifServeur() const { return CommunicationTcp()->VerrouServeur(); }

bool TMkClient::BufferisationEnCours() const { return CommunicationTcp()->EstEnCours(); }

void TMkClient::DebuterBufferisation() { CommunicationTcp()->MarquerEnCours(); }

void TMkClient::TerminerBufferisation() { CommunicationTcp()->MarquerTermine(true); }

void TMkClient::EnvoyerMessageConnexion(int32_t ADestinataire, TypeGenreMessage AGenre, const Chaine& ATexte,
                                        uint32_t APrmCard1) {
  TypeMessageStr message;
  message.Genre = AGenre;
  message.Destinataire = ADestinataire;
  message.Heure = Now();
  message.Msg = TypeChaineCourte255Ansi(ChaineVue(ATexte).substr(0, 255));
  message.PrmCard1 = APrmCard1;
  EnvoyerMessage(0, message);
}

void TMkClient::EnvoyerMessageLibre(int32_t ADestinataire, const Chaine& ATexte) {
  EnvoyerMessageConnexion(ADestinataire, GM_Libre, ATexte, 0);
}

void TMkClient::EnvoyerMessageUtilisateur(const TypeLoginCrypte& ALogin, const Chaine& ATexte) {
  TypeMessageStr message;
  message.Genre = GM_Libre;
  message.Destinataire = 0;
  message.UtilisateurDest = ALogin;
  message.Heure = Now();
  message.Msg = TypeChaineCourte255Ansi(ChaineVue(ATexte).substr(0, 255));
  EnvoyerMessage(0, message);
}

bool TMkClient::VerifierVersionServeur(const TypeVersion& AVersion) {
  FVersionServeur = AVersion;
  if (OnVerifierVersionServeur) return OnVerifierVersionServeur(this, AVersion);
  const IPtr<IInformationApplication> application = I_InformationApplication::InformationApplication();
  if (!application) return true;
  TypeVersion programme;
  application->GetVersion(programme);
  return VersionsEgales(TronquerVersion(programme, 3), TronquerVersion(AVersion, 3));
}

// ---- host records

void TMkClient::RemplirHostClient(TObject* ASender, int32_t AIdentConnexion, TypeEnvoiHostClient& AHost) {
  if (RemplirHost) RemplirHost(ASender, AIdentConnexion, AHost);
}

bool TMkClient::ReceptionHostServeur(TObject* ASender, int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHost) {
  SetIdentifiantProfil(AHost.IdentProfilServeur);
  TCommunicationUdpClient* udp = CommunicationUdp();
  if (ConnexionTcpAutomatique && ASender == udp) {
    if (const TypeServeurIP* serveur = udp->ServeursPresents().TrouverParIdent(AIdentConnexion)) {
      SetPortTcpServeur(Chaine(DepuisUtf8(std::to_string(AHost.PortTCP))));
      CommunicationTcp()->AdresseServeur = TexteIPv4(serveur->Adresse.sin_addr);
      Activer(cTransportTcp);
      Desactiver(MDA_Aucun, cTransportUdp, false);
      return false;
    }
  }
  return SurReceptionHostServeur ? SurReceptionHostServeur(this, AIdentConnexion, AHost) : true;
}

// ---- exclusive mode

bool TMkClient::TraiterReponseDemandeModeExclusif(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                                  const uint8_t* AParametre, uint32_t ATaille) {
  if (ATaille != 1) return true;
  if (SurReponseDemandeModeExclusif) SurReponseDemandeModeExclusif(this, AParametre[0] != 0);
  return true;
}

bool TMkClient::TraiterReponseLiberationModeExclusif(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                                     const uint8_t* AParametre, uint32_t ATaille) {
  if (ATaille != 1) return true;
  if (SurReponseLiberationModeExclusif) SurReponseLiberationModeExclusif(this, AParametre[0] != 0);
  if (AParametre[0] != 0)
    CommunicationTcp()->TerminerAttenteSucces();
  else
    CommunicationTcp()->TerminerAttenteEchec();
  return true;
}

bool TMkClient::TraiterModeExclusifModifie(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                           const uint8_t* AParametre, uint32_t ATaille) {
  if (ATaille != 8) return true;
  const uint8_t genre = AParametre[0];
  const bool modeExclusif = AParametre[1] != 0;
  const bool validation = AParametre[2] != 0;
  const uint8_t action = AParametre[3];
  const int32_t demandeur = OctetsReseau::LireEntier(AParametre + 4);
  TTraceSimple::FormatterEtTracer(cNomTraceDebugME, LoadResString(rsUtiTraceChangementModeExclusif),
                                  {TextesModeExclusif::TexteBooleen(modeExclusif), TextesModeExclusif::NomGenreProcess(genre), demandeur,
                                   TextesModeExclusif::TexteBooleen(validation), TextesModeExclusif::NomAction(action)},
                                  1);
  TCommunicationTcpClient* tcp = CommunicationTcp();
  tcp->EnregistrerChangementModeExclusif(action, demandeur, validation);
  tcp->ChangerModeExclusif(modeExclusif, static_cast<TypeGenreProcess>(genre), AInfosEchange.IdentConnexion);
  return true;
}

bool TMkClient::TraiterVerrouModeExclusifModifie(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange, uint32_t,
                                                 const uint8_t* AParametre, uint32_t ATaille) {
  if (ATaille != 2) return true;
  const uint8_t genre = AParametre[0];
  const bool verrou = AParametre[1] != 0;
  TTraceSimple::FormatterEtTracer(cNomTraceDebugME, LoadResString(rsUtiTraceChangementVerrou),
                                  {TextesModeExclusif::TexteBooleen(verrou), TextesModeExclusif::NomGenreProcess(genre), AInfosEchange.IdentConnexion}, 1);
  CommunicationTcp()->ChangerVerrou(verrou, static_cast<TypeGenreProcess>(genre), AInfosEchange.IdentConnexion);
  return true;
}

// ---- orders

void TMkClient::OrdreRecuTcp(TObject* ASender, const TSockAddrIn& AAdresseDistant,
                             const TypeInfosEchange& AInfosEchange, const Chaine& ANomClasse,
                             int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                             const uint8_t* ADonnees, uint32_t ATaille) {
  const bool propre = AInfosEchange.IdentConnexion == IdentConnexion();
  bool executer = false;
  switch (AInfosEchange.Genre) {
    case GE_TousConnectes:
    case GE_TousLogues:
    case GE_TousLoguesAvecBasePublieeDemandee:
      executer = true;
      break;
    case GE_Unique:
      executer = propre;
      break;
    case GE_TousConnectesSauf:
    case GE_TousLoguesSauf:
      executer = !propre;
      break;
    default:
      executer = false;
      break;
  }
  if (!executer) return;
  ExecuterOrdreTcp(ASender, AAdresseDistant, AInfosEchange, ANomClasse, AAutorisationsSpeciales,
                   AIdentifiantInterlocuteur, ADonnees, ATaille, true);
}

void TMkClient::OrdreRecuUdp(TObject* ASender, const TSockAddrIn& AAdresseDistant,
                             const TypeInfosEchange& AInfosEchange, const Chaine& ANomClasse,
                             int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                             const uint8_t* ADonnees, uint32_t ATaille) {
  if (AInfosEchange.Genre != GE_Unique || AInfosEchange.IdentConnexion != IdentConnexion()) return;
  ExecuterOrdreUdp(ASender, AAdresseDistant, AInfosEchange, ANomClasse, AAutorisationsSpeciales,
                   AIdentifiantInterlocuteur, ADonnees, ATaille);
}

void TMkClient::ReponseRecue(const TypeInfosEchange& AInfosEchange, const TypeReponseOrdreReseau& AReponse,
                             const uint8_t* ADonnees, uint32_t ATaille) {
  TraiterReponseOrdre(AInfosEchange, AReponse, ADonnees, ATaille);
}

// ------------------------------------------------------------ TMkClientDonnees

TMkClientDonnees::TMkClientDonnees() = default;

TMkClientDonnees::~TMkClientDonnees() {
  try {
    Desactiver(MDA_Aucun, 0, true);
  } catch (...) {
  }
}

void TMkClientDonnees::StockerIdentification(int32_t, TypeGenreProcess AGenreProcess, const TypeLoginCrypte& ALogin,
                                             const TypeMotDePasseCrypte& AMotDePasse,
                                             const TypeLoginCrypte& ALoginEtendu,
                                             const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  GenreProcessIdentification = AGenreProcess;
  FLogin = ALogin;
  FMotDePasse = AMotDePasse;
  FLoginEtendu = ALoginEtendu;
  FMotDePasseEtendu = AMotDePasseEtendu;
}

void TMkClientDonnees::Deloguer(int32_t AIdentConnexion) {
  TMkClient::Deloguer(AIdentConnexion);
  CommunicationTcp()->EcrireParametresChiffrement(TypeParametresChiffrement(), TypeParametresChiffrement());
}

bool TMkClientDonnees::PreFiltrerOrdre(TObject* ASender, const TSockAddrIn& AAdresseDistant,
                                       const TypeInfosEchange& AInfosEchange, const Chaine& ANomClasse,
                                       int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                                       const uint8_t* ADonnees, uint32_t ATaille) {
  if (!FCommandesEnAttente || !BufferisationEnCours()) return false;
  const TClass classe = ClasseOrdreParNom(ANomClasse);
  if (classe == nullptr || !(classe->HeriteDe(TCommandeModification::StaticClass()) ||
                             classe->HeriteDe(TNotificationsReseau::StaticClass())))
    return false;
  FCommandesEnAttente->emplace_back(ASender, AAdresseDistant, AInfosEchange, ANomClasse, AAutorisationsSpeciales,
                                    AIdentifiantInterlocuteur, ADonnees, ATaille);
  return true;
}

void TMkClientDonnees::CreerBufferCommandes() {
  FCommandesEnAttente = std::make_unique<std::vector<TBufferCommandeModification>>();
}

void TMkClientDonnees::ViderBufferCommandes(bool AExecuter) {
  std::unique_ptr<std::vector<TBufferCommandeModification>> commandes = std::move(FCommandesEnAttente);
  if (!commandes || !AExecuter) return;
  for (const TBufferCommandeModification& commande : *commandes) {
    try {
      RejouerCommande(commande);
    } catch (...) {
      // One command that fails does not stop the others.
    }
  }
}

void TMkClientDonnees::RejouerCommande(const TBufferCommandeModification& ACommande) {
  ExecuterOrdreTcp(ACommande.FSender, ACommande.FAdresseEmetteur, ACommande.FInfosEchange, ACommande.FNomOrdre,
                   ACommande.FAutorisationsSpeciales, ACommande.FIdentifiantInterlocuteur, ACommande.FParametre.data(),
                   static_cast<uint32_t>(ACommande.FParametre.size()), false);
}

bool TMkClientDonnees::ReceptionHostServeur(TObject* ASender, int32_t AIdentConnexion,
                                            const TypeEnvoiHostServeur& AHost) {
  if (ASender == CommunicationTcp() && !VerifierVersionServeur(AHost.VersionBase.EnTypeVersion())) {
    Desactiver(MDA_VersionsIncompatibles, 0, false);
    return true;
  }
  return TMkClient::ReceptionHostServeur(ASender, AIdentConnexion, AHost);
}

void TMkClientDonnees::RemplirHostClient(TObject* ASender, int32_t AIdentConnexion, TypeEnvoiHostClient& AHost) {
  TMkClient::RemplirHostClient(ASender, AIdentConnexion, AHost);
  AHost.Genre = GenreApplication();
  AHost.Host = TypeChaineCourte31Ansi(NomMachineLocale());
}

void TMkClientDonnees::NotifierDeconnexionApplicatif(TObject* ASender, int32_t AIdentConnexion,
                                                     TypeModeDeconnexionApplicatif ACause, TDateTime ADate) {
  Desactiver(MDA_Aucun, cTransportTcp, true);
  TMkClient::NotifierDeconnexionApplicatif(ASender, AIdentConnexion, ACause, ADate);
}
