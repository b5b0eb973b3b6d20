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
#include <cstdint>
#include <memory>

#include "link/CommunicationTcp.h"
#include "platform/SocketsTcp.h"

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

 protected:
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

 private:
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
};
