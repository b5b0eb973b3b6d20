#pragma once
// TCommunicationTcpClient: the one TCP transport of this program, which
// holds the single connection to the main server. In mode 0 it connects to
// the server's address and port (an IPv4 text, blanks ignored, or else a
// host name to resolve; a port number or a service name); in mode 1 it
// listens on its local port and takes the first connection that arrives,
// closing any later one at once. Everything it sends is addressed to its
// own connection (GE_Unique); frames are enciphered when the emission
// channel is in mode 2. Both channels go back to plain with an empty key at
// each deactivation.
//
// Deactivating never waits: the socket is closed for this component at
// once, and what is still queued (a CM_DECONNEXION just sent included)
// leaves behind its back before the system socket closes.
//
// Main thread only.
//
// Beside frames and orders it carries the link's fixed requests (the login
// family, exclusive mode, text messages, replies to user orders; format:
// format-codes.md and format-enregistrements.md), the synchronous waits for
// their answers, and the three states the main server shares with its
// clients (exclusive mode, its lock, long processing), for this side and
// for the server, with an event at each change.
//
// Orders received from the server are handed on only once the owner marks
// the link authenticated (SetLiaisonAuthentifiee, after the login's
// authentication): none may come before, and one that does is refused
// with the forced-reply exception when its sender waits.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "foundation/MotDePasseCrypte.h"
#include "link/ChallengeIdentification.h"
#include "link/CommunicationTcp.h"
#include "link/EnregistrementsCommunication.h"
#include "platform/SocketsTcp.h"

class TTraceSimple;

inline constexpr char16_t cNomTraceDebugME[] = u"DebugME";

// The server identified this connection (parent identifier, identifier).
using TSurIdentificationRecue = TMethode<void(TObject* ASender, int32_t AIdentParent, int32_t AIdentConnexion)>;
// A reply to a user order: the header's connection, the code, the value.
using TSurReponseOrdreUtil = TMethode<void(TObject* ASender, int32_t AIdentConnexion, uint8_t ACode, int32_t AValeur)>;
// The server announces the beginning or the end of a request.
using TSurRequeteServeur = TMethode<void(TObject* ASender)>;
using TSurMarquageEnCours = TMethode<void(TObject* ASender)>;
using TSurMarquageTermine = TMethode<void(TObject* ASender, bool AValeur)>;
using TOnChangementModeExclusif =
    TMethode<void(TObject* ASender, bool aModeExclusif, TypeGenreProcess aGenreProc, int32_t aIdentConnexion,
                  bool aValider, uint8_t aAction, int32_t aIdentDemandeur)>;
using TOnChangementVerrouModeExclusif =
    TMethode<void(TObject* ASender, bool aVerrou, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)>;
using TOnChangementTraitementLongEnCours =
    TMethode<void(TObject* ASender, bool aEnCours, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)>;

class TCommunicationTcpClient : public TCommunicationTcp {
  MK_CLASSE(TCommunicationTcpClient);

 public:
  TCommunicationTcpClient();
  // Deactivates first (without a cause) when active, its events unbound.
  ~TCommunicationTcpClient() override;

  // 0: connect to the server; 1: listen on the local port.
  uint8_t ModeConnexionTcp = 0;
  bool ConnecteEnTcp() const { return FConnecteEnTcp; }
  // This connection's identifier given by the server; 0 until identified.
  int32_t IdentConnexion = 0;
  // The port of the listening socket in mode 1 (0 otherwise).
  uint16_t PortEcoute() const;

  // Both channels' cipher settings at once.
  void LireParametresChiffrement(TypeParametresChiffrement& AEmission, TypeParametresChiffrement& AReception) const;
  void EcrireParametresChiffrement(const TypeParametresChiffrement& AEmission,
                                   const TypeParametresChiffrement& AReception);

  // False at each activation and deactivation; the owner sets it once the
  // login's authentication succeeded.
  bool LiaisonAuthentifiee() const { return FLiaisonAuthentifiee; }
  void SetLiaisonAuthentifiee(bool AValeur) { FLiaisonAuthentifiee = AValeur; }

  // ---- synchronous waits

