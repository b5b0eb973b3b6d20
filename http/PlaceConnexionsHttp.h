#pragma once
// Who gives way when a new client finds every connection of a server
// taken. Without it, a few addresses holding idle connections, reopened as
// they close, keep every other client out for as long as they like. At the
// cap, the client key holding the most connections gives up its connection
// idle for the longest (between two requests: nothing of a request
// received, no answer on its way, no handler holding it), so that the
// newcomer gets in; an exchange in progress is never cut. Only a key
// holding at least two more connections than the newcomer gives way: one
// more would only swap the two, and the greedy reconnecting take nothing
// back from the others. When the greediest key has no idle connection, the
// next greediest that has one gives way; when none may, the newcomer is
// refused.
#include <cstdint>
#include <vector>

#include "platform/DateHeure.h"
#include "platform/Texte.h"

// What the choice needs of one connection of the server.
struct TypeConnexionAuPlafondHttp {
  // The client key it counts under (its client's address, or the
  // forwarded client's behind a trusted proxy); the caller keeps the text
  // for the call (the choice runs at each client refused at the cap: no
  // copy of a key per connection).
  ChaineVue Cle;
  // Between two requests.
  bool Inactive = false;
  // Since when it is idle (its last activity).
  TDateTime InactiveDepuis = 0;
  // Ties of the above: the lower, the older connection.
  int64_t Numero = 0;
};

// The index in AConnexions of the connection to close so that a newcomer
// of key ACle may come in; -1 when none may give way.
int32_t ConnexionACederHttp(const std::vector<TypeConnexionAuPlafondHttp>& AConnexions, ChaineVue ACle);
