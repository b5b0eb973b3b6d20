#pragma once
// TRequeteHttpIdentification: "Identification", the first step of the login
// of the web spaces. The browser sends the user's login, or the number of an
// ENT connection token; the answer is the session's challenge enciphered
// under what only the right user knows: the lower-cased password, or the
// token's secret. A login that matches nobody is never told: its challenge
// is enciphered under a random key, so the failure only shows at
// authentication.
//
// The class operations tell, for a space, how its users are found by login,
// which stored password is theirs and which ENT tokens it accepts; the
// authentication uses the same ones.
//
// One of the fixed requests of the registry; no state between requests.
// Main thread only.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"
#include "web/TypeGenreEspace.h"

struct TypeLoginCrypte;

class TRequeteHttpIdentification : public TConteneurHttp {
  MK_CLASSE(TRequeteHttpIdentification);

 public:
  using TConteneurHttp::TConteneurHttp;

  // Fills the answer's "Challenge"; ANumeroConnexionENT and
  // ANumeroUtilisateur are set (0 first). False, with nothing written, for a
  // space without users of its own.
  bool Identifier(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres, const Chaine& AIdentifiantCAS,
                  bool AAuthentificationCAS, uint32_t& ANumeroConnexionENT, uint32_t& ANumeroUtilisateur,
                  const Chaine& AChallenge, TypeGenreEspace AGenreEspace);

  // The spaces whose users log in: 1 to 8 and 13.
  static bool EspaceAvecUtilisateurs(TypeGenreEspace AGenreEspace);
  // The user of the space holding that login (trimmed, upper-cased); 0 when
  // none.
  static uint32_t UtilisateurDeLogin(TBaseXiVlm& ABase, TypeGenreEspace AGenreEspace, const TypeLoginCrypte& ALogin);
  // The user's stored password in clear; empty for none. Never written
  // anywhere: it only keys the challenge.
  static Chaine MotDePasseUtilisateur(TBaseXiVlm& ABase, TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur);
  // The token exists and is of the kind of the space's users.
  static bool EstJetonDeLEspace(uint32_t ANumeroJeton, TypeGenreEspace AGenreEspace);
  // The key of a token or of a password: lower-cased.
  static Chaine Cle(ChaineVue ATexte);
};
