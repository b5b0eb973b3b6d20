#pragma once
// TClientCas: the sign-on through a CAS server. A space page is answered
// with a frameset whose hidden frame sends the browser to the CAS login; the
// CAS server sends that frame back to the callback listener with a ticket;
// the ticket is validated over SAML 1.1 and the answer's identity and
// attributes are read; a subclass maps them to a user of the base and builds
// the page that moves the browser into its space. This unit holds the
// generic client (ticket extraction, validation request, answer checks,
// attribute reading, the pages of the flow); its listeners are in
// ServeurHttpClientCas.h.
//
// The validation never blocks the main loop and never runs the loop from
// inside a handler: the request travels on a worker thread of the HTTP
// client and its end is handed back to the main loop, where the exchange of
// the listener that was left waiting is answered. Validations may overlap;
// each is refused when its ticket was already validated by this client.
//
// The validation request trusts only verified HTTPS servers; a CAS server
// reached in clear ("http://") needs the setting that allows it. The client
// owns its category dictionary and its validations in flight; the journal
// ("ClientCas") is not owned and may be absent. Main thread only.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ParamAuthCas.h"

class TBaseXi;
class TCustomJournal;
class TMkConnexionHttp;
class TReponseHttp;
class TValidationTicketCas;

// What the search of a user by identity reads of a validated answer: the
// CAS identity and the attributes of the identity mode.
struct TypeIdentiteCas {
  Chaine Identifiant;
  Chaine Nom;
  Chaine Prenom;
  // 0 when the answer has no date of birth.
  TDateTime DateNaissance = 0;
  // Empty when the answer has none.
  Chaine CodePostal;
  TypeProfilsUtilisateurCas Profils;
};

// Called on the main thread, from the main loop, once a validation is over:
// the answer loaded and its format checked, or the failure (AErreur not
// null, AReponse nil).
using TSuiteValidationCas = std::function<void(const TDocumentXml& AReponse, std::exception_ptr AErreur)>;

class TClientCas;

// How the publication makes the product's client when it starts with CAS on:
// the parameters, the "ClientCas" journal (may be null) and the published
// base (may be null).
using TFabriqueClientCas =
    std::function<std::unique_ptr<TClientCas>(const TypeParamAuthCas&, TCustomJournal*, TBaseXi*)>;

class TClientCas : public TObject {
  MK_CLASSE(TClientCas);

 public:
  // The product registers its client once at start; without one a
  // publication with CAS on fails and says so.
  static void DefinirFabrique(TFabriqueClientCas AFabrique);
  static const TFabriqueClientCas& Fabrique();

  // Checks that the XML library can load and query a SAML answer, then that
  // UrlServeurCas ("L'URL du serveur CAS n'est pas renseignée.") and
  // UrlClientCas ("L'URL publique définie dans la configuration "Avec CAS"
  // n'est pas valide.") are there; copies the parameters and builds the
  // category dictionary.
  TClientCas(const TypeParamAuthCas& AParamAuthCas, TCustomJournal* AJournal);
  // Stops the validations in flight: their continuations never run.
  ~TClientCas() override;
  TClientCas(const TClientCas&) = delete;
  TClientCas& operator=(const TClientCas&) = delete;

  // ---- The two operations a product's client gives.
  // From the validated answer and the service path, the page to send back.
  virtual Chaine IdentifierUtilisateur(const TDocumentXml& AReponse, const Chaine& ACheminService) = 0;
  // The establishment's UAI number.
  virtual Chaine NumeroEtablissement() = 0;
  // The published base changed (nil: none): a client that reads the base
  // must read this one from now on. Nothing here.
  virtual void SetBaseXi(TBaseXi* /*ABaseXi*/) {}

  // ---- The flow.
  // The ticket that follows "?ticket=" (else "&ticket="), the URL cut just
  // before that marker; empty, the URL unchanged, when there is none.
  static Chaine ExtraireTicketCas(Chaine& AUrl);
  // Starts the validation of ATicket for the service path: ASuite is called
  // later from the main loop, never from inside this call. Raises at once
  // what is known before sending (a ticket already validated, no UAI number
  // when one is needed, a URL that is not HTTPS without the setting, a
  // request that cannot start). A validation still in flight when the
  // client is destroyed is stopped, its suite never called.
  void ValiderTicketCas(const Chaine& ATicket, const Chaine& ACheminService, TSuiteValidationCas ASuite);
  // Checks the answer's status and its assertion's conditions, then
  // IdentifierUtilisateur; on failure journals "Échec de l'authentification
  // avec CAS : " and the whole answer, and raises on.
  Chaine VerifierSuccesEtIdentifierUtilisateur(const TDocumentXml& AReponse, const Chaine& ACheminService);
  // For a space page: True when the request has been answered here (the
  // frameset, or the page saying that the callback listener stopped).
  bool RedirigerVersServeurCasSiNecessaire(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                           const Chaine& ATitre);

