#pragma once
// A stand-in for the main server, for tests and demonstrations, built from
// the link's own frame, code-table and cipher code in the server role.
//
// Over TCP it accepts any number of connections (numbered 1, 2, ... in
// order of arrival), answers CM_DEMANDER_HOST with its 402-byte host record
// and sends what the script asks. Over UDP it answers presence requests
// with CM_SIGNALER_PRESENCE and host requests with its host record.
//
// It runs the orders of declared classes sent to its interlocutors 1 and 8
// (any other is ignored) and answers those that await a reply in the order
// they came (or holds the replies back on the script's command); an
// exception raised by an order goes back as a TOrdreDeclencherException.
//
// Its output, one line each, flushed at once:
//   PRET tcp=<port> udp=<port>                    when both ports are bound
//   CONNEXION tcp <n> / DECONNEXION tcp <n>       a connection came or went
//   RECU <tcp|udp> <n> <code name> <size>[ ...]   a message came from peer n
//   IGNORE tcp <n> classe=<c> interlocuteur=<i>   an order for no interlocutor
//   ERREUR ordre <text>                           an order that raised
//   MAUVAIS <tcp|udp> <n> <report>                a bad frame or message
//   MORT <n> classe=<c>                           the order that ends it ("mourir")
//   RETENU <n> classe=<c>                         the order from which the replies
//                                                 are held back ("retenir <n>")
//   OK / ERREUR <text>                            the answer to a command
// Its commands, one per line on the standard input (README.md).
//
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "link/CommunicationTcp.h"
#include "link/CommunicationUdp.h"
#include "link/Interlocuteur.h"
#include "shell/Interlocuteur.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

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
  bool TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                          const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                        const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                          const uint8_t* AParametre, uint32_t ATaille) override;
  // A server takes the orders of every client.
  bool OrdreReseauAutorise(int32_t AIdentConnexion, const Chaine& ANomClasse, int32_t AAutorisationsSpeciales,
                           int32_t AIdentifiantInterlocuteur) override;

 public:
  // The identifiers of the connections, in order.
  std::vector<int32_t> Connexions() const;
  // The connection of that peer or identifier; nil when none.
  TConnexionSimulee* ConnexionParAdresse(const TSockAddrIn& AAdresse) const { return ParAdresse(AAdresse); }
  TConnexionSimulee* ConnexionParIdent(int32_t AIdent) const;

 private:
  void SurAcceptation(std::unique_ptr<TSocketClientTcp> ASocket);
  TConnexionSimulee* ParSocket(TCustomSocketTcp* ASocket) const;
  void ReponseRecue(const TypeInfosEchange& AInfosEchange, const TypeReponseOrdreReseau& AReponse,
                    const uint8_t* ADonnees, uint32_t ATaille);
  TConnexionSimulee* ParAdresse(const TSockAddrIn& AAdresse) const;
  void OrdreReseauRecu(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                       const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                       const uint8_t* ADonnees, uint32_t ATaille);

  TServeurPrincipalSimule& FServeur;
  TSocketServeurTcp FEcoute;
  std::map<int32_t, std::unique_ptr<TConnexionSimulee>> FConnexions;
  int32_t FProchainIdent = 1;
  // The connection whose message is being dispatched (the replies'
  // handler is not given the peer).
  int32_t FConnexionCourante = 0;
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
  bool TraiterDemandeHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                          const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterEnvoiHost(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                        const uint8_t* AParametre, uint32_t ATaille) override;
  bool TraiterDeconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                          const uint8_t* AParametre, uint32_t ATaille) override;

 private:
  bool TraiterDemandePresence(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                              uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  TClientUdpSimule* ParAdresse(const TSockAddrIn& AAdresse) const;

  TServeurPrincipalSimule& FServeur;
  std::map<int32_t, std::unique_ptr<TClientUdpSimule>> FClients;
};

// An interlocutor of the server with a list of its own.
class TInterlocuteurSimuleAvecListe : public TInterlocuteurClientUnique {
 public:
  explicit TInterlocuteurSimuleAvecListe(int32_t AIdentifiant);
};

