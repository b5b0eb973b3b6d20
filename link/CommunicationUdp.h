#pragma once
// TCommunicationUdp: the UDP form of the communication component: one
// datagram socket, one frame per datagram. A datagram goes to the reception
// queue of its sender (TrouverOuCreerServeur) and is decoded there; the
// order and reply envelopes go to the owner as on TCP, without any
// authorisation step. Its own datagrams, which come back when it sends to
// its own port, are ignored.
//
// Socket errors raise: a port in use EActivationImpossible (with the
// program that holds it when the system can tell), a port name unknown to
// the service database EConversionPortImpossible, anything else
// EErreurReseau; an operation that would block is not an error.
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "link/BufferDynamique.h"
#include "link/ChiffreurClientServeur.h"
#include "link/CommunicationIp.h"
#include "platform/SocketUdp.h"

class TCommunicationUdp : public TCommunicationIp {
  MK_CLASSE(TCommunicationUdp);

 public:
  // The largest datagram taken; the rest of a longer one is lost.
  static constexpr int32_t cTailleMaxDatagramme = 20482;

  TCommunicationUdp();
  // Deactivates first (without a cause) when active, its events unbound.
  ~TCommunicationUdp() override;

  // The bound port (host order), 0 when inactive.
  uint16_t PortLocalEffectif() const { return FSocket.PortLocal(); }
  // The destination of one known peer.
  static TypeInfosEchange InfosServeur(int32_t AIdentConnexion);

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) override;

  // The socket's data event.
  void SurDonneesDisponibles();
  // Raises the network exception of a socket error code.
  void ErreurSocket(int32_t ACode);
  // Sends one frame to AAdresse:APort (network order); a failure raises
  // the network exception of its code.
  void EnvoyerDatagramme(uint32_t AAdresse, uint16_t APort, const TypeOctets& ATrame);

  // Whether datagrams are taken at all. Here: no.
  virtual bool AccepterDatagrammes() const;
  // The queue and cipher settings of the sender's channel; false when the
  // sender is not taken. Here: none.
  virtual bool TrouverOuCreerServeur(const TSockAddrIn& AAdresseDistant, uint8_t ACanal, TBufferDynamique*& AFile,
                                     TypeParametresChiffrement& AParametres);

  bool TraiterOrdreRecu(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                        const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterReponseRecue(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                           uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);

  // The identifier the next new peer gets.
  int32_t FProchainIdent = 1;
  // Both plain; nothing changes them.
  TypeParametresChiffrement FEmission;
  TypeParametresChiffrement FReception;

 private:
  TSocketUdp FSocket;
  // The machine's addresses, read at activation.
  std::vector<uint32_t> FAdressesLocales;
};
