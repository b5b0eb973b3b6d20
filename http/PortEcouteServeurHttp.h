#pragma once
// The URL prefixes of the sign-on callback listener and the sockets they
// share. A prefix is "scheme://host:port/path/": the scheme http or https,
// the host "+" (every address, before any named host), "*" (every address,
// when no other prefix takes the request), an IPv4 address (that address
// only) or a name (every address, for requests whose Host names it), a
// port, and a path that ends with "/".
//
// TPortEcouteServeurHttp is the HTTP server engine on one address and port,
// shared by every prefix of the program on it: it reads each request head
// with the engine's limits and timeouts, hands it to the listener whose
// prefix matches (the longest path), and answers 404 when none does. Main
// thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "http/MkServeurHttp.h"
#include "platform/Texte.h"

class TEcouteServeurHttp;
class TMkConnexionHttp;

enum class TypeHotePrefixeUrlHttp : uint8_t { HPU_Fort, HPU_Faible, HPU_Adresse, HPU_Nom };

struct TypePrefixeUrlHttp {
  Chaine Texte;
  bool Https = false;
  TypeHotePrefixeUrlHttp GenreHote = TypeHotePrefixeUrlHttp::HPU_Fort;
  // As written ("+", "*", "127.0.0.1", "cas.exemple.fr").
  Chaine Hote;
  // The address to listen on, network order (0: every address).
  uint32_t Adresse = 0;
  uint16_t Port = 0;
  // Begins and ends with "/".
  Chaine Chemin;
};

// False when APrefixe is not a prefix as described above.
bool AnalyserPrefixeUrlHttp(ChaineVue APrefixe, TypePrefixeUrlHttp& APrefixeAnalyse);

// "0.0.0.0:8443", the address and port as the bindings write them.
Chaine MasqueReseauPrefixe(const TypePrefixeUrlHttp& APrefixe);

class TPortEcouteServeurHttp : public TMkServeurHttp {
  MK_CLASSE(TPortEcouteServeurHttp);

 public:
  // The socket of the prefix's address and port, opened with ALimites when
  // none is, takes the listener's requests. Raises EExceptionServeurHttp:
  // the same prefix taken (183), the port taken by another scheme, by
  // another address or by another process (32), refused by the system (5),
  // no certificate bound for an https prefix (1168), any other system
  // error with its code.
  static TPortEcouteServeurHttp* Attacher(TEcouteServeurHttp* AEcoute, const TypePrefixeUrlHttp& APrefixe,
                                          const TypeLimitesServeurHttp& ALimites);
  // The listener leaves; the last one closes the socket and frees this.
  void Detacher(TEcouteServeurHttp* AEcoute);
  // The exchange on this connection is over: its next request is
  // dispatched afresh.
  void OublierConnexion(TMkConnexionHttp* AConnexion);
  bool Securise() const { return FHttps; }
  // Freed by the last Detacher.
  ~TPortEcouteServeurHttp() override;

  void SurGetDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) override;
  void SurHeadDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) override;
  void SurPostDocument(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag) override;
  void SurPostedData(TMkConnexionHttp& AConnexion) override;
  void RetirerConnexion(TMkConnexionHttp& AConnexion) override;

 private:
  struct TAbonne {
    TEcouteServeurHttp* Ecoute;
    TypePrefixeUrlHttp Prefixe;
  };
  TPortEcouteServeurHttp(uint32_t AAdresse, uint16_t APort, bool AHttps);
  void Aiguiller(TMkConnexionHttp& AConnexion);
  TEcouteServeurHttp* ChercherEcoute(const Chaine& AChemin, const Chaine& AHote) const;

  uint32_t FAdresse;
  uint16_t FPortPrefixes;
  bool FHttps;
  std::vector<TAbonne> FAbonnes;
  std::unordered_map<TMkConnexionHttp*, TEcouteServeurHttp*> FConnexionsEnEchange;
};
