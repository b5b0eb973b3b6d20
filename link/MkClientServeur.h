#pragma once
// TMkClientServeur: the component that puts the two transports of the link
// together for a program that talks to the main server: a UDP discovery
// client and a TCP client. It activates and deactivates them together,
// republishes their events as its own, sends network orders synchronously
// or asynchronously in order envelopes (the interlocutors reach it through
// ICommuniquantReseau), keeps the list of orders waiting for a reply,
// matches the replies with it first in, first out, runs the orders that
// the server sends and answers them, and relays the program-wide
// notifications of changes of the users base. The data client derives from
// it: it creates the transports, binds their order and reply receivers to
// ExecuterOrdreTcp / ExecuterOrdreUdp and TraiterReponseOrdre, and adds the
// login.
//
// A synchronous send waits by running the main loop (AttendreReponse): the
// program's sockets, timers and web requests go on meanwhile, and a second
// synchronous send started from one of them is refused with the error
// "EnvoyerOrdreReseauSynchrone : réentrance". The wait ends with the reply,
// with the loss of the link ("Erreur réseau : probablement dûe à une perte de
// connexion"), or after DelaiAttenteReponse, which ends it as a lost link
// and closes the link: a reply that will not come would otherwise freeze
// the program, and a late one would be taken for the next order's. For the
// same reason a reply of neither the waiting order's class nor the
// exception order's closes the link with "Réponse inattendue du serveur
// \"%0:s\" au lieu de \"%1:s\"". A stop of the program asked for
// (ApplicationPlateforme::ArretDemande: SIGTERM, the service's stop) ends the
// wait too, with "Fermeture de l'application en cours" (EAbort): a main
// server that no longer answers must not hold the stop back. The given-up
// order keeps its place in the waiting list, so that the replies stay in
// step: its reply, when it comes, is dropped, and it does not hold back the
// next synchronous send. After 1,500 ms of waiting the wait indicator
// (IndicateurAttente) is shown.
//
// Orders from the server run only when SurTraitementOrdreReseauAutorise
// lets them (every one when it is empty); a refused order whose sender
// waits is answered with the forced-reply exception, so that the server's
// wait ends.
//
// A component may be given a parent component (not owned, and which must
// outlive it): the connections its TCP transport reports lost are then
// relayed to the parent. This program never sets one.
//
// Main thread only. Owned by its creator; the interlocutors hold interface
// references that must be released before it is freed.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "datacore/Progression.h"
#include "link/CommunicationTcpClient.h"
#include "link/CommunicationUdpClient.h"
#include "link/Interlocuteur.h"
#include "platform/Minuterie.h"

enum TypeModeEnvoiOrdre : uint8_t { MEO_Synchrone, MEO_Asynchrone };

// One entry of the waiting list.
struct TInfosOrdreEnAttente {
  TypeModeEnvoiOrdre FMode = MEO_Synchrone;
  // The synchronous order, which its sender keeps through the wait; nil for
  // an asynchronous one (its sender has freed it), and for a synchronous
  // one whose wait a stop ended (its reply is dropped).
  TOrdreReseau* FOrdre = nullptr;
  // The class whose reply is awaited.
  Chaine FNomClasse;
};

// Program-wide lists of the handlers of users-base changes, one per kind of
// change: the kind of change, the identifier and the changed table.
using TNotificationBaseUtilisateurs =
    TMethode<void(uint8_t AGenreModification, uint32_t AIdentifiant, TObject* ATable)>;
enum TypeNotificationsBaseUtilisateurs : uint8_t { NBU_Utilisateurs, NBU_Groupes, NBU_Profils, NBU_Affectations };

