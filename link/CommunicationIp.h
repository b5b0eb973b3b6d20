#pragma once
// TCommunicationIp: the common base of the link's transports (TCP and UDP).
// It holds the addresses and ports, the protocol, the table of the codes it
// accepts, the events through which its owner learns of activation,
// connections, host records and bad frames, and the message operations:
// building frames and handing them to the transport (EnvoyerDonnees),
// decoding what a connection received and dispatching it (the reading side
// is ReceptionMessages.h). It registers the three codes every transport
// understands: CM_DEMANDER_HOST, CM_ENVOYER_HOST and CM_DECONNEXION.
//
// Main thread only. Traces go to the "Reseau" trace: activation at level 1,
// every message sent at level 9 (codes and names, never a payload).
#include <cstdint>

#include "foundation/Methode.h"
#include "link/EnregistrementsCommunication.h"
#include "link/ReceptionMessages.h"
#include "link/TrameReseau.h"
#include "link/TypesReseau.h"
#include "link/XiOrdreReseau.h"
#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "platform/SockAddrIn.h"

class TCommunicationIp;

// A bad frame or message: the peer's address and name, the report's text.
using TSurMauvaisFormatEchangeDonnees =
    TMethode<void(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant, const Chaine& ARaison)>;
// Asked before activating or deactivating: false refuses.
using TSurRequeteActivation = TMethode<bool(TObject* ASender)>;
using TSurActivation = TMethode<void(TObject* ASender)>;
// Asked before a new peer is taken: false refuses it.
using TSurRequeteConnexion = TMethode<bool(TObject* ASender, const TSockAddrIn& AAdresseDistant)>;
using TSurConnexionPerdue = TMethode<void(int32_t AIdentConnexion, int32_t AIdentConnexionServeur)>;
// Fills what this program says of itself to a peer that asks.
using TRemplirHostClient = TMethode<void(TObject* ASender, int32_t AIdentConnexion, TypeEnvoiHostClient& AHost)>;
// A server's host record came; false refuses the server.
using TSurReceptionHostServeurSimple =
    TMethode<bool(TObject* ASender, int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHost)>;
// A decoded order envelope: the sender, the peer's address, the header's
// addressing, the envelope's fields and its data.
using TSurReceptionOrdreReseau =
    TMethode<void(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                  const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                  const uint8_t* ADonnees, uint32_t ATaille)>;
// A decoded reply envelope.
using TSurReceptionReponseOrdreReseau =
    TMethode<void(const TypeInfosEchange& AInfosEchange, const TypeReponseOrdreReseau& AReponse,
                  const uint8_t* ADonnees, uint32_t ATaille)>;

class TCommunicationIp : public TObject, public IComposantMessages {
  MK_CLASSE(TCommunicationIp);

 public:
  TCommunicationIp();
  ~TCommunicationIp() override;
  TCommunicationIp(const TCommunicationIp&) = delete;
  TCommunicationIp& operator=(const TCommunicationIp&) = delete;

  // False, with no event, when already active. Otherwise activates when
  // AForce is set or SurRequeteActivation accepts (an empty event accepts),
  // then fires SurActivation once active; answers whether it is active.
  bool Activer(bool AForce = false);
  // False when not active. Otherwise deactivates when AForce is set or
  // SurRequeteDesactivation accepts; a cause other than MDA_Aucun is sent to
  // the peers first (CM_DECONNEXION). Fires SurDesactivation once inactive;
  // answers whether it is inactive.
  bool Desactiver(TypeModeDeconnexionApplicatif ACause = MDA_Aucun, bool AForce = false);
  bool Actif() const { return FActif; }

  // "UDP", "TCP" or "???".
  Chaine NomProtocole() const override;
  TypeDefinitionProtocole Protocole() const { return FProtocole; }
  // The client's settings keep it (Client.cfg): on the TCP client, the
  // transport its search for servers activates (0 UDP, 1 TCP).
  void SetProtocole(TypeDefinitionProtocole AProtocole) { FProtocole = AProtocole; }
  bool ComposantActif() const override { return FActif; }