  // ---- The answer.
  // The validation request's body (SOAP 1.1, CR LF line ends) for a ticket,
  // a request ID and an issue instant.
  static std::string CorpsRequeteValidation(const Chaine& ATicket, const Chaine& AIdRequete,
                                            const Chaine& AInstant);
  // Loads an answer and checks its SAML format ("La réponse n'est dans un
  // format SAML reconnu"); the prefixes "saml" and "samlp" then select the
  // namespaces of the answer's version.
  static TDocumentXml ChargerReponseSaml(std::string_view AOctets);
  // The conditions of an answer, each checked when the answer has it: the
  // Response's InResponseTo is the request ID sent, its Recipient the service
  // URL (UrlClientCas + service path), each audience restriction names that
  // service, and no NotOnOrAfter has passed at AMaintenant (local time).
  static void VerifierConditionsSaml(const TDocumentXml& AReponse, const Chaine& AIdRequete, const Chaine& AService,
                                     TDateTime AMaintenant);

  // ---- Attributes.
  // The first value of the attribute's configured name; empty when absent,
  // or the missing-attribute error when ARequis.
  Chaine LireAttribut(const TDocumentXml& AReponse, TypeAttributUtilisateurCas AAttribut, bool ARequis);
  Chaine IdentifiantCas(const TDocumentXml& AReponse);
  TypeProfilsUtilisateurCas ProfilsDesCategories(const TDocumentXml& AReponse);
  Chaine AttributNom(const TDocumentXml& AReponse);
  Chaine AttributPrenom(const TDocumentXml& AReponse);
  Chaine AttributCodePostal(const TDocumentXml& AReponse);
  // 0 when absent; "Erreur du format de la date de naissance" when unreadable.
  TDateTime AttributDateNaissance(const TDocumentXml& AReponse);
  Chaine AttributIdProduit(const TDocumentXml& AReponse);
  // The identity, name, first name, date of birth, postal code and
  // profiles, each read as above.
  TypeIdentiteCas LireIdentite(const TDocumentXml& AReponse);
  // The attribute names of the answer, in document order.
  static std::vector<Chaine> NomsAttributs(const TDocumentXml& AReponse);

  // ---- Pages: each a complete XHTML text.
  Chaine PageFrameset(const Chaine& ACheminService, const Chaine& ATitre);
  Chaine PageAuthentificationReussie(const Chaine& AJeton, const Chaine& ANomEspace, bool AMobile);
  Chaine PageDoubleAuthentification(const Chaine& ACheminPage, const Chaine& AIdentiteCas);
  Chaine PageDebogage(const Chaine& ATicket, const TDocumentXml& AReponse);
  Chaine PageErreur(const Chaine& AMessage);
  Chaine PageAccueil(const Chaine& ACheminService);
  Chaine PageEcho(const Chaine& AChemin);

  // "[", the class name, "] " and the text into the journal; keeps the text.
  void SetErreurServeur(const Chaine& ATexte);
  const Chaine& ErreurServeur() const { return FErreurServeur; }
  const TypeParamAuthCas& ParamAuthCas() const { return FParamAuthCas; }
  TCustomJournal* Journal() const { return FJournal; }
  // ATexte into the journal when there is one.
  void Journaliser(const Chaine& ATexte);

 private:
  friend class TValidationTicketCas;
  void ValidationTerminee(TValidationTicketCas* AValidation);
  [[noreturn]] void ErreurAttributManquant(const TDocumentXml& AReponse, const Chaine& ANomAttribut);
  // An https URL, or an http one when the setting allows it.
  static void VerifierSchemaServeur(const Chaine& AUrl);

  TypeParamAuthCas FParamAuthCas;
  std::map<Chaine, TypeProfilsUtilisateurCas> FProfilsParCategorie;
  Chaine FErreurServeur;
  TCustomJournal* FJournal;
  // The tickets already sent for validation, with when: a ticket is single
  // use.
  std::map<Chaine, std::chrono::steady_clock::time_point> FTicketsValides;
  std::vector<std::shared_ptr<TValidationTicketCas>> FValidations;
};
