#pragma once
// TGestionnaireCAS: the answers to the CAS connector of a regional digital
// workspace (the peer "VIRAMELcas"), which talks to the program server to
// server on the space server's routes "appelInitCAS" and "appelProxyCAS"
// (form field "ParametresProxyCAS"), from the authorised proxy-CAS addresses
// only and while CAS is active:
//  - initialisation: the peer's name and version, and a check text
//    enciphered with the shared password (ReglagesCAS.h), proving that both
//    sides hold the same password;
//  - identity federation: the users of the base that the identity of a CAS
//    ticket stands for, in each space asked for; a user found alone gets the
//    ticket's CAS login recorded through the main server;
//  - token request: a connection token (VlmHttpEnt.h) for a user.
// Messages are XML texts of category nodes and typed values; the proxy
// exchanges are enciphered with the shared password (TCryptageInternet)
// unless the ENT settings turn the cipher off. Every failure is an answer
// with its code, never an exception:
//   <Racine><CodeErreur G="12"/></Racine>
// Codes and texts: MessageDeCode.
//
// Two journals, created with the manager and on exactly when CAS and its
// journals are (TParametresENT keeps them in step): the HTML event journal
// "EvenementCAS" (a line of script per exchange, the page's AjouterEvenement)
// and the XML federation trace "FederationIdentite_CAS" (root
// "Trace_FI_CAS"), which keeps the failed federations.
//
// Registered program-wide under IGestionnaireCAS; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"

class IAdministrationJournal;
class TCustomJournal;
class TJournalHttpHtml;
class TJournalHttpXml;
class TMkConnexionHttp;

class IGestionnaireCAS : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3F6C1B2E-8D47-4A95-B0E3-5C29A7D41F86}"_guid;

  // The federation and token requests; AXForwardedFor is the request's
  // X-Forwarded-For header, written to the event journal.
  virtual void TraiterRequeteProxy(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse,
                                   const Chaine& AXForwardedFor) = 0;
  virtual void TraiterInitialisation(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse) = 0;
  // AActif and the blacklist lists the connection's address among the
  // authorised proxy-CAS addresses.
  virtual bool AdresseProxyAutorisee(TMkConnexionHttp& AConnexion, bool AActif) = 0;
  // The code-1, code-7 and code-12 answers.
  virtual void ReponseAdresseNonAutorisee(const Chaine& AAdresseClient, Chaine& AReponse) = 0;
  virtual void ReponseServiceInactif(const Chaine& AAdresseClient, Chaine& AReponse) = 0;
  virtual void ReponseEchecChiffrement(const Chaine& AAdresseClient, const Chaine& AXForwardedFor,
                                       Chaine& AReponse) = 0;
  virtual IPtr<IAdministrationJournal> JournalEvenements() = 0;
  virtual IPtr<IAdministrationJournal> JournalFederation() = 0;

 protected:
  ~IGestionnaireCAS() = default;
};

// The registered manager; nil when none.
IPtr<IGestionnaireCAS> GestionnaireCAS();

class TGestionnaireCAS : public TObjetInterfacable, public IGestionnaireCAS {
  MK_CLASSE(TGestionnaireCAS);

 public:
  // Codes of the answers.
  enum : uint32_t {
    cCodeOK = 0,
    cCodeAdresseNonAutorisee = 1,
    cCodeAucunUtilisateur = 2,
    cCodePlusieursUtilisateurs = 3,
    cCodeNomObligatoire = 4,
    cCodePrenomObligatoire = 5,
    cCodeEspaceNonDefini = 6,
    cCodeServiceInactif = 7,
    cCodeEspaceNonPublie = 8,
    cCodeDateNaissanceObligatoire = 9,
    cCodeVersion = 10,
    cCodeValidationTicket = 11,
    cCodeEchecChiffrement = 12,
    cCodeAucunEtablissement = 13,
    cCodeInconnu = 14,
    cCodeJetonNonCree = 15,
  };

  // Journals under ARepertoire ("Journaux/SSO/Evenements/.log" and
  // "Journaux/SSO/.xml"), on as the ENT settings say now. Free when
  // unreferenced.
  explicit TGestionnaireCAS(const Chaine& ARepertoire);
  ~TGestionnaireCAS() override;

  void TraiterRequeteProxy(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse,
                           const Chaine& AXForwardedFor) override;
  void TraiterInitialisation(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse) override;
  bool AdresseProxyAutorisee(TMkConnexionHttp& AConnexion, bool AActif) override;
  void ReponseAdresseNonAutorisee(const Chaine& AAdresseClient, Chaine& AReponse) override;
  void ReponseServiceInactif(const Chaine& AAdresseClient, Chaine& AReponse) override;
  void ReponseEchecChiffrement(const Chaine& AAdresseClient, const Chaine& AXForwardedFor, Chaine& AReponse) override;
  IPtr<IAdministrationJournal> JournalEvenements() override;
  IPtr<IAdministrationJournal> JournalFederation() override;

  // The text of a code; "Erreur indefini." for 14 and any unknown code.
  static Chaine MessageDeCode(uint32_t ACode);
  // The program's version as the answers carry it ("21.0.0.15").
  static Chaine TexteVersion();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The two exchanges; TraiterInitialisation and TraiterRequeteProxy turn
  // what they raise into the code-14 answer.
  void Initialiser(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse);
  void Relayer(const Chaine& ARequete, const Chaine& AAdresseClient, Chaine& AReponse, const Chaine& AXForwardedFor);
  Chaine TraiterFederation(const Chaine& ARequete);
  Chaine TraiterDemandeJeton(const Chaine& ARequete, const Chaine& AAdresseClient, const Chaine& AXForwardedFor);
  // A line of the event journal, when it is on and CAS is active.
  void JournaliserEvenement(const Chaine& AGenre, const Chaine& AAdresseClient, const Chaine& ADetailA,
                            const Chaine& ADetailB);

  std::unique_ptr<TJournalHttpHtml> FJournalEvenements;
  // What the last federation found, for the event journal: its final
  // message and its bindings of CAS logins.
  Chaine FDernierMessage;
  std::vector<Chaine> FLiaisons;
  std::unique_ptr<TJournalHttpXml> FJournalFederation;
};
