#pragma once
// TMkClient: the client side of the link to the main server, on top of the
// client/server component: it owns the UDP discovery and the TCP client
// transports and adds the client's half of identification, authentication
// and login, the host records, the exclusive-mode exchanges, the reception
// of orders by their addressing byte and the completion of the orders that
// wait for a reply. TMkClientDonnees, the class the program makes (one
// instance, "ClientDonnees"), adds the check of the server's version on its
// host record, the buffering of change commands (single or in batches)
// while the base is reloaded and the return of the link to plain frames at
// logout.
//
// The login (format-login.md):
//  1. Identifier: the identification request (a flag byte, the challenge
//     under the two logins).
//  2. Identification reply: the server sends the challenge back under the
//     four credentials. It must decipher to the challenge sent: a server
//     that cannot do so does not know the password, and the link is closed
//     with a report (SurEchecIdentification). Then the authentication
//     request (the challenge hidden among random bytes, a new mask).
//  3. Authentication reply: the link's key text under the four credentials;
//     both channels go to mode 2 with it. A reply that does not decipher
//     closes the link (never an empty key). Then the login request.
//  4. Login reply: on LoginOk the users base is refreshed (merge), the
//     connected user recorded, and only then may the users base answer
//     password checks (IGestionUtilisateurConnecte::SetCopieVerifiee).
// Credentials, key texts, challenges and masks never reach a trace.
//
// Main thread only; the handlers may run inside the wait of a synchronous
// send.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/MulticastEvent.h"
#include "link/MkClientServeur.h"

class TMulticastEventsManager;

// Whether the server's version is acceptable.
using TVerifierVersion = TMethode<bool(TObject* ASender, const TypeVersion& AVersion)>;
// A login reply: the connection, the user's kind and idents, the status
// granted and the result.
using TTraitementReponseLogin =
    TMethode<void(TObject* ASender, int32_t AIdentConnexion, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                  uint32_t AIdentEtendu, TypeStatutConnection AStatut, TypeResultatReponseLogin AResultat)>;
using TSurReponseModeExclusif = TMethode<void(TObject* ASender, bool AReponse)>;
using TRequeteProgressionAttenteReponse = TMethode<void(TObject* ASender, IPtr<IProgression>& AProgression)>;
// The login could not be completed safely (the server did not prove it
// knows the password, or its key could not be read): the title and text of
// the deferred report; the link is already closed.
using TSurEchecIdentification = TMethode<void(TObject* ASender, const Chaine& ATitre, const Chaine& ATexte)>;
using TNotifyEvent = TMethode<void(TObject* ASender)>;

// One change order received while buffering, a single change command or a
// batch of them (TNotificationsReseau, kept and replayed whole as one
// entry): a copy of every argument of the order and of its bytes.
class TBufferCommandeModification {
 public:
  TBufferCommandeModification(TObject* ASender, const TSockAddrIn& AAdresseEmetteur,
                              const TypeInfosEchange& AInfosEchange, const Chaine& ANomOrdre,
                              int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                              const uint8_t* AParametre, uint32_t ATaille);

  TObject* FSender;
  TSockAddrIn FAdresseEmetteur;
  TypeInfosEchange FInfosEchange;
  Chaine FNomOrdre;
  int32_t FAutorisationsSpeciales;
  int32_t FIdentifiantInterlocuteur;
  std::vector<uint8_t> FParametre;
};

// The texts of the exclusive-mode lines of the journal and of the trace
// "DebugME".
namespace TextesModeExclusif {
// The process kind's name ("Client", "ServeurHttp"...; "Inconnu" beyond them).
Chaine NomGenreProcess(uint8_t AGenre);
// "VRAI" or "FAUX".
Chaine TexteBooleen(bool AValeur);
// "Changement manuel" (0) or "Changement de connexion".
Chaine NomAction(uint8_t AAction);
}  // namespace TextesModeExclusif

class TMkClient : public TMkClientServeur {
  MK_CLASSE(TMkClient);

 public:
  // The two transports (their handlers wired, the login's codes
  // registered), automatic TCP connection on, ports reset.
  TMkClient();
  ~TMkClient() override;