  // Runs the main loop one message at a time (waiting for each) until the
  // wait is done or a stop of the program is asked for
  // (ApplicationPlateforme::ArretDemande), which ends it with failure: a
  // server that no longer answers must not hold the stop back. The
  // condition is tested before each message. With ADelai not 0, a timer
  // ends the wait with failure after ADelai. The timer runs on the timers'
  // clock (Minuterie.h).
  void Attendre(std::chrono::milliseconds ADelai);
  // Lets a pending wait end first, then sends the message and waits for its
  // answer; answers how the wait ended (false on time-out, failed send,
  // deactivation or stop), the previous result being kept for the wait it
  // interrupted.
  bool EnvoyerOrdreEtAttendre(const TypeInfosEchange& ADestination, uint32_t AOrdreId,
                              std::chrono::milliseconds ADelai, uint8_t AVersion = 0);
  bool EnvoyerOrdreEtAttendre(const TypeInfosEchange& ADestination, uint32_t AOrdreId, const void* AParametre,
                              uint32_t ATaille, std::chrono::milliseconds ADelai, uint8_t AVersion = 0);
  void TerminerAttenteSucces();
  void TerminerAttenteEchec();
  bool AttenteTerminee() const { return FAttenteTerminee; }

  // ---- requests (to AIdentConnexion, or to this connection for 0)

  // 0x40101: AFlag, then the challenge's block; the new challenge is kept.
  bool EnvoyerDemandeIdentification(int32_t AIdentConnexion, uint8_t AFlag, const TypeLoginCrypte& ALogin,
                                    const TypeLoginCrypte& ALoginEtendu);
  // The answer's secret hidden at the positions of the kept challenge.
  TypeDonneesMasquees MasquerDonnees(const std::array<uint8_t, 16>& ASecret) const;
  // Whether AValeur is the kept challenge (compared in a time that does not
  // depend on where they differ): the server's proof that it knows the
  // password.
  bool EstChallengeEnvoye(const std::array<uint8_t, 16>& AValeur) const;
  // 0x40103: the 104-byte block; the new mask is kept.
  bool EnvoyerDemandeAuthentification(int32_t AIdentConnexion, const TypeDonneesMasquees& AValeurMasquee,
                                      const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                      const TypeLoginCrypte& ALoginEtendu,
                                      const TypeMotDePasseCrypte& AMotDePasseEtendu);
  // 0x40001: the profile (32 bits), AValeur, 3 zero bytes.
  bool EnvoyerDemandeLogin(uint32_t AIdentProfil, int32_t AIdentConnexion, uint8_t AValeur);
  // 0x40002, no payload; then both exclusive-mode flags (this side's and
  // the server's) are cleared without events.
  bool EnvoyerFinLogin(int32_t AIdentConnexion);
  // 0x60001: one byte.
  bool EnvoyerDemandeModeExclusif(int32_t ADestination, uint8_t AValeur);
  // 0x60003: two bytes; with AAttendre, waits without time-out for the
  // owner to end the wait.
  bool EnvoyerLiberationModeExclusif(int32_t ADestination, uint8_t AValeur, uint8_t ASecond, bool AAttendre);
  // 0x12: the 424-byte message.
  bool EnvoyerMessageTexte(int32_t ADestination, const TypeMessageStr& AMessage);
  // 0x90004: the code and the value (5 bytes).
  bool RepondreOrdreUtil(int32_t AIdentConnexion, uint8_t ACode, int32_t AValeur);

  // The last CM_REPONDRE_ORDRE_UTIL and CM_REPONDRE_TRAITEMENT_LONG.
  int32_t ValeurReponse() const { return FValeurReponse; }
  uint8_t CodeReponse() const { return FCodeReponse; }
  uint8_t ReponseTraitementLong() const { return FReponseTraitementLong; }

  // ---- shared states

  // Kind GP_Serveur: the server's flag, to InfosPourServeur; GP_Client:
  // this side's, to InfosPourClient; any other kind changes nothing. When
  // the flag changes the event fires with the last recorded validation,
  // action and requester. Answers whether it changed.
  bool ChangerModeExclusif(bool AValeur, TypeGenreProcess AGenre, int32_t AIdentConnexion);
  // The same with the lock; fires only on a change.
  bool ChangerVerrou(bool AValeur, TypeGenreProcess AGenre, int32_t AIdentConnexion);
  // Sets the long-processing flag of the kind and fires every time.
  bool ChangerTraitementLong(bool AValeur, TypeGenreProcess AGenre, int32_t AIdentConnexion);
  // What CM_MODE_EXCLUSIF_MODIFIE said last, passed with the next event.
  void EnregistrerChangementModeExclusif(uint8_t AAction, int32_t AIdentDemandeur, bool AValidation);

  bool ModeExclusifClient() const { return FModeExclusifClient; }
  bool ModeExclusifServeur() const { return FModeExclusifServeur; }
  bool VerrouClient() const { return FVerrouClient; }
  bool VerrouServeur() const { return FVerrouServeur; }
  bool TraitementLongClient() const { return FTraitementLongClient; }
  bool TraitementLongServeur() const { return FTraitementLongServeur; }

  // The in-progress flag and its event; MarquerTermine sets the ending
  // flag, fires its event with AValeur, then clears both flags, even when
  // the event raises.
  void MarquerEnCours();
  void MarquerTermine(bool AValeur);
  bool EstEnCours() const { return FEnCours; }

