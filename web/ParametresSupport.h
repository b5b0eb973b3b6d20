#pragma once
// What the maker's support may do on this server, kept in the parameter
// file under the group "PARAMETRESSUPPORT" (read only, never written):
//   ADRESSES  the addresses and ranges ("a; b-c", the ranges syntax of the
//             handlers) that may read "log.html" when the publication
//             settings let the support in; empty: none, only the loopback;
//   CODE      the code that shows the last "Test.html" page composed, asked
//             from the server itself; empty: that reading is off.
// Both are empty when the group or the key is missing: a server trusts no
// address and shows no page again unless its administrator says so.
// Main thread only.
#include "platform/Texte.h"

class IPersistanceParametresApplicatif;

struct TypeParametresSupport {
  Chaine Adresses;
  Chaine Code;
};

// The group of the parameter file (empty values without persistence).
TypeParametresSupport LireParametresSupport(IPersistanceParametresApplicatif* APersistance);
