#pragma once
// TUtilitaireUserAgent: which browser, browser version and operating system
// sent a request, read from its User-Agent header by a fixed cascade of
// keyword tests on the lower-cased header. The connection builds the
// tracking line of each exchange with it; other layers decide with it
// whether a browser is supported. Class-level only; any thread.
#include <cstdint>

#include "platform/Texte.h"

enum class TypeGenreNomNavigateur : uint8_t {
  NavigateurInconnu,
  Explorer,
  Netscape,
  Mozilla,
  Firefox,
  Iceweasel,
  Safari,
  Konqueror,
  Omniweb,
  Opera,
  Icab,
  Aol,
  Camino,
  Chrome,
  Fennec,
};

enum class TypeGenreNomSysteme : uint8_t { SystemeInconnu, Windows, Mac, Unix, Linux, Android };

struct TypeUserAgent {
  // The header as received, case kept.
  Chaine UserAgentString;
  TypeGenreNomNavigateur NomNavigateur = TypeGenreNomNavigateur::NavigateurInconnu;
  // 0 when none was read.
  double VersionNavigateur = 0;
  TypeGenreNomSysteme NomSysteme = TypeGenreNomSysteme::SystemeInconnu;
  // Empty when none (only Windows versions are named).
  Chaine VersionSysteme;
};

class TUtilitaireUserAgent {
 public:
  TUtilitaireUserAgent() = delete;

  static TypeUserAgent GetUserAgent(const Chaine& AUserAgent);
  // Empty for NavigateurInconnu.
  static Chaine GetNomNavigateur(TypeGenreNomNavigateur ANavigateur);
  static Chaine GetNomSysteme(TypeGenreNomSysteme ASysteme);
  // The browser's name, then a blank and the version (program-wide number
  // format) when the name is known and the version above 0.
  static Chaine GetNavigateur(const TypeUserAgent& AUserAgent);
  // The system's name, a blank, the version text (the blank even when the
  // text is empty).
  static Chaine GetSysteme(const TypeUserAgent& AUserAgent);
};
