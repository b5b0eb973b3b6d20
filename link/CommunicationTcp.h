#pragma once
// TCommunicationTcp: the TCP form of the communication component. It moves
// frames between a socket and two byte queues (emission and reception),
// enciphers and deciphers with the connection's two cipher settings, keeps
// the connection alive when asked, hands the orders and replies it receives
// to its owner, and closes the link on socket errors, on bad frames and when
// too much waits to be sent.
//
// Sending goes straight to the socket while nothing is queued; once
// something is queued, new bytes go behind it and the write event drains
// the queue in 1,024-byte pieces, so that bytes leave in order. A send
// that fails outright closes the link: the peer could not tell where the
// next frame starts.
//
// Socket errors are handled by SurErreurSocket when set; otherwise the
// socket is closed (but for a send error, which the send itself handles)
// and, but for a disconnection error, a line goes to the event journal:
// "Une erreur réseau est survenue ("<kind>" sur le socket "<host>")." and
// "Vérifier les paramètres de communication et l'état des applications.".
//
// Main thread only. A queue's count is raised while an event works on it,
// because a handler called inside may deactivate the connection.
#include <chrono>
#include <cstdint>
#include <memory>

#include "link/BufferDynamique.h"
#include "link/ChiffreurClientServeur.h"
#include "link/CommunicationIp.h"
#include "platform/Minuterie.h"
#include "platform/SocketsTcp.h"

// A connection came or went: the component, the connection's identifier,
// the server's connection identifier.
using TSurConnexionDeconnexion =
    TMethode<void(TObject* ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur)>;
// The peer closed the link at application level.
using TSurDeconnexionApplicatif = TMethode<void(TObject* ASender, int32_t AIdentConnexion,
                                                TypeModeDeconnexionApplicatif ACause, TDateTime ADate)>;
// Replaces the default handling of socket errors.
using TSocketErrorEvent =
    TMethode<void(TObject* ASender, TCustomSocketTcp* ASocket, TErrorEvent AGenre, int32_t ACode)>;

// The channels of a connection.
enum TypeCanal : uint8_t { CanalEmission = 0, CanalReception = 1 };

class TCommunicationTcp : public TCommunicationIp {
  MK_CLASSE(TCommunicationTcp);

 public:
  // The keep-alive period: a connection that sent nothing for this long
  // sends an empty message.
  static constexpr std::chrono::milliseconds cDelaiMaintienConnexion{60000};
  // More than this waiting to be sent closes the link.
  static constexpr uint64_t cTailleMaxFileEmission = TailleMaxTrame;

  TCommunicationTcp();
  ~TCommunicationTcp() override;

  int32_t CodeErreur() const { return FCodeErreur; }
  TErrorEvent ErreurEvenement() const { return FErreurEvenement; }
  bool KeepSocketTcpAlive() const { return FKeepSocketTcpAlive; }
  void SetKeepSocketTcpAlive(bool AValeur);

  TSurDeconnexionApplicatif OnDeconnexionApplicatif;
  TSocketErrorEvent SurErreurSocket;
  TSurConnexionDeconnexion SurConnexion;
  TSurConnexionDeconnexion SurDeconnexion;
  TSurConnexionDeconnexion SurIdentConnexion;

 protected:
  // The peer's name, the channel's queue and a copy of its cipher settings.
  virtual void ParametresCanal(TCustomSocketTcp* ASocket, TypeCanal ACanal, Chaine& ANomDistant,
                               TBufferDynamique*& AFile, TypeParametresChiffrement& AParametres) = 0;
  virtual void SurConnexionSocket(TCustomSocketTcp* ASocket);
  virtual void SurDeconnexionSocket(TCustomSocketTcp* ASocket);
  // A write on a socket that is not connected: nothing was written.
  virtual void SocketNonConnecte(TCustomSocketTcp* ASocket, int32_t ATaille);
  // A reading that raised: closes the link.
  virtual void ErreurLecture(TCustomSocketTcp* ASocket, const Exception& AException);
  virtual void FermerSurErreur(TCustomSocketTcp* ASocket);
  // The keep-alive timer's tick.
  virtual void SurTimerInactivite();
  // A new socket for an activation (tests give their own).
  virtual std::unique_ptr<TCustomSocketTcp> CreerSocket();
  virtual void LibererSocket();
  // The host named in the socket error lines.
  virtual Chaine HoteDistant() const;

  // The socket events.
  void SurLectureSocket(TCustomSocketTcp* ASocket);
  void SurEcritureSocket(TCustomSocketTcp* ASocket);
  void SurErreurSocketParDefaut(TCustomSocketTcp* ASocket, TErrorEvent AGenre, int32_t ACode);
  // Binds a socket's events to this component.
  void LierSocket(TCustomSocketTcp* ASocket);
  // Writes ATrame, or queues what the socket does not take now. False when
  // nothing was sent nor queued (socket not connected, failed send, queue
  // over its ceiling: the last two close the link).
  bool EnvoyerTampon(TCustomSocketTcp* ASocket, const uint8_t* AOctets, int32_t ATaille);

  // Here: none; each transport says which orders it takes.
  bool OrdreReseauAutorise(int32_t AIdentConnexion, const Chaine& ANomClasse, int32_t AAutorisationsSpeciales,
                           int32_t AIdentifiantInterlocuteur) override;
  // Reads the order to learn whether its sender waits; when it does, or
  // when the order cannot be read, answers in place of the reply a
  // TOrdreDeclencherException carrying " Réponse forcée sur requete non
  // autorisée", so that the sender's wait ends.
  void RefuserOrdreReseau(const TypeInfosEchange& AInfosEchange, const uint8_t* ADonnees, uint32_t ATaille) override;

  // CM_ENVOYER_OrdreReseau and CM_REPONDRE_OrdreReseau.
  bool TraiterOrdreRecu(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                        const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterReponseRecue(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                           uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  // Tells OnDeconnexionApplicatif and stops the reading loop.
  bool TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  // The events of the base and of this class unbound (a component being
  // destroyed).
  void DelierEvenementsTcp();
  // The base step, then the keep-alive stops.
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) override;

  // Keep-alive: disabled while a send runs, enabled again after it (a new
  // full period) when asked for.
  void SuspendreMaintien();
  void ReprendreMaintien();

  // The socket of the current activation; nil before the first.
  std::unique_ptr<TCustomSocketTcp> FSocket;
  bool FSocketCree = false;

 private:
  int32_t FCodeErreur = 0;
  TErrorEvent FErreurEvenement = eeGeneral;
  bool FKeepSocketTcpAlive = false;
  TMinuterie FTimerMaintien;
};