  // Destinations: GE_Unique with the identifier, or with IdentConnexion
  // for 0.
  TypeInfosEchange InfosPourServeur(int32_t AIdentConnexion) const;
  TypeInfosEchange InfosPourClient(int32_t AIdentConnexion) const;

  // Events.
  // A CM_ENVOYER_IDENT_CONNEXION was taken (not the repeat of the known
  // identifier): before the connection's trace is opened and before
  // SurIdentConnexion.
  TSurIdentificationRecue SurIdentificationRecue;
  TSurReponseOrdreUtil SurReponseOrdreUtil;
  TSurRequeteServeur SurDebutRequete;
  TSurRequeteServeur SurFinRequete;
  TSurMarquageEnCours SurMarquageEnCours;
  TSurMarquageTermine SurMarquageTermine;
  TOnChangementModeExclusif OnChangementModeExclusif;
  TOnChangementVerrouModeExclusif OnChangementVerrouModeExclusif;
  TOnChangementTraitementLongEnCours OnChangementTraitementLongEnCours;

 protected:
  // Only once the link is authenticated.
  bool OrdreReseauAutorise(int32_t AIdentConnexion, const Chaine& ANomClasse, int32_t AAutorisationsSpeciales,
                           int32_t AIdentifiantInterlocuteur) override;
  Chaine NomPortServeur() const override { return PortServeur; }
  // Deactivates first, then reports.
  void SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                             const Chaine& ARaison) override;
  // Only GE_Unique destinations; enciphered when the emission is in mode 2.
  bool EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) override;
  bool TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                        uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) override;
  // GE_Unique with IdentConnexion.
  TypeInfosEchange InfosEchangeParDefaut() const override;

  void ParametresCanal(TCustomSocketTcp* ASocket, TypeCanal ACanal, Chaine& ANomDistant, TBufferDynamique*& AFile,
                       TypeParametresChiffrement& AParametres) override;
  void SurConnexionSocket(TCustomSocketTcp* ASocket) override;
  void SurDeconnexionSocket(TCustomSocketTcp* ASocket) override;
  // Journals the message that could not leave.
  void SocketNonConnecte(TCustomSocketTcp* ASocket, int32_t ATaille) override;
  void FermerSurErreur(TCustomSocketTcp* ASocket) override;
  // An empty message with code 0 to its own connection.
  void SurTimerInactivite() override;
  Chaine HoteDistant() const override { return FHoteDistant; }

  // The socket frames go through: the accepted one in mode 1.
  TCustomSocketTcp* SocketCourant() const;

  // The handlers of the codes the client registers.
  bool TraiterIdentConnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                             uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterDebutRequete(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                           uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterFinRequete(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                         const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterReponseOrdreUtil(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                               uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterReponseTraitementLong(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                    uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterTraitementLongModifie(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                    uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);

 private:
  void DelierEvenementsClient();
  void SurAcceptation(std::unique_ptr<TSocketClientTcp> ASocket);
  // Closes the current socket, in order unless AImmediat.
  void FermerSocket(bool AImmediat);

  bool FConnecteEnTcp = false;
  TSocketServeurTcp FServeurSocket;
  std::unique_ptr<TCustomSocketTcp> FSocketAccepte;
  // Counted by hand (BufferDynamique.h): released in the destructor.
  TBufferDynamique* FFileEmission;
  TBufferDynamique* FFileReception;
  TypeParametresChiffrement FEmission;
  TypeParametresChiffrement FReception;
  // The address or host this activation connects to, for the error lines.
  Chaine FHoteDistant;
  // A deactivation on a broken link closes at once: nothing is flushed.
  bool FFermetureSurErreur = false;
  bool FLiaisonAuthentifiee = false;

  bool FAttenteTerminee = true;
  bool FResultatAttente = false;
  int32_t FValeurReponse = 0;
  uint8_t FCodeReponse = 0;
  uint8_t FReponseTraitementLong = 0;
  bool FEnCours = false;
  bool FTermine = false;
  bool FModeExclusifClient = false;
  bool FVerrouClient = false;
  bool FTraitementLongClient = false;
  bool FModeExclusifServeur = false;
  bool FVerrouServeur = false;
  bool FTraitementLongServeur = false;
  // What the last CM_MODE_EXCLUSIF_MODIFIE said.
  int32_t FIdentDemandeur = 0;
  uint8_t FAction = 0;
  bool FValidation = false;
  // Secrets of the login: never traced.
  TypeChallenge FChallenge{};
  TypeMasque FMasque{};
  // The connection's "DebugME" trace, from its identification to its
  // disconnection.
  std::unique_ptr<TTraceSimple> FTraceDebugME;
};
