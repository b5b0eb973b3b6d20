#pragma once
// What the handlers of the web exchange ask of the application that holds
// them: its session table, its blacklist, and the answers of parts that the
// application wires at start (the base's exclusive use, the common page, the
// key of the CAS proxies). Empty members mean "not there": no exclusive use,
// no CAS cipher; a common page asked for without its holder raises.
// Main thread only.
#include <functional>

#include "platform/Texte.h"

class Objet_AnalyseRequeteXML;
class TBlackListServeurHttp;

struct TServicesEchangeWeb {
  Objet_AnalyseRequeteXML* AnalyseRequeteXML = nullptr;
  TBlackListServeurHttp* BlackList = nullptr;
  // Web requests are refused while the base is in exclusive use (the
  // application's exclusive-mode query of kind 2, or the link client's own
  // lock).
  std::function<bool()> ModeExclusifWeb;
  // The common page's answer to a parameter.
  std::function<Chaine(const Chaine& AParametre)> RenvoyerPageCommune;
  // True, with the CAS password in clear, when the ENT settings do not
  // disable the cipher of the CAS proxies' exchanges.
  std::function<bool(Chaine& AMotDePasse)> CleChiffrementCAS;
};

// The program's one instance.
TServicesEchangeWeb& ServicesEchangeWeb();
