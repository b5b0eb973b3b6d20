#include "link/CommunicationTcpClient.h"

#include "datacore/NetBaseChemins.h"
#include "foundation/TraceSimple.h"
#include "link/CodesOrdreReseau.h"
#include "link/ExceptionsReseau.h"
#include "link/IPAddress.h"
#include "link/RessourcesLien.h"
#include "link/TraceReseau.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Format.h"
#include "platform/Minuterie.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "shell/VCLRegis.h"

MK_DEFINIR_CLASSE(TCommunicationTcpClient, TCommunicationTcp, nullptr)

namespace {

uint64_t IdentTraceTcp(const void* AComposant) { return reinterpret_cast<uintptr_t>(AComposant); }

// A socket object is freed from the main loop, never inside one of its own
// events: an activation may run from a handler of the socket it replaces.
void LibererPlusTard(std::unique_ptr<TCustomSocketTcp> ASocket) {
  if (!ASocket) return;
  std::shared_ptr<TCustomSocketTcp> partage(std::move(ASocket));
  PosterSurThreadPrincipal([partage] {});
}

}  // namespace

TCommunicationTcpClient::TCommunicationTcpClient()
    : FFileEmission(new TBufferDynamique(512)), FFileReception(new TBufferDynamique(512)) {
  FServeurSocket.OnAcceptation = [this](std::unique_ptr<TSocketClientTcp> ASocket) {
    SurAcceptation(std::move(ASocket));
  };
  EnregistrerOrdre(cOrdreEnvoyerIdentConnexion,
                   TypeTraitementOrdre(this, &TCommunicationTcpClient::TraiterIdentConnexion));
  EnregistrerOrdre(cOrdreDebutRequete, TypeTraitementOrdre(this, &TCommunicationTcpClient::TraiterDebutRequete));
  EnregistrerOrdre(cOrdreFinRequete, TypeTraitementOrdre(this, &TCommunicationTcpClient::TraiterFinRequete));
  EnregistrerOrdre(cOrdreRepondreOrdreUtil,
                   TypeTraitementOrdre(this, &TCommunicationTcpClient::TraiterReponseOrdreUtil));
  EnregistrerOrdre(cOrdreRepondreTraitementLong,
                   TypeTraitementOrdre(this, &TCommunicationTcpClient::TraiterReponseTraitementLong));
  EnregistrerOrdre(cOrdreTraitementLongModifie,
                   TypeTraitementOrdre(this, &TCommunicationTcpClient::TraiterTraitementLongModifie));
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
  DelierEvenementsTcp();
  DelierEvenementsClient();
  if (Actif()) Desactiver(MDA_Aucun, true);
  FServeurSocket.OnAcceptation = nullptr;
  FSocketAccepte.reset();
  FSocket.reset();
  FFileEmission->ReleaseRef();
  FFileReception->ReleaseRef();
}

uint16_t TCommunicationTcpClient::PortEcoute() const { return FServeurSocket.Port(); }

void TCommunicationTcpClient::LireParametresChiffrement(TypeParametresChiffrement& AEmission,
                                                        TypeParametresChiffrement& AReception) const {
  AEmission = FEmission;
  AReception = FReception;
}

void TCommunicationTcpClient::EcrireParametresChiffrement(const TypeParametresChiffrement& AEmission,
                                                          const TypeParametresChiffrement& AReception) {
  FEmission = AEmission;
  FReception = AReception;
}

TCustomSocketTcp* TCommunicationTcpClient::SocketCourant() const {
  return ModeConnexionTcp == 1 ? FSocketAccepte.get() : FSocket.get();
}

TypeInfosEchange TCommunicationTcpClient::InfosEchangeParDefaut() const {
  TypeInfosEchange infos;
  infos.IdentConnexion = IdentConnexion;
  infos.Genre = GE_Unique;
  return infos;
}

void TCommunicationTcpClient::ParametresCanal(TCustomSocketTcp*, TypeCanal ACanal, Chaine& ANomDistant,
                                              TBufferDynamique*& AFile, TypeParametresChiffrement& AParametres) {
  ANomDistant.clear();
  AFile = ACanal == CanalEmission ? FFileEmission : FFileReception;
  AParametres = ACanal == CanalEmission ? FEmission : FReception;
}

