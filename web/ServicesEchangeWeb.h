#pragma once
// What the handlers of the web exchange ask of the application that holds
// them: its session table, its blacklist, and the answers of parts that the
// application wires at start (the base's exclusive use, the common page, the
// key of the CAS proxies, the state of the web files, the CAS client's
// redirection). Empty members mean "not there": no exclusive use,
// no CAS cipher; a common page asked for without its holder raises.
// Main thread only.
#include <cstdint>
#include <functional>

#include "platform/Texte.h"

class Objet_AnalyseRequeteXML;
class TBlackListServeurHttp;
class TMkConnexionHttp;
class TReponseHttp;

struct TServicesEchangeWeb {
  Objet_AnalyseRequeteXML* AnalyseRequeteXML = nullptr;
  TBlackListServeurHttp* BlackList = nullptr;
  // Web requests are refused while the base is in exclusive use (the
  // application's exclusive-mode query of kind 2, or the link client's own
  // lock).
  std::function<bool()> ModeExclusifWeb;
  // The application's input lock (its SetSaisieBloquee); empty: never set.
  std::function<bool()> SaisieBloquee;
  // The common page's answer to a parameter.
  std::function<Chaine(const Chaine& AParametre)> RenvoyerPageCommune;
  // True, with the CAS password in clear, when the ENT settings do not
  // disable the cipher of the CAS proxies' exchanges.
  std::function<bool(Chaine& AMotDePasse)> CleChiffrementCAS;
  // The application's state of the declared web files: 1 while they are
  // being changed, when the space pages refuse.
  std::function<int32_t()> EtatFichiersDeclares;
  // The CAS client of the running publication, when there is one: sends the
  // browser to the CAS server when it must sign on there; true when it did
  // (the response then holds the redirection).
  std::function<bool(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse, const Chaine& ATitre)>
      RedirigerVersServeurCas;
};

// The program's one instance.
TServicesEchangeWeb& ServicesEchangeWeb();
