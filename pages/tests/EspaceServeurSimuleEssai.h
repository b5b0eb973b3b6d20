#pragma once
// The fixture of the spaces' tests on the real path: the simulated main
// server serves a generated base with the program's local services
// (--services-base), the client's copy of that base stands as the published
// base with the main server's proxies (the published base's list, as the
// web server's base instanciator gives it) and its request registry, and a
// user of the login fixture logs in through the user side of a session as a
// browser does. Calls through the proxies run on the server, whose changes
// come back before each reply; the pages then read them in the copy.
//
// Each call of the session runs with the clock in the fixture week
// (PagesEssai::InstantEssai), the web server's default options with row
// numbers written in clear and the product state of the base loaded then;
// all are given back afterwards. Main thread only.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "domain/tests/CopiesServeurSimule.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/TypeGenreEspace.h"

class Objet_SessionutilisateurXML;
class TBaseXiVlm;
class TGestionnaireRequetesHttp;
class TListeProxiesServicesInvocables;

class EspaceServeurSimuleEssai : public ::testing::Test {
 protected:
  EspaceServeurSimuleEssai();
  ~EspaceServeurSimuleEssai() override;

  void SetUp() override;
  void TearDown() override;

  // AAction with the clock, the options and the product state of the calls.
  void AppelerSurLaBase(const std::function<void()>& AAction);

  // One call of the session: the answer parsed ("Chrono" left in), nil when
  // empty.
  IXMLDocument Executer(const Chaine& AFonction, const Chaine& AXml);
  // The same with the request made of the signature (tab AOnglet) and
  // AContenu: <F><_Signature_><Onglet G="t"/></_Signature_>AContenu</F>.
  IXMLDocument Page(const Chaine& AFonction, uint32_t AOnglet, const Chaine& AContenu = Chaine());

  // The user of the login fixture of that login (ESSAI.PROF, ESSAI.ELEVE,
  // ...) logged in to the space as a browser does: the space's parameters,
  // the identification with his login, then the challenge deciphered with
  // his password lower-cased (its odd positions before "__") and sent back
  // enciphered. The authentication's answer; nil for a login the fixture
  // does not have.
  IXMLDocument Connecter(ChaineVue ALogin, TypeGenreEspace AEspace);
  bool Authentifie() const;

  CopiesServeurSimule::TCopiesServeurSimule FCopies;
  TBaseXiVlm* FBase = nullptr;
  TListeProxiesServicesInvocables* FListe = nullptr;
  std::unique_ptr<TGestionnaireRequetesHttp> FRegistre;
  std::unique_ptr<Objet_SessionutilisateurXML> FSession;
  // Who the session logged in (the login fixture's "cas") and where.
  std::string FCas;
  TypeGenreEspace FEspace{};
};
