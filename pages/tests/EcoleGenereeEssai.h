#pragma once
// The generated school of the page tests, served as the web server serves
// its published base, and users of its login fixture logged in as a
// browser logs in: the part of PagesEssai.h that needs no test framework,
// so that the spaces' fuzz target (tools/fuzz) drives the same sessions
// over the same school.
//
// The base is the generated school (small size, seed 1, with its login
// fixture and its fixture week) read back once per process as the web
// server reads the published base, standing as the published base (number
// 0) with its request registry. It stands in the process's list of open
// bases, loaded, during each call as the program's published base does.
//
// Every call runs with the clock fixed (by default on Wednesday 12 November
// 2025, 14:30, in the fixture week: see tools/GenerateurBaseScolaire/
// README.md), the web server's default options with row numbers written in
// clear (no row tokens), the product layer's state fresh; the current base,
// the clock and the options are given back afterwards.
//
// With MK_ECRIRE_GRAINES_ESPACES naming a file, each request a logged-in
// session sends is added to it as one line, for the seeds of the spaces'
// fuzz target (EnregistrerRequeteEspace).
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/TypeGenreEspace.h"
#include "web/TypeHttpErreurRequete.h"

class Objet_SessionutilisateurXML;
class TBaseXiVlm;
class TGestionnaireRequetesHttp;

namespace PagesEssai {

// The fixture week (week 11 of the school year): Monday 10 November 2025 to
// Sunday 16 November; Tuesday 11 is a public holiday.
constexpr uint32_t kSemaineEssai = 11;
TDateTime LundiSemaineEssai();
// Wednesday 12 November 2025, 14:30 (during the support lesson, after the
// French lesson of 13:00): the clock of the calls by default.
TDateTime InstantEssai();

// The base (made and read on the first call) and its registry. The base is
// current only during the calls of a session, or within a TBaseEssaiCourante.
TBaseXiVlm& Base();
TGestionnaireRequetesHttp& Registre();

// The base as the published base, the clock at AInstant, the options of the
// calls and a fresh product state, for the object's life (for tests that
// call a builder directly).
class TBaseEssaiCourante {
 public:
  explicit TBaseEssaiCourante(TDateTime AInstant = InstantEssai());
  ~TBaseEssaiCourante();
  TBaseEssaiCourante(const TBaseEssaiCourante&) = delete;
  TBaseEssaiCourante& operator=(const TBaseEssaiCourante&) = delete;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// Row numbers of the fixture's rows, by name: a class ("6A"), a group's
// name, a pupil or teacher by surname and first name. 0 when none.
uint32_t NumeroClasse(ChaineVue ANom);
uint32_t NumeroGroupe(ChaineVue ANom);
uint32_t NumeroEleve(ChaineVue ANom, ChaineVue APrenom);
uint32_t NumeroProfesseur(ChaineVue ANom, ChaineVue APrenom);
// The ident (as written in N) of a row of a table by its number.
uint32_t IdentClasse(uint32_t ANumero);
uint32_t IdentEleve(uint32_t ANumero);
uint32_t IdentProfesseur(uint32_t ANumero);

// The element children of a node, in document order.
std::vector<IXMLNode> EnfantsElements(const IXMLNode& ANoeud);

// One answer of a session.
struct TReponse {
  // The answer's text as the session wrote it ("Chrono" left in).
  Chaine Texte;
  // The answer parsed, "Chrono" taken out; nil when the text was empty.
  IXMLDocument Document;
  TypeHttpErreurRequete Erreur = HttpErreurRequete_Aucune;
  // What was asked, by whom, when: written beside a golden file for the
  // check against the running program (app/tests/).
  Chaine Fonction;
  Chaine Requete;
  std::string Cas;
  TypeGenreEspace Espace{};
  TDateTime Instant = 0;
  // The session's answer to the authentication (its rows in clear).
  Chaine Connexion;

  IXMLNode Racine() const;
  // The texts (or, with AAttribut, that attribute) of the nodes of a path
  // from the root, in document order.
  std::vector<std::string> Valeurs(const char16_t* AChemin, const char16_t* AAttribut = u"") const;
  // The error code set, or an answer without a single node: what a request
  // the request check refuses gets.
  bool Refusee() const;
};

// A user of the login fixture (tools/GenerateurBaseScolaire/comptes-essai.tsv,
// by its "cas": "enseignant", "eleve", "parent", "personnel", ...) logged in
// to a space.
class TSessionEssai {
 public:
  TSessionEssai(const char* ACas, TypeGenreEspace AEspace);
  ~TSessionEssai();
  TSessionEssai(const TSessionEssai&) = delete;
  TSessionEssai& operator=(const TSessionEssai&) = delete;

  bool Connectee() const { return FConnectee; }
  // Still as the login left it: authenticated, not ended, no file being
  // sent (which holds every other request back).
  bool CommeConnectee() const;
  // The answer of the authentication.
  const TReponse& Authentification() const { return FAuthentification; }
  // The row number of the logged-in user in the table of his space's users.
  uint32_t Utilisateur() const;
  TypeGenreEspace Espace() const { return FEspace; }

  // Calls AFonction with the whole request XML (its root named after the
  // function). The clock stands at Instant during the call.
  TReponse Appeler(const Chaine& AFonction, const Chaine& AXml);
  // The same with the request made of the signature (tab AOnglet) and
  // AContenu: <F><_Signature_><Onglet G="t"/></_Signature_>AContenu</F>.
  TReponse Page(const Chaine& AFonction, uint32_t AOnglet, const Chaine& AContenu = Chaine());
  // Calls AFonction with AXml as Appeler does, and gives the answer's text
  // as the session wrote it, unread, with its error code in AErreur.
  Chaine Envoyer(const Chaine& AFonction, const Chaine& AXml, TypeHttpErreurRequete& AErreur);

  TDateTime Instant = InstantEssai();

 private:
  TReponse Executer(const Chaine& AFonction, const Chaine& AXml);

  std::unique_ptr<Objet_SessionutilisateurXML> FSession;
  std::string FCas;
  TypeGenreEspace FEspace;
  bool FConnectee = false;
  TReponse FAuthentification;
};

// With MK_ECRIRE_GRAINES_ESPACES naming a file, adds to it the request of
// a logged-in user of the login fixture: one line of four fields separated
// by tabulations (the account's "cas", the space's number, the function,
// the request with its line breaks and tabulations made blanks), written
// whole at once so that test processes running side by side can share the
// file. Nothing otherwise.
void EnregistrerRequeteEspace(const std::string& ACas, TypeGenreEspace AEspace, const Chaine& AFonction,
                              const Chaine& AXml);

}  // namespace PagesEssai
