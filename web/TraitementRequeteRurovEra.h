#pragma once
// TTraitementRequeteRurovEra: the base of the handlers that answer the
// browser client of the spaces. It refuses blacklisted addresses and public
// proxies (a page of text for a GET, the session-error answer for a POST of
// the dialogue), sends the browser to the CAS server when the CAS client of
// the publication asks it, tells whether publication runs and composes the
// entry page of a space, the page that loads the web client.
//
// TTraitementRequeteErreurSurPost answers a form posted to a secured path
// that no longer holds (expired page): the session-error answer of an
// expired page, enciphered for a CAS proxy.
//
// Main thread only.
#include <cstdint>

#include "http/BlackListServeurHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "web/SessionXML.h"

class TTraitementRequeteRurovEra : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteRurovEra);

 public:
  // False, with the refusal written in the response, when the blacklist
  // refuses the client.
  virtual bool VerifierBlacklist(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  // True unless the request carries no "jeton" and the CAS client of the
  // publication redirected the browser to the CAS server.
  virtual bool RedirigerVersCas(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  // The publication manager says publication runs (false without one).
  static bool PublicationActive();
  // The entry page of the space: its head (title, metas, the space's style
  // sheets and scripts, the translation script) and a body whose load calls
  // the web client's Start. While the server's declared files hold no
  // script for the space (its browser application is not installed), the
  // page that says so instead (PageApplicationAbsente.h). ANumeroJeton is the number of an ENT connection
  // token (0: none). Values of the request are never written unchecked:
  // "doubleauth" passes only as letters and digits, and a token's secret is
  // never written (it reaches the browser only from the party that asked for
  // the token).
  Chaine ComposerPageEspace(TMkConnexionHttp& AConnexion, bool AAvecEnt, uint32_t ANumeroJeton,
                            TypeGenreEspace AGenreEspace, bool AAvecCas);
  // True, with the CAS password in clear, when the request says it is
  // relayed (AAvecCAS), comes from an authorised CAS proxy and the ENT
  // settings do not disable the cipher of the proxies' exchanges.
  static bool ChiffrementCAS(TMkConnexionHttp& AConnexion, bool AAvecCAS, Chaine& AMotDePasse);
  // A form field of the request; empty when absent.
  static Chaine Champ(TMkConnexionHttp& AConnexion, const Chaine& ANom);
  // The secured path's token names ASession, the session the form names.
  // The space server checked the token's order number against the session
  // it names (a token of session 0 against none): a form naming another
  // session would skip that check.
  static bool JetonDeLaSession(const TMkConnexionHttp& AConnexion, uint32_t ASession);
  // A form whose token names another session: only a client that forges
  // its path sends it. Refused like a path whose token does not hold (the
  // expired-page error), and scored; answers that error.
  static TypeHttpErreurRequete RefuserJetonEtranger(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse);
};

// The connection as a session slot sees it, scored by the blacklist (none:
// nothing is scored).
class TClientConnexionHttp : public IClientSessionXML {
 public:
  TClientConnexionHttp(TMkConnexionHttp& AConnexion, TBlackListServeurHttp* ABlackList);
  // The client of a request read earlier, its connection perhaps gone.
  TClientConnexionHttp(const TypeClientBlackList& AClient, TBlackListServeurHttp* ABlackList);
  Chaine AdresseIP() override;
  void SignalerEvenement(typeEvenementAccesSurSite AEvenement) override;
  bool AutoriserIdentification(const Chaine& ALogin) override;
  void SignalerAuthentificationAcceptee(const Chaine& ALogin) override;
  void SignalerAuthentificationRefusee(const Chaine& ALogin) override;

 private:
  TypeClientBlackList FClient;
  TBlackListServeurHttp* FBlackList;
};

class TTraitementRequeteErreurSurPost : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteErreurSurPost);

 public:
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