  // The code table (XiOrdreReseau.h).
  void EnregistrerOrdre(uint32_t AOrdreId, const Chaine& ANom, uint32_t ATailleMin, uint32_t ATailleMax,
                        TypeTraitementOrdre ATraitementOrdre);
  void EnregistrerOrdre(const TypeDeclarationOrdreReseau& ADeclaration, TypeTraitementOrdre ATraitementOrdre);
  const TypeOrdreReseau* TrouverOrdre(uint32_t AOrdreId) const { return FOrdres.TrouverOrdre(AOrdreId); }
  Chaine NomOrdre(uint32_t AOrdreId) const { return FOrdres.NomOrdre(AOrdreId); }
  const TXiOrdreReseau& Ordres() const { return FOrdres; }

  // Sending. Each message is built whole, compressed into one plain frame
  // and handed to EnvoyerDonnees; the answer is the transport's: true when
  // the frame was sent or queued, false when it was not (no frame could be
  // built, no peer, the socket not connected).
  bool EnvoyerMessage(const TypeInfosEchange& ADestination, const TypeOctets& AMessage);
  // A version of 0 means VersionProtocole.
  bool EnvoyerOrdre(const TypeInfosEchange& ADestination, uint32_t AOrdreId, uint8_t AVersion = 0);
  bool EnvoyerOrdre(const TypeInfosEchange& ADestination, uint32_t AOrdreId, const void* AParametre,
                    uint32_t ATaille, uint8_t AVersion = 0);
  bool EnvoyerOrdreReseau(const TypeInfosEchange& ADestination, const Chaine& ANomClasse,
                          int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur, const void* ADonnees,
                          uint32_t ATaille);
  bool RepondreOrdreReseau(const TypeInfosEchange& ADestination, const Chaine& ANomClasse, const void* ADonnees,
                           uint32_t ATaille);

  // Host exchange: CM_DEMANDER_HOST without payload; CM_ENVOYER_HOST with a
  // client record (EnvoyerHostClient zero-fills one and lets
  // SurRemplirHostClient fill it).
  bool DemanderHost(const TypeInfosEchange& ADestination);
  bool EnvoyerHost(const TypeInfosEchange& ADestination, const TypeEnvoiHostClient& AHost);
  bool EnvoyerHostClient(const TypeInfosEchange& ADestination);
  // CM_DECONNEXION: the cause and a date (0 when none).
  bool EnvoyerDeconnexion(const TypeInfosEchange& ADestination, TypeModeDeconnexionApplicatif ACause,
                          TDateTime ADate);
  // A server record of any size the link has known, in the current form.
  static TypeEnvoiHostServeur ConvertirHostServeur(const uint8_t* AParametre, uint32_t ATaille);
  // SurReceptionHostServeur's answer, true when the event is empty.
  bool ReceptionHostServeur(int32_t AIdentConnexion, const TSockAddrIn& AAdresseDistant,
                            const TypeEnvoiHostServeur& AHost);