bool TCommunicationTcpClient::ActiverCommunication() {
  TTraceSimple::FormatterEtTracer(
      cNomTraceReseau,
      u"TCommunicationTcpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->",
      {IdentTraceTcp(this), PortServeur, AdresseServeur}, 2);
  LibererPlusTard(std::move(FSocket));
  LibererPlusTard(std::move(FSocketAccepte));
  FSocket = CreerSocket();
  FSocketCree = true;
  FConnecteEnTcp = false;
  FFermetureSurErreur = false;
  LierSocket(FSocket.get());
  IdentConnexion = 0;
  FLiaisonAuthentifiee = false;
  try {
    if (ModeConnexionTcp == 1) {
      uint16_t port = 0;
      if (!ConvertirPortReseau(PortLocal, "tcp", port)) throw EConversionPortImpossible(PortLocal);
      const std::optional<TIPAddress> locale = TIPAddress::Parse(AdresseLocale);
      FServeurSocket.Ouvrir(static_cast<uint32_t>((locale ? *locale : TIPAddress::Any()).GetAddressBytes()), port);
      FHoteDistant.clear();
      TTraceSimple::FormatterEtTracer(
          cNomTraceReseau,
          u"TCommunicationTcp(%x).ActiverCommunication (port local = \"%s\", adresse locale = \"%s\") --->",
          {IdentTraceTcp(this), PortLocal, AdresseLocale}, 2);
      return TCommunicationIp::ActiverCommunication();
    }
    if (ModeConnexionTcp == 0) {
      uint16_t port = 0;
      if (!ConvertirPortReseau(PortServeur, "tcp", port)) throw EConversionPortImpossible(PortServeur);
      const std::optional<TIPAddress> adresse = TIPAddress::Parse(AdresseServeur);
      if (adresse) {
        FHoteDistant = adresse->ToString();
        FSocket->OuvrirAdresse(static_cast<uint32_t>(adresse->GetAddressBytes()), port);
      } else {
        FHoteDistant = AdresseServeur;
        FSocket->OuvrirHote(VersAnsi(AdresseServeur), port);
      }
      return TCommunicationIp::ActiverCommunication();
    }
  } catch (const Exception& e) {
    TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationTcpClient(%x).ActiverCommunication : %s",
                                    {IdentTraceTcp(this), e.Message()}, 2);
    FServeurSocket.Fermer();
    return false;
  }
  return false;
}

bool TCommunicationTcpClient::DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) {
  TTraceSimple::FormatterEtTracer(cNomTraceReseau, u"TCommunicationTcpClient(%x).DesactiverCommunication () --->",
                                  {IdentTraceTcp(this)}, 2);
  // The base step queues CM_DECONNEXION when there is a cause; the ordered
  // closing below sends it before the socket closes.
  TCommunicationTcp::DesactiverCommunication(ACause);
  FermerSocket(FFermetureSurErreur);
  FServeurSocket.Fermer();
  LibererPlusTard(std::move(FSocketAccepte));
  // Nothing of this connection may reach the next one.
  FFileEmission->Clear();
  FFileReception->Clear();
  FEmission = TypeParametresChiffrement();
  FReception = TypeParametresChiffrement();
  FLiaisonAuthentifiee = false;
  // The shared states of a closed link are all off; a pending wait fails.
  ChangerVerrou(false, GP_Serveur, 0);
  ChangerModeExclusif(false, GP_Serveur, 0);
  FTraitementLongClient = false;
  ChangerVerrou(false, GP_Client, 0);
  ChangerModeExclusif(false, GP_Client, 0);
  TerminerAttenteEchec();
  return true;
}

void TCommunicationTcpClient::FermerSocket(bool AImmediat) {
  TCustomSocketTcp* socket = SocketCourant();
  if (socket == nullptr || !socket->HandleValide()) return;
  if (AImmediat || !socket->Connecte()) {
    socket->Fermer();
    return;
  }
  std::vector<uint8_t> restant(static_cast<size_t>(FFileEmission->GetSize()));
  if (!restant.empty()) FFileEmission->Get(restant.data(), static_cast<int32_t>(restant.size()));
  FFileEmission->Clear();
  socket->FermerApresEnvoi(std::move(restant));
}

