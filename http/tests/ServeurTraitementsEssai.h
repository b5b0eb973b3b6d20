#pragma once
// The engine's HTTP server on a free port of 127.0.0.1, run by the test's
// main loop, for the tests of the request handlers: each exchange opens a
// connection, sends the raw request and runs the loop until the whole
// answer came or the server closed. And the raw client those exchanges
// use, which the server's own tests drive request by request.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "http/MkServeurHttp.h"

// A client of the server under test on a plain socket: it sends bytes and
// runs the main loop (where the server lives) until what it waits for came.
class TClientHttpEssai {
 public:
  // ASource: the local address to connect from (127.0.0.1 otherwise).
  explicit TClientHttpEssai(uint16_t APort, const char* ASource = nullptr);
  ~TClientHttpEssai();
  TClientHttpEssai(const TClientHttpEssai&) = delete;
  TClientHttpEssai& operator=(const TClientHttpEssai&) = delete;

  void Envoyer(const std::string& ADonnees);
  // Runs the loop until ACondition holds on what came, or the server
  // closed, or 10 s passed.
  bool Attendre(const std::function<bool(const std::string&)>& ACondition);
  // One whole answer (head and Content-Length bytes; no body when ASansCorps),
  // taken off what came; everything that came when the answer is not whole.
  std::string Reponse(bool ASansCorps = false);
  // Whether the server closed the connection (within 10 s).
  bool AttendreFermeture();
  // Nothing came and the connection is still open after a short while.
  bool Silencieux();

  bool Connecte = false;
  bool Ferme = false;
  // What came and was not taken yet.
  std::string Recu;

 private:
  void Lire();
  int FSocket = -1;
};

// The descriptors the process holds, each with what it is open on (a
// socket's inode, a file's path), so that a number taken again is told
// apart; and how many of those of now (open on what begins with AGenre,
// "socket:" say) were not in AAvant: none once a test gave back all it
// opened (descriptors of earlier tests may close meanwhile).
std::set<std::string> DescripteursOuvertsEssai();
size_t NouveauxDescripteursEssai(const std::set<std::string>& AAvant, std::string_view AGenre = {});

// A form value as a browser encodes it in a POST body: every byte of its
// UTF-8 text but letters and digits as %XX.
std::string EncoderValeurFormulaire(std::string_view AValeur);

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

// One exchange with a server of the test listening on APort of 127.0.0.1
// (see ServeurTraitementsEssai::Echanger).
ReponseBruteEssai EchangerAvecServeurEssai(uint16_t APort, const std::string& ARequete, bool ASansCorps = false);

// The journals' page "log.html": the token its forms carry ("" when it has
// none), and the POST of a form body ACorps (with the header lines
// AEntetes, each ending with CR LF) as a browser sends it.
std::string JetonPageJournaux(const std::string& APage);
std::string RequetePostJournaux(const std::string& ACorps, const std::string& AEntetes = "");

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