  // Reading: what a transport calls after appending bytes to a
  // connection's reception queue. AReception gives the reception's cipher
  // settings before each frame (ReceptionMessages.h); the second form is for
  // a reception whose settings no handler changes.
  TypeIssueReception TraiterDonneesRecues(TBufferDynamique& AFile, const TSockAddrIn& AAdresseDistant,
                                          const Chaine& ANomDistant,
                                          const ReceptionMessages::TLectureParametresReception& AReception);
  TypeIssueReception TraiterDonneesRecues(TBufferDynamique& AFile, const TSockAddrIn& AAdresseDistant,
                                          const Chaine& ANomDistant, const TypeParametresChiffrement& AReception);
  // Calls SurMauvaisFormatEchangeDonnees when set.
  void SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                             const Chaine& ARaison) override;
  // Does nothing here.
  void AvantTraitementOrdre(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                            uint32_t AOrdreId) override;

  // Settings.
  Chaine AdresseLocale = u"0.0.0.0";
  Chaine AdresseServeur = u"127.0.0.1";
  Chaine PortLocal = u"0";
  Chaine PortServeur = u"0";
  TypeGenreProcess GenreApplication = GP_Client;
  TypeNomApplication NomApplication;
  // The ceilings of what a connection may hold undecoded, and whether a
  // plain frame is taken while the reception is enciphered.
  TypeParametresReception ParametresReception;

  // Events.
  TSurMauvaisFormatEchangeDonnees SurMauvaisFormatEchangeDonnees;
  TSurRequeteActivation SurRequeteActivation;
  TSurRequeteActivation SurRequeteDesactivation;
  TSurActivation SurActivation;
  TSurActivation SurDesactivation;
  TSurRequeteConnexion SurRequeteConnexion;
  TSurConnexionPerdue SurConnexionPerdue;
  TRemplirHostClient SurRemplirHostClient;
  TSurReceptionHostServeurSimple SurReceptionHostServeur;
  // Bound by the data client: the orders and replies the peers send.
  TSurReceptionOrdreReseau SurReceptionOrdreReseau;
  TSurReceptionReponseOrdreReseau SurReceptionReponseOrdreReseau;

 protected:
  // The server port text.
  virtual Chaine NomPortServeur() const = 0;
  // Sends or queues one frame; false when it went nowhere. Nothing here.
  virtual bool EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame);
  // CM_ENVOYER_HOST, CM_DECONNEXION and CM_DEMANDER_HOST. Here: accepted
  // and ignored, except the disconnection, which stops the reading loop.
  virtual bool TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  virtual bool TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                  uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  virtual bool TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                  uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  // Here: marks the component active. Answers whether it is.
  virtual bool ActiverCommunication();
  // Here: sends CM_DECONNEXION with a cause other than MDA_Aucun to the
  // default destination, then marks the component inactive. The transport
  // closes its sockets after its own sending is flushed, never waiting on
  // the main loop. Answers whether it is inactive.
  virtual bool DesactiverCommunication(TypeModeDeconnexionApplicatif ACause);
  // Here: identifier 0, every connected peer.
  virtual TypeInfosEchange InfosEchangeParDefaut() const;

  // Whether an order envelope received from AIdentConnexion may run here.
  // Here: every one (the UDP transports have no authorisation step).
  virtual bool OrdreReseauAutorise(int32_t AIdentConnexion, const Chaine& ANomClasse, int32_t AAutorisationsSpeciales,
                                   int32_t AIdentifiantInterlocuteur);
  // An order envelope that OrdreReseauAutorise refused. Here: dropped.
  virtual void RefuserOrdreReseau(const TypeInfosEchange& AInfosEchange, const uint8_t* ADonnees, uint32_t ATaille);

  // The order and reply envelopes of both transports: an order envelope of
  // version 0 or 1 goes to SurReceptionOrdreReseau when it is authorised
  // (to RefuserOrdreReseau otherwise), a reply to
  // SurReceptionReponseOrdreReseau. A malformed envelope raises.
  void TransmettreOrdreRecu(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                            const uint8_t* AParametre, uint32_t ATaille);
  void TransmettreReponseRecue(const TypeInfosEchange& AInfosEchange, const uint8_t* AParametre, uint32_t ATaille);

  // Unbinds every event: a component being destroyed no longer tells its
  // owner (nor a class derived from it, already destroyed) anything.
  void DelierEvenements();

  void SetActif(bool AActif) { FActif = AActif; }

 private:
  bool FActif = false;
  TypeDefinitionProtocole FProtocole = UDP;
  TXiOrdreReseau FOrdres;
};