void TCommunicationTcpClient::SurAcceptation(std::unique_ptr<TSocketClientTcp> ASocket) {
  // Only the first connection is the link; another one would mix its bytes
  // into the same reception queue, so it is closed at once.
  if (!Actif() || ModeConnexionTcp != 1 || FSocketAccepte) return;
  FSocketAccepte = std::move(ASocket);
  LierSocket(FSocketAccepte.get());
  SurConnexionSocket(FSocketAccepte.get());
}

void TCommunicationTcpClient::SurConnexionSocket(TCustomSocketTcp* ASocket) {
  TTraceSimple::Tracer(cNomTraceReseau, u"TCommunicationTcpClient.ConnexionSocket() --->", 2);
  FConnecteEnTcp = true;
  if (SurConnexion) SurConnexion(this, IdentConnexion, 0);
  TCommunicationTcp::SurConnexionSocket(ASocket);
}

void TCommunicationTcpClient::SurDeconnexionSocket(TCustomSocketTcp*) {
  TTraceSimple::Tracer(cNomTraceReseau, u"TCommunicationTcpClient.DeconnexionSocket() --->", 2);
  FConnecteEnTcp = false;
  if (Actif()) Desactiver(MDA_Aucun, true);
  if (SurDeconnexion) SurDeconnexion(this, IdentConnexion, 0);
  FTraceDebugME.reset();
}

void TCommunicationTcpClient::SocketNonConnecte(TCustomSocketTcp*, int32_t ATaille) {
  // Nothing left: the answer awaited will not come.
  TerminerAttenteEchec();
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteWarning),
                             Format(LoadResString(rsLienMessageNonEnvoye), {ATaille, FHoteDistant}), Chaine(), 1);
}

void TCommunicationTcpClient::FermerSurErreur(TCustomSocketTcp*) {
  FFermetureSurErreur = true;
  // Forced: a stream out of step cannot be kept, whatever the request event
  // would answer.
  Desactiver(MDA_Aucun, true);
}

void TCommunicationTcpClient::SurTimerInactivite() { EnvoyerOrdre(InfosEchangeParDefaut(), CodeMaintienConnexion); }

void TCommunicationTcpClient::SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                                    const Chaine& ARaison) {
  Desactiver(MDA_Aucun, false);
  TCommunicationTcp::SignalerMauvaisFormat(AAdresseDistant, ANomDistant, ARaison);
}

bool TCommunicationTcpClient::EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) {
  if (ADestination.Genre != GE_Unique) return false;
  const TypeOctets trame = ChiffrementTrame::PreparerTrameEmission(ATrame, FEmission);
  return EnvoyerTampon(SocketCourant(), trame.data(), static_cast<int32_t>(trame.size()));
}

bool TCommunicationTcpClient::TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant,
                                               const TypeInfosEchange& AInfosEchange, uint32_t,
                                               const uint8_t* AParametre, uint32_t ATaille) {
  return ReceptionHostServeur(AInfosEchange.IdentConnexion, AAdresseDistant, ConvertirHostServeur(AParametre, ATaille));
}

bool TCommunicationTcpClient::TraiterDemandeHost(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                                 const uint8_t*, uint32_t) {
  EnvoyerHostClient(InfosEchangeParDefaut());
  return true;
}

// ------------------------------------------------------------ authorisation

bool TCommunicationTcpClient::OrdreReseauAutorise(int32_t, const Chaine&, int32_t, int32_t) {
  return FLiaisonAuthentifiee;
}

void TCommunicationTcpClient::DelierEvenementsClient() {
  SurIdentificationRecue = {};
  SurReponseOrdreUtil = {};
  SurDebutRequete = {};
  SurFinRequete = {};
  SurMarquageEnCours = {};
  SurMarquageTermine = {};
  OnChangementModeExclusif = {};
  OnChangementVerrouModeExclusif = {};
  OnChangementTraitementLongEnCours = {};
}

// ---------------------------------------------------------------- waits

void TCommunicationTcpClient::Attendre(std::chrono::milliseconds ADelai) {
  std::unique_ptr<TMinuterie> delai;
  if (ADelai.count() != 0) {
    delai = std::make_unique<TMinuterie>(ADelai, [this] { TerminerAttenteEchec(); });
    delai->SetActif(true);
  }
  while (!FAttenteTerminee && !ApplicationPlateforme::ArretDemande()) TraiterMessages();
  // Given up for the stop: no answer is an answer that failed, not the
  // previous wait's result.
  if (!FAttenteTerminee) TerminerAttenteEchec();
}

