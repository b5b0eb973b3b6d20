#pragma once
// TTraitementRequeteWsdl: answers a service description (WSDL) read from a
// data resource of the program, with every "{RequestHost}" replaced by the
// host and port the client used, so that the addresses it gives lead back
// to this server through whatever name the client reached it by. Main
// thread only.
#include <cstdint>

#include "http/TraitementRequeteHttpAvecReponsePrechargee.h"
#include "platform/Texte.h"

// The host a document names for the client: AHost (trimmed) when it is a
// host name, an IPv4 address or a bracketed IPv6 address, with an optional
// port; otherwise (absent, or anything that could be markup or another
// address) the local address and port the client reached.
Chaine HoteDeLaRequeteHttp(ChaineVue AHost, uint32_t AAdresseLocale, uint16_t APortLocal);

class TTraitementRequeteWsdl : public TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource {
  MK_CLASSE(TTraitementRequeteWsdl);

 public:
  using TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::
      TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource;

  // The host is the request's Host header when it is a host name, an IPv4
  // address or a bracketed IPv6 address, with an optional port; otherwise
  // (absent, or anything that could be markup or another address) the
  // connection's local address and port. The document goes out as text/xml
  // and closes the connection.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