class TServeurPrincipalSimule {
 public:
  // ASortie writes one line of output.
  explicit TServeurPrincipalSimule(std::function<void(const std::string&)> ASortie);
  ~TServeurPrincipalSimule();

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
  // The base identifier of its host record: the served base's, when it has
  // one.
  void SetIdentifiantBase(const Chaine& AIdentifiant) { FIdentifiantBase = AIdentifiant; }
  void Ecrire(const std::string& ALigne) { FSortie(ALigne); }

  // ---- extensions (the users base and login, UtilisateursSimules.h)
  TServeurTcpSimule& Tcp() { return FTcp; }
  // The own proxy list of its interlocutor 1.
  TListeProxiesServicesInvocables* ListePropre();
  // The own proxy list of its interlocutor 8 (the users base's).
  TListeProxiesServicesInvocables* ListeUtilisateurs();
  // Its table services (ServicesSimules.h).
  TServicesServeurSimule& Services() { return *FServices; }
  // Its interlocutors read and write from now on in the context its table
  // services give (after TServicesServeurSimule::ServirBase).
  void SuivreContexteServices();
  // The list it offers for its client bases (the services of the base).
  TListeProxiesServicesInvocables* ListeBasesClientes();
  // Tried in order on a command no other handles: true when taken, with
  // the answer in the second argument.
  std::vector<std::function<bool(const std::vector<std::string>&, std::string&)>> CommandesSupplementaires;
  // Called with the base it serves once a command has opened it
  // (SessionSimulee.h).
  std::vector<std::function<void(TBaseXiVlm*)>> SurBaseOuverte;
  // Applied last to the host record it sends.
  std::function<void(TypeEnvoiHostServeur&)> AjusterHost;
  // Plays a main server's part unasked: each new TCP connection gets its
  // connection identifier (its number), then the host record.
  bool Automatique = false;
  // CM_ENVOYER_IDENT_CONNEXION to that connection: parent 0, then AValeur.
  void EnvoyerIdentConnexion(int32_t AConnexion, int32_t AValeur);
  // Its host record (CM_ENVOYER_HOST) to ADestination; false when nothing
  // could be sent.
  bool EnvoyerHost(const TypeInfosEchange& ADestination);
  static TypeInfosEchange Destination(int32_t AConnexion);

  // Runs an order received from connection AConnexion (see the header).
  void ExecuterOrdre(int32_t AConnexion, const Chaine& ANomClasse, int32_t AIdentifiantInterlocuteur,
                     const uint8_t* ADonnees, uint32_t ATaille);

 private:
  struct TReponseRetenue {
    int32_t Connexion;
    Chaine NomClasse;
    TypeOctets Donnees;
  };
  // Sends, or keeps while replies are held back.
  void Repondre(int32_t AConnexion, const Chaine& ANomClasse, TypeOctets ADonnees);
  // One more order of the load counted: the death the command "mourir"
  // asked for, or the holding back "retenir <n>" asked for, when this
  // order is its moment.
  void CompterOrdreDuChargement(const Chaine& ANomClasse);
  // The script's commands about orders; true when ACommande is one of them.
  bool ExecuterCommandeOrdres(const std::vector<std::string>& AArguments, std::string& AReponse);

  std::function<void(const std::string&)> FSortie;
  TServeurTcpSimule FTcp;
  TServeurUdpSimule FUdp;
  bool FFini = false;
  bool FRetenir = false;
  std::deque<TReponseRetenue> FReponsesRetenues;
  // "mourir <n>": the rank of the order that kills the server (0: none),
  // and "retenir <n>": the rank of the order from which the replies are
  // held back (0: none), both counted from the next stream request (its
  // rank 1); the orders counted so far (0: no stream asked for yet).
  int32_t FRangMort = 0;
  int32_t FRangRetenue = 0;
  int32_t FOrdresDepuisFlux = 0;
  // The server's own interlocutors 1 and 8.
  IPtr<IInterlocuteur> FInterlocuteurs[2];
  // The services it offers through its interlocutor 1 (ServicesSimules.h).
  std::unique_ptr<TServicesServeurSimule> FServices;
  Chaine FIdentifiantBase = u"{5E0D3C2A-7A41-4C43-9A6B-2F1E8D7C6B5A}";
};
