#pragma once
// A stand-in for the main server, for tests and demonstrations, built from
// the link's own frame, code-table and cipher code in the server role.
//
// Over TCP it accepts any number of connections (numbered 1, 2, ... in
// order of arrival), answers CM_DEMANDER_HOST with its 402-byte host record
// and sends what the script asks. Over UDP it answers presence requests
// with CM_SIGNALER_PRESENCE and host requests with its host record.
//
// Its output, one line each, flushed at once:
//   PRET tcp=<port> udp=<port>                    when both ports are bound
//   CONNEXION tcp <n> / DECONNEXION tcp <n>       a connection came or went
//   RECU <tcp|udp> <n> <code name> <size>[ ...]   a message came from peer n
//   MAUVAIS <tcp|udp> <n> <report>                a bad frame or message
//   OK / ERREUR <text>                            the answer to a command
// Its commands, one per line on the standard input (README.md).
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "link/CommunicationTcp.h"
#include "link/CommunicationUdp.h"

class TServeurPrincipalSimule;

// One TCP connection of a client.
struct TConnexionSimulee {
  TConnexionSimulee();
  ~TConnexionSimulee();
  TConnexionSimulee(const TConnexionSimulee&) = delete;
  TConnexionSimulee& operator=(const TConnexionSimulee&) = delete;

  int32_t Ident = 0;
  std::unique_ptr<TSocketClientTcp> Socket;
  TSockAddrIn Adresse{};
  TBufferDynamique* Files[2];
  TypeParametresChiffrement Emission;
  TypeParametresChiffrement Reception;
};

class TServeurTcpSimule : public TCommunicationTcp {
 public:
  explicit TServeurTcpSimule(TServeurPrincipalSimule& AServeur);
  ~TServeurTcpSimule() override;

  uint16_t Port() const { return FEcoute.Port(); }
  size_t NombreConnexions() const { return FConnexions.size(); }
  // Closes every connection at once.
  void FermerConnexions();
  // A destination for every connection.
  static TypeInfosEchange Toutes();

 protected:
  Chaine NomPortServeur() const override { return Chaine(); }
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif ACause) override;
  bool EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) override;
  void ParametresCanal(TCustomSocketTcp* ASocket, TypeCanal ACanal, Chaine& ANomDistant, TBufferDynamique*& AFile,
                       TypeParametresChiffrement& AParametres) override;
  void SurDeconnexionSocket(TCustomSocketTcp* ASocket) override;
  void FermerSurErreur(TCustomSocketTcp* ASocket) override;
  void SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                             const Chaine& ARaison) override;
  void AvantTraitementOrdre(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                            uint32_t AOrdreId) override;
  bool TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                        uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;

 private:
  void SurAcceptation(std::unique_ptr<TSocketClientTcp> ASocket);
  TConnexionSimulee* ParSocket(TCustomSocketTcp* ASocket) const;
  TConnexionSimulee* ParAdresse(const TSockAddrIn& AAdresse) const;
  void OrdreReseauRecu(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                       const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                       const uint8_t* ADonnees, uint32_t ATaille);

  TServeurPrincipalSimule& FServeur;
  TSocketServeurTcp FEcoute;
  std::map<int32_t, std::unique_ptr<TConnexionSimulee>> FConnexions;
  int32_t FProchainIdent = 1;
};

// One peer heard over UDP.
struct TClientUdpSimule {
  TClientUdpSimule();
  ~TClientUdpSimule();
  TClientUdpSimule(const TClientUdpSimule&) = delete;
  TClientUdpSimule& operator=(const TClientUdpSimule&) = delete;

  int32_t Ident = 0;
  TSockAddrIn Adresse{};
  TBufferDynamique* Files[2];
};

class TServeurUdpSimule : public TCommunicationUdp {
 public:
  explicit TServeurUdpSimule(TServeurPrincipalSimule& AServeur);

  size_t NombreClients() const { return FClients.size(); }

 protected:
  Chaine NomPortServeur() const override { return Chaine(); }
  bool EnvoyerDonnees(const TypeInfosEchange& ADestination, const TypeOctets& ATrame) override;
  bool AccepterDatagrammes() const override { return true; }
  bool TrouverOuCreerServeur(const TSockAddrIn& AAdresseDistant, uint8_t ACanal, TBufferDynamique*& AFile,
                             TypeParametresChiffrement& AParametres) override;
  void SignalerMauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                             const Chaine& ARaison) override;
  bool TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                        uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille) override;

 private:
  bool TraiterDemandePresence(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                              uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  TClientUdpSimule* ParAdresse(const TSockAddrIn& AAdresse) const;

  TServeurPrincipalSimule& FServeur;
  std::map<int32_t, std::unique_ptr<TClientUdpSimule>> FClients;
};

class TServeurPrincipalSimule {
 public:
  // ASortie writes one line of output.
  explicit TServeurPrincipalSimule(std::function<void(const std::string&)> ASortie);

  // Binds both ports ("<IPv4>:<port>", port 0 for a free one); false with
  // the reason in AErreur.
  bool Demarrer(const std::string& ATcp, const std::string& AUdp, std::string& AErreur);
  void Arreter();
  uint16_t PortTcp() const { return FTcp.Port(); }
  uint16_t PortUdp() const { return FUdp.PortLocalEffectif(); }

  // Runs one command line; answers "OK" or "ERREUR <text>". "quitter" sets
  // Fini.
  std::string Executer(const std::string& ALigne);
  bool Fini() const { return FFini; }

  // The record this server sends of itself (its TCP port included).
  TypeEnvoiHostServeur HostServeur() const;
  void Ecrire(const std::string& ALigne) { FSortie(ALigne); }

 private:
  std::function<void(const std::string&)> FSortie;
  TServeurTcpSimule FTcp;
  TServeurUdpSimule FUdp;
  bool FFini = false;
};
