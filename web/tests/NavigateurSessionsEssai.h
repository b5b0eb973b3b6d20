#pragma once
// A browser over a session table, in process, as the web client makes its
// calls: the frames, order numbers and ciphers of the wire around the real
// user side of the sessions. It logs in with the challenge, calls functions
// and enciphers row idents for its session as the pages write them (the
// references a browser sends back, such as those of the graph images).
// Main thread only.
#include <cstdint>
#include <functional>

#include "http/BlackListServeurHttp.h"
#include "platform/Texte.h"
#include "web/TypeGenreEspace.h"
#include "web/TypeHttpErreurRequete.h"

class Objet_AnalyseRequeteXML;

struct TNavigateurSessionsEssai {
  // How a call reaches the session table (the function, the enciphered
  // order number and parameter, the input identifier): the table's Execute
  // in process unless a test sets another road (over HTTP, say), which
  // answers the answer as it came.
  using TypeTransport = std::function<Chaine(const Chaine& AFonction, const Chaine& AOrdre, const Chaine& AParametre,
                                             const Chaine& AIDSaisie)>;

  // The answer's body in clear; empty for an error answer (Erreur set).
  Chaine Appeler(const Chaine& AFonction, const Chaine& AXml, const Chaine& AIDSaisie = Chaine());
  // The body in clear of a framed answer, whose session and next order
  // number are kept; empty for an error answer, whose code Erreur takes
  // when no transport set it.
  Chaine LireReponse(const Chaine& AReponse);
  // The order number of the next call, enciphered as the browser sends it.
  Chaine OrdreSuivant() const;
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
  TypeTransport Transport = nullptr;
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