bool TCommunicationTcpClient::EnvoyerOrdreEtAttendre(const TypeInfosEchange& ADestination, uint32_t AOrdreId,
                                                     std::chrono::milliseconds ADelai, uint8_t AVersion) {
  return EnvoyerOrdreEtAttendre(ADestination, AOrdreId, nullptr, 0, ADelai, AVersion);
}

bool TCommunicationTcpClient::EnvoyerOrdreEtAttendre(const TypeInfosEchange& ADestination, uint32_t AOrdreId,
                                                     const void* AParametre, uint32_t ATaille,
                                                     std::chrono::milliseconds ADelai, uint8_t AVersion) {
  // Nested waits are serialised: the pending one ends first.
  if (!FAttenteTerminee) Attendre(std::chrono::milliseconds(0));
  const bool precedent = FResultatAttente;
  FAttenteTerminee = false;
  EnvoyerOrdre(ADestination, AOrdreId, AParametre, ATaille, AVersion);
  Attendre(ADelai);
  const bool resultat = FResultatAttente;
  FResultatAttente = precedent;
  return resultat;
}

void TCommunicationTcpClient::TerminerAttenteSucces() {
  FAttenteTerminee = true;
  FResultatAttente = true;
}

void TCommunicationTcpClient::TerminerAttenteEchec() {
  FAttenteTerminee = true;
  FResultatAttente = false;
}

// -------------------------------------------------------------- requests

TypeInfosEchange TCommunicationTcpClient::InfosPourServeur(int32_t AIdentConnexion) const {
  TypeInfosEchange infos;
  infos.IdentConnexion = AIdentConnexion != 0 ? AIdentConnexion : IdentConnexion;
  infos.Genre = GE_Unique;
  return infos;
}

TypeInfosEchange TCommunicationTcpClient::InfosPourClient(int32_t AIdentConnexion) const {
  return InfosPourServeur(AIdentConnexion);
}

bool TCommunicationTcpClient::EnvoyerDemandeIdentification(int32_t AIdentConnexion, uint8_t AFlag,
                                                           const TypeLoginCrypte& ALogin,
                                                           const TypeLoginCrypte& ALoginEtendu) {
  const TypeOctets demande =
      ChallengeIdentification::ConstruireDemandeIdentification(AFlag, ALogin, ALoginEtendu, FChallenge);
  return EnvoyerOrdre(InfosPourServeur(AIdentConnexion), CodeDemandeIdentification, demande.data(),
                      static_cast<uint32_t>(demande.size()));
}

bool TCommunicationTcpClient::EstChallengeEnvoye(const std::array<uint8_t, 16>& AValeur) const {
  uint8_t difference = 0;
  for (size_t i = 0; i < AValeur.size(); ++i) difference |= static_cast<uint8_t>(AValeur[i] ^ FChallenge[i]);
  return difference == 0;
}

TypeDonneesMasquees TCommunicationTcpClient::MasquerDonnees(const std::array<uint8_t, 16>& ASecret) const {
  return ChallengeIdentification::MasquerDonnees(FChallenge, ASecret);
}

bool TCommunicationTcpClient::EnvoyerDemandeAuthentification(int32_t AIdentConnexion,
                                                             const TypeDonneesMasquees& AValeurMasquee,
                                                             const TypeLoginCrypte& ALogin,
                                                             const TypeMotDePasseCrypte& AMotDePasse,
                                                             const TypeLoginCrypte& ALoginEtendu,
                                                             const TypeMotDePasseCrypte& AMotDePasseEtendu) {
  const TypeOctets demande = ChallengeIdentification::ConstruireDemandeAuthentification(
      AValeurMasquee, ALogin, AMotDePasse, ALoginEtendu, AMotDePasseEtendu, FMasque);
  return EnvoyerOrdre(InfosPourServeur(AIdentConnexion), CodeDemandeAuthentification, demande.data(),
                      static_cast<uint32_t>(demande.size()));
}

