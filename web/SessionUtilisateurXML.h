#pragma once
// What a session slot asks of the user side of its dialogue: the part that
// serves the login sequence (parameters, identification, authentication)
// and dispatches the later requests. The slot creates it on the first
// request of a browser, owns it and frees it with the next session; a
// factory given to the session table makes it, so that the slot does not
// depend on the requests it serves. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Texte.h"

enum TypeGenreEspace : uint8_t;
enum TypeHttpErreurRequete : uint8_t;
enum typeEvenementAccesSurSite : uint8_t;
class IClientSessionXML;

// Characters of a session's challenge.
inline constexpr int32_t cLongueurChallenge = 16;

// Builds the secured path of a document (clear path, session number).
using TCallBackChiffrementUrl = std::function<Chaine(const Chaine& ACheminClair, uint32_t ANumeroSession)>;

class ISessionUtilisateurXML {
 public:
  virtual ~ISessionUtilisateurXML() = default;

  // Serves one clear request. AEvenement comes in as a public-page access
  // and leaves as what the request was for the blacklist; AErreur stays
  // HttpErreurRequete_Aucune unless the request is refused.
  virtual void Execute(typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction, Chaine& AReponse,
                       const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur,
                       const Chaine& AIdentifiantCAS, bool AAuthentificationCAS, const Chaine& AIDSaisie,
                       const Chaine& AParametre) = 0;

  // The browser of the request being served, set by the slot around
  // Execute (null outside a request): the login asks it whether an
  // identification may be served. Ignored unless overridden.
  virtual void DefinirClient(IClientSessionXML* /*AClient*/) {}

  // Whether a request of that function reads the base only (a page), so
  // that it may be built on a request thread, beside other sessions' and
  // while no base change runs. False unless overridden.
  virtual bool ServiableSurFil(const Chaine& /*ANomFonction*/) const { return false; }

  virtual bool EstAuthentifie() const = 0;
  virtual TypeGenreEspace GenreEspace() const = 0;
  virtual bool TransfertEnCours() const = 0;
  // The row number of the identified user; 0 before identification.
  virtual uint32_t RenvoyerNumeroAccesUtilisateur() const = 0;
  // The ident of that row, shared with the main server.
  virtual uint32_t IdentAccesUtilisateur() const = 0;
  virtual uint32_t NombreChangementOnglet() const = 0;
  // The user session ended (disconnection, 24 hours, a forged row token):
  // its slot frees itself at its next releasability test.
  virtual bool LaSessionUtilisateurAExpire() const = 0;
  virtual void ProvoquerExpiration() = 0;
  // The script constant naming the session's space ("Professeur", ...).
  virtual Chaine RenvoyerNomEspace() const = 0;
  virtual Chaine RenvoyerNomUtilisateur() const = 0;
  // The row number behind a token of the session; 0 on any failure, with
  // AErreur set when the token does not decipher.
  virtual uint32_t DeChiffrementNumeroRessource(const Chaine& AJeton, TypeHttpErreurRequete& AErreur) = 0;
};

class IFabriqueSessionUtilisateurXML {
 public:
  virtual ~IFabriqueSessionUtilisateurXML() = default;
  virtual std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine& ANumeroSession, const Chaine& ACleAES,
                                                        const Chaine& AChallenge) = 0;
};
