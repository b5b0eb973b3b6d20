#pragma once
// TCommunicationUdpClient: the discovery of the main servers. Every 5
// seconds, and at once when activated, it broadcasts a presence request to
// the server port; each server that answers becomes a row of its list of
// present servers (identifiers 1, 2, 3... in order of appearance, never
// reused) and is asked for its host record; a server silent for 20 seconds,
// or that sends CM_DECONNEXION, leaves the list. Each change of the list
// fires SurChangementServeursPresents once.
//
// The broadcast address is a setting (255.255.255.255 by default; a test
// uses the loop-back address), and so is the largest number of present
// servers: past it, datagrams from new senders are dropped.
//
// Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>

#include "link/CommunicationUdp.h"
#include "link/XiServeurPresent.h"
#include "platform/Minuterie.h"

using TSurChangementServeursPresents = TMethode<void(TObject* ASender)>;

class TCommunicationUdpClient : public TCommunicationUdp {
  MK_CLASSE(TCommunicationUdpClient);

 public:
  static constexpr std::chrono::milliseconds cPeriodePresence{5000};
  static constexpr std::chrono::milliseconds cDelaiInactivite{20000};
  static constexpr size_t cNombreMaxServeursPresentsParDefaut = 256;

  TCommunicationUdpClient();
  // Deactivates first (without a cause) when active, its events unbound.
  ~TCommunicationUdpClient() override;

  // Where the presence requests go: an IPv4 text.
  Chaine AdresseDiffusion = u"255.255.255.255";
  size_t NombreMaxServeursPresents = cNombreMaxServeursPresentsParDefaut;
  TSurChangementServeursPresents SurChangementServeursPresents;

  const TXiServeurPresent& ServeursPresents() const { return *FServeurs; }

  // Broadcasts the presence request (code 1, 12 bytes: the component's
  // GenreApplication and NomApplication).
  void DiffuserPresence();

  // Removes a present server: SurConnexionPerdue, then the row goes with
  // its queues and timer; ANotifier fires the list-changed event.
  void SupprimerServeur(int32_t AIdentConnexion, bool ANotifier);
  // The inactivity timer's tick.
  void SupprimerServeurParIdent(int32_t AIdentConnexion);
  // Removes every present server, then fires the event once.
  void ViderServeurs();
  // Removes every present server, starts an empty list, fires the event.
  void NouvelleListe();

 protected:
  Chaine NomPortServeur() const override { return PortServeur; }
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) override;
  // Every present server for GE_TousConnectes (by address), the one of the
  // identifier for GE_Unique, the broadcast address for GE_Diffusion,
  // nothing for the other kinds. True when a datagram left.
  bool EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) override;
  bool TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                        uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool AccepterDatagrammes() const override { return true; }
  bool TrouverOuCreerServeur(const TSockAddrIn& AAdresseDistant, uint8_t ACanal, TBufferDynamique*& AFile,
                             TypeParametresChiffrement& AParametres) override;
  // CM_SIGNALER_PRESENCE: the sender is asked for its host record.
  bool TraiterSignalerPresence(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                               uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);

 private:
  void ChangementServeursPresents();

  TMinuterie FTimerPresence;
  std::unique_ptr<TXiServeurPresent> FServeurs;
};
