#pragma once
// What the page tests share: the generated school base (small size, seed 1,
// with its login fixture and its fixture week) read back once per test
// process as the web server reads the published base, standing as the
// published base (number 0) with its request registry; users of the login
// fixture logged in through the user side of a session as a browser does;
// answers compared with golden files.
//
// The base stands in the process's list of open bases, loaded, during each
// call as the program's published base does.
//
// Every call runs with the clock fixed (by default on Wednesday 12 November
// 2025, 14:30, in the fixture week: see tools/GenerateurBaseScolaire/
// README.md), the web server's default options with row numbers written in
// clear (no row tokens), the product layer's state fresh; the current base,
// the clock and the options are given back afterwards.
//
// Golden files: pages/tests/donnees/<name>.xml, compared as parsed XML
// (element names, attributes as sets, texts trimmed, children in order; the
// answer's "Chrono" left out). With MK_REECRIRE_ATTENDUS=1 in the
// environment a comparison writes the answer into its golden file instead
// (and succeeds): read each file so written against what the page must
// answer before committing it.
//
// For example:
//   PagesEssai::TSessionEssai professeur("enseignant", Espace_Professeur);
//   ASSERT_TRUE(professeur.Connectee());
//   const PagesEssai::TReponse reponse = professeur.Page(
//       u"PageEmploiDuTemps", Onglet_EmploiDuTemps, u"<NumeroSemaine T=\"1\">11</NumeroSemaine>");
//   EXPECT_TRUE(PagesEssai::ConformeAuFichier(reponse, "PageEmploiDuTemps_Enseignant"));
//
// Main thread only.
#include <gtest/gtest.h>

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

  TDateTime Instant = InstantEssai();

 private:
  TReponse Executer(const Chaine& AFonction, const Chaine& AXml);

  std::unique_ptr<Objet_SessionutilisateurXML> FSession;
  std::string FCas;
  TypeGenreEspace FEspace;
  bool FConnectee = false;
  TReponse FAuthentification;
};

// The answer compared with pages/tests/donnees/<ANom>.xml as described
// above; the failure message lists the differences by path. With
// MK_REECRIRE_ATTENDUS=1 the file is written from the answer instead. With
// it, or with MK_ECRIRE_REQUETES=1, the request that gave the answer is
// written as <ANom>.requete.xml beside it: the account, the space, the
// function, the clock, the authentication's answer and the request, for the
// check of the same answers against the running program.
::testing::AssertionResult ConformeAuFichier(const TReponse& AReponse, const std::string& ANom);
// The same between two parsed documents (empty when they match): one line
// per difference, at most 40.
std::string DifferencesXml(const IXMLNode& AAttendu, const IXMLNode& AObtenu);
// The indented text a golden file holds for a node.
std::string XmlIndente(const IXMLNode& ARacine);

}  // namespace PagesEssai