namespace NotificationsBaseUtilisateurs {
// Appends AHandler.
void Enregistrer(TypeNotificationsBaseUtilisateurs AListe, const TNotificationBaseUtilisateurs& AHandler);
// Removes the first entry equal to AHandler; nothing when there is none.
void Desenregistrer(TypeNotificationsBaseUtilisateurs AListe, const TNotificationBaseUtilisateurs& AHandler);
// Calls every entry in order.
void Notifier(TypeNotificationsBaseUtilisateurs AListe, uint8_t AGenreModification, uint32_t AIdentifiant,
              TObject* ATable);
int32_t Nombre(TypeNotificationsBaseUtilisateurs AListe);
}  // namespace NotificationsBaseUtilisateurs

// A text message came; true when the handler took it (nothing else is done).
using TSurReceptionMessage = TMethode<bool(TObject* ASender, const TypeMessageStr& AMessage)>;
// The connection received its identifier.
using TSurCommunicationPreteCS = TMethode<void(TObject* ASender, int32_t AIdentConnexion)>;
using TOnModificationBaseUtilisateurs = TMethode<void(uint8_t AGenreModification, uint32_t AIdentifiant)>;
// Whether an order received from the server may run here: true lets it.
using TSurTraitementOrdreReseauAutorise =
    TMethode<bool(int32_t AIdentConnexion, const Chaine& ANomOrdre, int32_t AAutorisationsSpeciales,
                  int32_t AIdentifiantInterlocuteur)>;

class TMkClientServeur : public TObjetInterfacable, public ICommuniquantReseau {
  MK_CLASSE(TMkClientServeur);

 public:
  // Bits of the transport sets.
  static constexpr uint8_t cTransportUdp = 1;
  static constexpr uint8_t cTransportTcp = 2;
  static constexpr std::chrono::milliseconds cDelaiIndicateurAttente{1500};
  static constexpr std::chrono::milliseconds cDelaiAttenteReponseParDefaut{600000};

  // Inactive, without transports; registers its users-base handlers.
  TMkClientServeur();
  // Deactivates both transports (no cause, not forced), frees them,
  // unregisters its handlers, empties the waiting list.
  ~TMkClientServeur() override;

  // The transports, owned from now on; setting one binds its events.
  TCommunicationUdpClient* CommunicationUdp() const { return FUdp.get(); }
  TCommunicationTcpClient* CommunicationTcp() const { return FTcp.get(); }
  void SetCommunicationUdp(TCommunicationUdpClient* AUdp);
  void SetCommunicationTcp(TCommunicationTcpClient* ATcp);

  // Asks the request events of the transports of ATransports; any no ends
  // it. Then UDP (forced) when asked; when that succeeded or was not asked
  // and TCP is asked, TCP (forced); when TCP fails, UDP goes down again. An
  // exception deactivates both and passes.
  void Activer(uint8_t ATransports);
  // Without AForce, asks the request events first; any no ends it. UDP with
  // the cause; TCP when asked and UDP was not asked or is now down. An
  // empty set means both.
  void Desactiver(TypeModeDeconnexionApplicatif ACause, uint8_t ATransports, bool AForce);
  bool Actif() const { return UdpActifConst() || TcpActifConst(); }