  // ---- settings and state
  TypeGenreProcess GenreProcessIdentification = GP_Inconnu;
  TypeStatutConnection StatutDemande = DemandeInvite;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentEtendu = 0;
  bool ConnexionTcpAutomatique = true;
  TMulticastEventsManager* GestionnaireEvenements = nullptr;  // not owned
  std::function<bool()> EstSurAutreBase;

  Chaine AdresseIpServeur() const;
  bool ConnecteEnTcp() const;
  int32_t IdentConnexion() const;
  const TypeVersion& VersionServeur() const { return FVersionServeur; }

  // ---- events
  TMulticastEvent<TNotifyEvent> TraiterDebutRequete;
  TMulticastEvent<TNotifyEvent> TraiterFinRequete;
  TSurReponseModeExclusif SurReponseDemandeModeExclusif;
  TSurReponseModeExclusif SurReponseLiberationModeExclusif;
  TRequeteProgressionAttenteReponse OnRequeteProgressionAttenteReponse;
  TSurMauvaisFormatEchangeDonnees SurMauvaisFormatEchangeDonnees;
  TVerifierVersion OnVerifierVersionServeur;
  TSurChangementServeursPresents SurChangementServeursPresents;
  TTraitementReponseLogin SurReponseLogin;
  TRemplirHostClient RemplirHost;
  TSurReceptionHostServeurSimple SurReceptionHostServeur;
  TSurEchecIdentification SurEchecIdentification;

  // ---- operations
  void ReinitialiserPorts() override;
  // Stores the process kind and the credentials, then sends the
  // identification request for that connection.
  void Identifier(int32_t AIdentConnexion, TypeGenreProcess AGenreProcess, const TypeLoginCrypte& ALogin,
                  const TypeMotDePasseCrypte& AMotDePasse, const TypeLoginCrypte& ALoginEtendu,
                  const TypeMotDePasseCrypte& AMotDePasseEtendu);
  // Here only for the own connection; TMkClientDonnees always.
  virtual void StockerIdentification(int32_t AIdentConnexion, TypeGenreProcess AGenreProcess,
                                     const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                     const TypeLoginCrypte& ALoginEtendu,
                                     const TypeMotDePasseCrypte& AMotDePasseEtendu);
  // UDP down (silently), TCP to that server, then TCP only.
  void SeConnecterA(const Chaine& AAdresse, const Chaine& APort, const TypeVersion& AVersion);
  // The complete retrieval of the users base.
  bool RecupererBaseUtilisateurs();
  void EnvoyerLogin(int32_t AIdentConnexion, TypeStatutConnection AStatut);
  // CM fin de login (0 = the own connection).
  virtual void Deloguer(int32_t AIdentConnexion);
  void DemanderModeExclusif(uint8_t AAction);
  void LibererModeExclusif(bool AValider, uint8_t AAction, bool AAttendre);
  bool HorsModeExclusif();
  bool VerrouModeExclusifServeur() const;
  bool BufferisationEnCours() const;
  void DebuterBufferisation();
  void TerminerBufferisation();
  void EnvoyerMessageConnexion(int32_t ADestinataire, TypeGenreMessage AGenre, const Chaine& ATexte,
                               uint32_t APrmCard1);
  void EnvoyerMessageLibre(int32_t ADestinataire, const Chaine& ATexte);
  void EnvoyerMessageUtilisateur(const TypeLoginCrypte& ALogin, const Chaine& ATexte);
  // Stores AVersion; OnVerifierVersionServeur decides when set, otherwise
  // the program's version and AVersion must agree on their first three
  // numbers.
  bool VerifierVersionServeur(const TypeVersion& AVersion);

 protected:
  bool AvecListeAttente() override { return true; }
  bool AvecIndicateurAttente() override;
  IPtr<IProgression> IndicateurAttente() override;
  void SurDesactivationTcpInterne(TObject* ASender) override;
  // Kind 2 published, the users base no longer answers password checks,
  // then the base's step (buffered commands dropped).
  void NotifierDeconnexionServeur(TObject* ASender, int32_t AIdentConnexion, int32_t AIdentConnexionServeur) override;
  // Kind 1 published, then the base's step.
  void NotifierCommunicationPrete(TObject* ASender, int32_t AIdentParent, int32_t AIdentConnexion) override;

  virtual void CreerBufferCommandes() {}
  virtual void ViderBufferCommandes(bool) {}