bool TCommunicationTcpClient::EnvoyerDemandeLogin(uint32_t AIdentProfil, int32_t AIdentConnexion, uint8_t AValeur) {
  uint8_t demande[8] = {};
  OctetsReseau::EcrireCardinal(demande, AIdentProfil);
  demande[4] = AValeur;
  return EnvoyerOrdre(InfosPourServeur(AIdentConnexion), CodeDemandeLogin, demande, sizeof(demande));
}

bool TCommunicationTcpClient::EnvoyerFinLogin(int32_t AIdentConnexion) {
  const bool envoye = EnvoyerOrdre(InfosPourServeur(AIdentConnexion), CodeFinLogin);
  FModeExclusifClient = false;
  FModeExclusifServeur = false;
  return envoye;
}

bool TCommunicationTcpClient::EnvoyerDemandeModeExclusif(int32_t ADestination, uint8_t AValeur) {
  return EnvoyerOrdre(InfosPourServeur(ADestination), CodeDemandeModeExclusif, &AValeur, 1);
}

bool TCommunicationTcpClient::EnvoyerLiberationModeExclusif(int32_t ADestination, uint8_t AValeur, uint8_t ASecond,
                                                            bool AAttendre) {
  const uint8_t demande[2] = {AValeur, ASecond};
  if (AAttendre)
    return EnvoyerOrdreEtAttendre(InfosPourServeur(ADestination), CodeLiberationModeExclusif, demande, 2,
                                  std::chrono::milliseconds(0));
  return EnvoyerOrdre(InfosPourServeur(ADestination), CodeLiberationModeExclusif, demande, 2);
}

bool TCommunicationTcpClient::EnvoyerMessageTexte(int32_t ADestination, const TypeMessageStr& AMessage) {
  const TypeOctets message = EnregistrementsCommunication::EcrireMessageStr(AMessage);
  return EnvoyerOrdre(InfosPourServeur(ADestination), CM_ENVOYER_MESSAGE, message.data(),
                      static_cast<uint32_t>(message.size()));
}

bool TCommunicationTcpClient::RepondreOrdreUtil(int32_t AIdentConnexion, uint8_t ACode, int32_t AValeur) {
  uint8_t reponse[5] = {ACode};
  OctetsReseau::EcrireEntier(reponse + 1, AValeur);
  return EnvoyerOrdre(InfosPourServeur(AIdentConnexion), CM_REPONDRE_ORDRE_UTIL, reponse, sizeof(reponse));
}

// -------------------------------------------------------------- handlers

bool TCommunicationTcpClient::TraiterIdentConnexion(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange,
                                                    uint32_t, const uint8_t* AParametre, uint32_t ATaille) {
  if (ATaille != 8) return true;
  const int32_t parent = OctetsReseau::LireEntier(AParametre);
  const int32_t ident = OctetsReseau::LireEntier(AParametre + 4);
  if (parent == 0) {
    // Already known: nothing changes, no host record goes.
    if (ident == IdentConnexion) return true;
    IdentConnexion = AInfosEchange.IdentConnexion;
  }
  if (SurIdentificationRecue) SurIdentificationRecue(this, parent, ident);
  FTraceDebugME = std::make_unique<TTraceSimple>(
      cNomTraceDebugME, false, 1, true,
      NetBaseChemins::ChangerExtension(CheminExecutable(), Format(u".DebugME_%d.traces", {ident})));
  VCLRegis::TRegistre registre;
  registre.SetRacine(u"Software\\Morvane Kelsa\\Traces");
  FTraceDebugME->Activer(registre.LireMachineClefInt(cNomTraceDebugME, 0));
  if (SurIdentConnexion) SurIdentConnexion(this, parent, ident);
  if (parent == 0) EnvoyerHostClient(InfosEchangeParDefaut());
  return true;
}

bool TCommunicationTcpClient::TraiterDebutRequete(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                                  const uint8_t*, uint32_t) {
  if (SurDebutRequete) SurDebutRequete(this);
  return true;
}

bool TCommunicationTcpClient::TraiterFinRequete(const TSockAddrIn&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                                uint32_t) {
  if (SurFinRequete) SurFinRequete(this);
  return true;
}

