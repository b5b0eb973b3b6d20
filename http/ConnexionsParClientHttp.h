#pragma once
// The connections an HTTP server counts per client key (the peer address,
// or behind a trusted proxy the forwarded client, as the blacklist keys
// it), for its per-client cap. A client past the cap is refused; the first
// refusal of an episode is told apart, so that the server journals it once
// while the client keeps its connections, not at each refused one.
// Main thread only.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/Texte.h"

enum class TypePlaceClientHttp : uint8_t {
  // Counted: the client may hold the connection.
  PCH_Prise,
  // Refused: the client holds its share already.
  PCH_Refusee,
  // Refused, the first time since the client last held fewer.
  PCH_PremierRefus,
};

class TConnexionsParClientHttp {
 public:
  // One more connection for the client of key ACle, unless it holds AMax
  // already (AMax 0 or less: no cap).
  TypePlaceClientHttp Prendre(const Chaine& ACle, int32_t AMax);
  // Gives one back; once the client holds none, its episode at the cap
  // ends.
  void Rendre(const Chaine& ACle);
  int32_t Nombre(const Chaine& ACle) const;

 private:
  std::unordered_map<Chaine, int32_t> FNombres;
  std::unordered_set<Chaine> FAuPlafond;
};