  // Host records.
  virtual void RemplirHostClient(TObject* ASender, int32_t AIdentConnexion, TypeEnvoiHostClient& AHost);
  virtual bool ReceptionHostServeur(TObject* ASender, int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHost);
  // Login replies.
  virtual bool TraiterReponseIdentification(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                            uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  virtual bool TraiterReponseAuthentification(const TSockAddrIn& AAdresseDistant,
                                              const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                                              const uint8_t* AParametre, uint32_t ATaille);
  virtual bool TraiterReponseLogin(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                   uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterReconnexion(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                          uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  // Exclusive mode.
  bool TraiterReponseDemandeModeExclusif(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                         uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterReponseLiberationModeExclusif(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                            uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterModeExclusifModifie(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                  uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterVerrouModeExclusifModifie(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                        uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  // Orders and replies received.
  void OrdreRecuTcp(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                    const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                    const uint8_t* ADonnees, uint32_t ATaille);
  void OrdreRecuUdp(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                    const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                    const uint8_t* ADonnees, uint32_t ATaille);
  void ReponseRecue(const TypeInfosEchange& AInfosEchange, const TypeReponseOrdreReseau& AReponse,
                    const uint8_t* ADonnees, uint32_t ATaille);

  // The login cannot go on safely: the link is closed and reported.
  void EchouerIdentification(const Chaine& ATexte);
  void PublierEvenement(uint8_t AGenre, int32_t APremier, int32_t ASecond);

  TypeLoginCrypte FLogin{};
  TypeMotDePasseCrypte FMotDePasse{};
  TypeLoginCrypte FLoginEtendu{};
  TypeMotDePasseCrypte FMotDePasseEtendu{};
  TypeVersion FVersionServeur;

 private:
  void DebutRequete(TObject* ASender);
  void FinRequete(TObject* ASender);
  void MarquageEnCours(TObject* ASender);
  void MarquageTermine(TObject* ASender, bool AValeur);
  void ServeursPresentsChanges(TObject* ASender);
  void MauvaisFormat(const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant, const Chaine& ARaison);

  bool FDestruction = false;
};

class TMkClientDonnees : public TMkClient {
  MK_CLASSE(TMkClientDonnees);

 public:
  TMkClientDonnees();
  ~TMkClientDonnees() override;

  void StockerIdentification(int32_t AIdentConnexion, TypeGenreProcess AGenreProcess, const TypeLoginCrypte& ALogin,
                             const TypeMotDePasseCrypte& AMotDePasse, const TypeLoginCrypte& ALoginEtendu,
                             const TypeMotDePasseCrypte& AMotDePasseEtendu) override;
  // Then the TCP channels back to plain.
  void Deloguer(int32_t AIdentConnexion) override;
  size_t NombreCommandesEnAttente() const { return FCommandesEnAttente ? FCommandesEnAttente->size() : 0; }

 protected:
  // While buffering, an order that changes the base (ICommandeModification:
  // a single change command, or a batch of them as the main server notifies
  // them) is kept, whole, for the replay.
  bool PreFiltrerOrdre(TObject* ASender, const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                       const Chaine& ANomClasse, int32_t AAutorisationsSpeciales, int32_t AIdentifiantInterlocuteur,
                       const uint8_t* ADonnees, uint32_t ATaille) override;
  void CreerBufferCommandes() override;
  // Each kept command replayed in arrival order (RejouerCommande), one that
  // raises not stopping the others; the list then goes.
  void ViderBufferCommandes(bool AExecuter) override;
  // The base's treatment of the order, without the pre-filter.
  virtual void RejouerCommande(const TBufferCommandeModification& ACommande);
  bool ReceptionHostServeur(TObject* ASender, int32_t AIdentConnexion, const TypeEnvoiHostServeur& AHost) override;
  void RemplirHostClient(TObject* ASender, int32_t AIdentConnexion, TypeEnvoiHostClient& AHost) override;
  // TCP down first (forced, no cause sent), then the base's event.
  void NotifierDeconnexionApplicatif(TObject* ASender, int32_t AIdentConnexion, TypeModeDeconnexionApplicatif ACause,
                                     TDateTime ADate) override;

 private:
  std::unique_ptr<std::vector<TBufferCommandeModification>> FCommandesEnAttente;
};