bool TCommunicationTcpClient::TraiterReponseOrdreUtil(const TSockAddrIn&, const TypeInfosEchange& AInfosEchange,
                                                      uint32_t, const uint8_t* AParametre, uint32_t) {
  TerminerAttenteSucces();
  FCodeReponse = AParametre[0];
  FValeurReponse = OctetsReseau::LireEntier(AParametre + 1);
  if (SurReponseOrdreUtil) SurReponseOrdreUtil(this, AInfosEchange.IdentConnexion, FCodeReponse, FValeurReponse);
  return true;
}

bool TCommunicationTcpClient::TraiterReponseTraitementLong(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                                           const uint8_t* AParametre, uint32_t) {
  FReponseTraitementLong = AParametre[0];
  TerminerAttenteSucces();
  return true;
}

bool TCommunicationTcpClient::TraiterTraitementLongModifie(const TSockAddrIn&, const TypeInfosEchange&, uint32_t,
                                                           const uint8_t* AParametre, uint32_t ATaille) {
  TypeEtatTraitementLong etat;
  if (EnregistrementsCommunication::LireEtatTraitementLong(AParametre, ATaille, etat))
    ChangerTraitementLong(etat.Active, GP_Serveur, 0);
  return true;
}

// ---------------------------------------------------------- shared states

void TCommunicationTcpClient::EnregistrerChangementModeExclusif(uint8_t AAction, int32_t AIdentDemandeur,
                                                                bool AValidation) {
  FAction = AAction;
  FIdentDemandeur = AIdentDemandeur;
  FValidation = AValidation;
}

bool TCommunicationTcpClient::ChangerModeExclusif(bool AValeur, TypeGenreProcess AGenre, int32_t AIdentConnexion) {
  TypeInfosEchange destination;
  bool* drapeau = nullptr;
  if (AGenre == GP_Serveur) {
    drapeau = &FModeExclusifServeur;
    destination = InfosPourServeur(AIdentConnexion);
  } else if (AGenre == GP_Client) {
    drapeau = &FModeExclusifClient;
    destination = InfosPourClient(AIdentConnexion);
  } else {
    return false;
  }
  if (*drapeau == AValeur) return false;
  *drapeau = AValeur;
  if (OnChangementModeExclusif)
    OnChangementModeExclusif(this, AValeur, AGenre, destination.IdentConnexion, FValidation, FAction, FIdentDemandeur);
  return true;
}

bool TCommunicationTcpClient::ChangerVerrou(bool AValeur, TypeGenreProcess AGenre, int32_t AIdentConnexion) {
  bool* drapeau = nullptr;
  if (AGenre == GP_Serveur)
    drapeau = &FVerrouServeur;
  else if (AGenre == GP_Client)
    drapeau = &FVerrouClient;
  else
    return false;
  if (*drapeau == AValeur) return false;
  *drapeau = AValeur;
  const TypeInfosEchange destination = AGenre == GP_Client && AIdentConnexion == 0 ? InfosEchangeParDefaut()
                                                                                   : InfosPourServeur(AIdentConnexion);
  if (OnChangementVerrouModeExclusif) OnChangementVerrouModeExclusif(this, AValeur, AGenre, destination.IdentConnexion);
  return true;
}

bool TCommunicationTcpClient::ChangerTraitementLong(bool AValeur, TypeGenreProcess AGenre, int32_t AIdentConnexion) {
  if (AGenre == GP_Serveur)
    FTraitementLongServeur = AValeur;
  else if (AGenre == GP_Client)
    FTraitementLongClient = AValeur;
  else
    return false;
  const TypeInfosEchange destination = AGenre == GP_Client && AIdentConnexion == 0 ? InfosEchangeParDefaut()
                                                                                   : InfosPourServeur(AIdentConnexion);
  if (OnChangementTraitementLongEnCours)
    OnChangementTraitementLongEnCours(this, AValeur, AGenre, destination.IdentConnexion);
  return true;
}

void TCommunicationTcpClient::MarquerEnCours() {
  FEnCours = true;
  if (SurMarquageEnCours) SurMarquageEnCours(this);
}

void TCommunicationTcpClient::MarquerTermine(bool AValeur) {
  FTermine = true;
  struct TEffacer {
    bool& EnCours;
    bool& Termine;
    ~TEffacer() {
      EnCours = false;
      Termine = false;
    }
  } effacer{FEnCours, FTermine};
  if (SurMarquageTermine) SurMarquageTermine(this, AValeur);
}