  // ---- ICommuniquantReseau
  // See the header. AResultat: the order's ResultatTraiter.
  void EnvoyerOrdreReseauSynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination, TOrdreReseau* AOrdre,
                                   int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;
  // Nil result at once; an order that awaits a reply joins the waiting list
  // (when the component keeps one).
  void EnvoyerOrdreReseauAsynchrone(uint8_t AProtocole, const TypeInfosEchange& ADestination, TOrdreReseau* AOrdre,
                                    int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;
  bool UdpActif() override { return UdpActifConst(); }
  bool TcpActif() override { return TcpActifConst(); }
  bool ModeExclusifClient() override;

  // ---- receiving
  // The order in reply form to AIdentConnexion; when writing it raises, a
  // TOrdreDeclencherException carrying the exception instead.
  void EnvoyerReponse(uint8_t AProtocole, TOrdreReseau* AOrdre, int32_t AIdentConnexion);
  // Runs the order here (AvantExecution, TraiterLocalement, ApresExecution
  // even when it raises) and answers it when a reply is awaited.
  bool ExecuterOrdre(TOrdreReseau* AOrdre, uint8_t AProtocole);
  // An order envelope received: offered to PreFiltrerOrdre (TCP with
  // APreFiltre), then read with the serialisation context of the local
  // interlocutor named in the envelope (none: ignored), submitted to
  // TraitementOrdreReseauAutorise (refused: RefuserOrdre, nothing runs),
  // given that interlocutor and the sender's connection, and executed. An
  // exception
  // goes back to the sender as a TOrdreDeclencherException when a reply is
  // awaited (for an order that could not be read, when the component keeps
  // no waiting list); it passes on only when it supports
  // IArretServeurNecessaire. Always true.
  bool ExecuterOrdreTcp(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                        const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                        const uint8_t* ADonnees, uint32_t ATaille, bool APreFiltre);
  bool ExecuterOrdreUdp(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                        const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                        const uint8_t* ADonnees, uint32_t ATaille);
  // SurTraitementOrdreReseauAutorise's answer; true when it is empty.
  bool TraitementOrdreReseauAutorise(int32_t AIdentConnexion, const Chaine& ANomOrdre, int32_t AAutorisationsSpeciales,
                                     int32_t AIdentifiantInterlocuteur);
  // A refused order: when it awaits a reply, or cannot be read (its sender
  // may be waiting), a TOrdreDeclencherException carrying " Réponse forcée
  // sur requete non autorisée" goes back to AIdentConnexion.
  void RefuserOrdre(uint8_t AProtocole, IInterlocuteur* AInterlocuteur, int32_t AIdentConnexion,
                    const uint8_t* ADonnees, uint32_t ATaille);
  // A reply envelope: the first entry of the waiting list is taken off.
  // Synchronous: the bytes go to the waiting sender, which checks them.
  // Asynchronous: they are read in reply form into a new order whose
  // TraiterReponse runs (its exception goes to the event journal: the link
  // stays up); a reply of another class than the entry's (the exception
  // order excepted) closes the link and raises "Réponse inattendue du
  // serveur ...", and so does a reply that nobody waits for.
  void TraiterReponseOrdre(const TypeInfosEchange& AInfosEchange, const TypeReponseOrdreReseau& AReponse,
                           const uint8_t* ADonnees, uint32_t ATaille);

  // The synchronous wait (see the header).
  void AttendreReponse();
  bool OrdreSynchroneEnAttente() const;
  size_t NombreOrdresEnAttente() const { return FOrdresEnAttente.size(); }

  // The server ports: the remote ports of the transports (empty, and
  // nothing written, without the transport). The first non-empty value
  // written to each is remembered as that port's default.
  virtual Chaine PortUdpServeur() const;
  virtual void SetPortUdpServeur(const Chaine& APort);
  virtual Chaine PortTcpServeur() const;
  virtual void SetPortTcpServeur(const Chaine& APort);
  const Chaine& PortUdpServeurParDefaut() const { return FPortUdpServeurParDefaut; }
  const Chaine& PortTcpServeurParDefaut() const { return FPortTcpServeurParDefaut; }
  // The local ports of the transports (empty, and nothing written, without
  // the transport).
  Chaine PortUdpLocal() const;
  void SetPortUdpLocal(const Chaine& APort);
  Chaine PortTcpLocal() const;
  void SetPortTcpLocal(const Chaine& APort);
  // The local and server ports of both transports become "0", then each
  // server port that has a remembered default takes it back.
  virtual void ReinitialiserPorts();

  // CM_ENVOYER_MESSAGE through the TCP transport.
  bool EnvoyerMessage(int32_t ADestination, const TypeMessageStr& AMessage);
  // The class of that name among the declared classes, nil when unknown.
  static TClass ClasseOrdreParNom(const Chaine& ANom);

  // ---- settings
  // How long a synchronous send waits for its reply.
  std::chrono::milliseconds DelaiAttenteReponse = cDelaiAttenteReponseParDefaut;
  TypeGenreProcess GenreApplication() const { return FGenreApplication; }
  void SetGenreApplication(TypeGenreProcess AGenre);
  const TypeNomApplication& NomApplication() const { return FNomApplication; }
  void SetNomApplication(const TypeNomApplication& ANom);
  // The server profile under which the program logs in.
  uint32_t IdentifiantProfil() const { return FIdentifiantProfil; }
  void SetIdentifiantProfil(uint32_t AIdentifiant);
  // The number of that profile's row in the server-profiles table of the
  // users base; 0 for identifier 0, without a users base or without the
  // row.
  uint32_t NumeroProfil() const;
  // The relaying of lost connections to a parent component (0 and nil in
  // this program). The parent is not owned and must outlive this one.
  uint8_t Role() const { return FRole; }
  void SetRole(uint8_t ARole) { FRole = ARole; }
  TMkClientServeur* Parent() const { return FParent; }
  void SetParent(TMkClientServeur* AParent) { FParent = AParent; }

  // ---- events
  TSurReceptionMessage SurReceptionMessage;
  TSurRequeteActivation SurRequeteActivationUdp;
  TSurRequeteActivation SurRequeteDesactivationUdp;
  TSurActivation SurActivationUdp;
  TSurActivation SurDesactivationUdp;
  TSurRequeteActivation SurRequeteActivationTcp;
  TSurRequeteActivation SurRequeteDesactivationTcp;
  TSurActivation SurActivationTcp;
  TSurActivation SurDesactivationTcp;
  TSurConnexionDeconnexion SurConnexionServeur;
  TSurConnexionDeconnexion SurDeconnexionServeur;
  TSurCommunicationPreteCS SurCommunicationPrete;
  TOnModificationBaseUtilisateurs SurChangementUtilisateurs;
  TOnModificationBaseUtilisateurs SurChangementGroupesUtilisateurs;
  TOnModificationBaseUtilisateurs SurChangementProfilsServeurs;
  TOnModificationBaseUtilisateurs SurChangementAffectationsUtilisateurs;
  TOnChangementModeExclusif SurChangementModeExclusif;
  TOnChangementVerrouModeExclusif SurChangementVerrouModeExclusif;
  TSurDeconnexionApplicatif DeconnexionApplicatif;
  TSurTraitementOrdreReseauAutorise SurTraitementOrdreReseauAutorise;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // The TCP transport went down: a pending synchronous wait ends, then
  // SurDesactivationTcp.
  virtual void SurDesactivationTcpInterne(TObject* ASender);
  // Whether orders that await a reply are kept in the waiting list (false
  // here; the data client keeps it).
  virtual bool AvecListeAttente();
  // Whether a wait indicator is wanted, and the indicator (nil here).
  virtual bool AvecIndicateurAttente();
  virtual IPtr<IProgression> IndicateurAttente();
  virtual void NotifierProfils(uint8_t AGenreModification, uint32_t AIdentifiant, TObject* ATable);
  virtual void NotifierUtilisateurs(uint8_t AGenreModification, uint32_t AIdentifiant, TObject* ATable);
  virtual void NotifierGroupes(uint8_t AGenreModification, uint32_t AIdentifiant, TObject* ATable);
  virtual void NotifierAffectations(uint8_t AGenreModification, uint32_t AIdentifiant, TObject* ATable);
  // CM_ENVOYER_MESSAGE: unless SurReceptionMessage takes it, the text goes
  // to the event journal under "Message du serveur" (the program has no
  // screen for a message box).
  virtual bool TraiterMessageServeur(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                     uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  virtual void LierUdp();
  virtual void LierTcp();
  virtual void NotifierConnexionServeur(TObject* ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
  // MarquerTermine (false) of the TCP transport, the waiting list emptied,
  // then SurDeconnexionServeur.
  virtual void NotifierDeconnexionServeur(TObject* ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
  virtual void NotifierDeconnexionApplicatif(TObject* ASender, int32_t AIdentConnexion,
                                             TypeModeDeconnexionApplicatif ACause, TDateTime ADate);
  virtual void NotifierCommunicationPrete(TObject* ASender, int32_t AIdentParent, int32_t AIdentConnexion);
  // The TCP transport lost a connection: with a parent, the parent's
  // SurDeconnexionServeur hears of it, this component being the sender;
  // without one, nothing.
  virtual void RelayerDeconnexion(int32_t AIdentConnexion, int32_t AIdentConnexionServeur);
  // Empty here.
  virtual void ChangerProfil();
  virtual void AvantExecution(TOrdreReseau* AOrdre);
  virtual void ApresExecution(TOrdreReseau* AOrdre);
  // True takes the envelope (nothing else is done with it); false here.
  virtual bool PreFiltrerOrdre(TObject* ASender, const TSockAddrIn& AAdresseDistant,
                               const TypeInfosEchange& AInfosEchange, const Chaine& ANomClasse,
                               int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                               const uint8_t* ADonnees, uint32_t ATaille);
  virtual void AvantEnvoiSynchrone();
  virtual void ApresEnvoiSynchrone();

  // The TCP transport down (forced) and the waiting list emptied: what is
  // still on its way cannot be matched any more.
  void FermerLiaison();

 private:
  bool UdpActifConst() const { return FUdp && FUdp->Actif(); }
  bool TcpActifConst() const { return FTcp && FTcp->Actif(); }
  TCommunicationIp* Transport(uint8_t AProtocole) const;
  bool ExecuterOrdreRecu(uint8_t AProtocole, const TypeInfosEchange& AInfosEchange, const Chaine& ANomClasse,
                         int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, const uint8_t* ADonnees,
                         uint32_t ATaille);
  // Reads the synchronous reply back into AOrdre (see the header).
  void LireReponseSynchrone(TOrdreReseau* AOrdre, IPtr<IResultat>& AResultat);

  void SurChangementModeExclusifTcp(TObject* ASender, bool aModeExclusif, TypeGenreProcess aGenreProc,
                                    int32_t aIdentConnexion, bool aValider, uint8_t aAction, int32_t aIdentDemandeur);
  void SurChangementVerrouTcp(TObject* ASender, bool aVerrou, TypeGenreProcess aGenreProc, int32_t aIdentConnexion);
  bool SurRequeteActivationUdpInterne(TObject* ASender);
  bool SurRequeteDesactivationUdpInterne(TObject* ASender);
  void SurActivationUdpInterne(TObject* ASender);
  void SurDesactivationUdpInterne(TObject* ASender);
  bool SurRequeteActivationTcpInterne(TObject* ASender);
  bool SurRequeteDesactivationTcpInterne(TObject* ASender);
  void SurActivationTcpInterne(TObject* ASender);

  std::unique_ptr<TCommunicationUdpClient> FUdp;
  std::unique_ptr<TCommunicationTcpClient> FTcp;
  // Wakes the main loop when the wait indicator is due.
  TMinuterie FTimerIndicateur;
  bool FIndicateurDu = false;
  uint8_t FRole = 0;
  TMkClientServeur* FParent = nullptr;
  uint32_t FIdentifiantProfil = 0;
  // A synchronous send is in progress.
  bool FEnvoiEnCours = false;
  // The reply to the pending synchronous order.
  TypeOctets FOctetsReponse;
  bool FReponsePresente = false;
  bool FReponseArrivee = false;
  bool FDelaiDepasse = false;
  std::deque<TInfosOrdreEnAttente> FOrdresEnAttente;
  Chaine FPortUdpServeurParDefaut;
  Chaine FPortTcpServeurParDefaut;
  TypeGenreProcess FGenreApplication = GP_Client;
  TypeNomApplication FNomApplication;
};
