#pragma once
// The engine's HTTP server on a free port of 127.0.0.1, run by the test's
// main loop, for the tests of the request handlers: each exchange opens a
// connection, sends the raw request and runs the loop until the whole
// answer came or the server closed.
#include <map>
#include <string>

#include "http/MkServeurHttp.h"

struct ReponseBruteEssai {
  // The bytes as they came.
  std::string Brut;
  // 0 when no status line came.
  int Statut = 0;
  std::string LigneStatut;
  // Names in lower case; a repeated header keeps its last value.
  std::map<std::string, std::string> Entetes;
  std::string Corps;

  bool A(const std::string& ANom) const { return Entetes.count(ANom) != 0; }
  std::string Entete(const std::string& ANom) const;
};

class ServeurTraitementsEssai {
 public:
  // Started; its router is empty.
  ServeurTraitementsEssai();
  ~ServeurTraitementsEssai();
  ServeurTraitementsEssai(const ServeurTraitementsEssai&) = delete;
  ServeurTraitementsEssai& operator=(const ServeurTraitementsEssai&) = delete;

  // ARequete as it goes on the wire. ASansCorps: the answer of a HEAD, whose
  // Content-Length announces a body that does not come.
  ReponseBruteEssai Echanger(const std::string& ARequete, bool ASansCorps = false);
  uint16_t Port() const { return Serveur.PortEcoute(); }

  TMkServeurHttp Serveur;
};
