#pragma once
// A browser over a session table, in process, as the web client makes its
// calls: the frames, order numbers and ciphers of the wire around the real
// user side of the sessions. It logs in with the challenge, calls functions
// and enciphers row idents for its session as the pages write them (the
// references a browser sends back, such as those of the graph images).
// Main thread only.
#include <cstdint>

#include "http/BlackListServeurHttp.h"
#include "platform/Texte.h"
#include "web/TypeGenreEspace.h"
#include "web/TypeHttpErreurRequete.h"

class Objet_AnalyseRequeteXML;

struct TNavigateurSessionsEssai {
  // The answer's body in clear; empty for an error answer (Erreur set).
  Chaine Appeler(const Chaine& AFonction, const Chaine& AXml);
  // A call as the space server takes it: the secured path of the POST is
  // checked by the table first; a path it reroutes to "/ErreurSurPost" is
  // answered there with error 11 and never reaches the session.
  Chaine Poster(const Chaine& AFonction, const Chaine& AXml);
  // The three calls of a login; the answer of the authentication. The
  // session key is set when it succeeded.
  Chaine Connecter(TypeGenreEspace AEspace, ChaineVue ALogin, ChaineVue AMotDePasse);
  bool Connecte() const { return Cle.size() == 16; }
  // The reference the session's pages write for that ident (the ident
  // itself while the option ChiffrementNumeroRessource is off).
  Chaine Reference(uint32_t AIdent) const;

  Objet_AnalyseRequeteXML& Table;
  uint32_t Session = 0;
  uint32_t Ordre = 0;
  Chaine Cle;
  TypeHttpErreurRequete Erreur = HttpErreurRequete_Aucune;
};

// The blacklist a browser of the tests meets: its product lists hold nobody,
// privileged or refused.
class TBlackListNavigateurEssai : public TBlackListServeurHttp {
 public:
  Chaine ComposerEntetePage() override { return u"<HTML><HEAD>"; }
  Chaine ComposerInformations(int32_t, int32_t) override { return Chaine(); }
  bool EstUneAdressePrivilegiee(const TypeClientBlackList&) override { return false; }
  bool EstUnAccesParProxy(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseXForwardedFor(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseInterdite(const TypeClientBlackList&) override { return false; }
  Chaine ComposerPageConnexionEnCours(bool, const Chaine& AConnexionEnCours) override { return AConnexionEnCours; }
};
