#pragma once
// One browser of the spaces over the network, as the web client speaks to
// the program: each function call a POST of its form fields (space,
// session, enciphered order number, function, parameter in the light form,
// cipher mode) on a connection of its own, opened from the browser's own
// address, to the secured path of the call; the framed answer read back
// (session, next order number, body in the light form under the session
// key). The login is the three calls the browser makes.
//
// One thread per object; objects on different threads share nothing.
#include <cstdint>
#include <string>

#include "platform/Texte.h"

namespace ChargeSessions {

// One call's outcome as the browser sees it.
struct TAppel {
  // The HTTP status; 0 when no answer was read (refused connection, closed
  // early, time out).
  int32_t Statut = 0;
  // The session of the frame; 0 for an error answer or no frame.
  uint32_t Session = 0;
  // The body deciphered; empty when there was none or it did not decipher.
  Chaine Corps;
  // Why the call failed, for the report; empty when it was answered.
  std::string Echec;
};

class TNavigateurReseau {
 public:
  // AAdresse: the local address the browser connects from (127.0.0.x);
  // APort: the spaces' port on 127.0.0.1; AEspace: the space's number.
  TNavigateurReseau(const std::string& AAdresse, uint16_t APort, int32_t AEspace);

  // The three calls of a login; the body of "Authentification" when the
  // session got its key, else the empty text (AEchec says why).
  Chaine Connecter(const Chaine& ALogin, const Chaine& AMotDePasse, std::string& AEchec);
  // One function call of the session; the session and the order number
  // follow a framed answer of the same session.
  TAppel Appeler(const Chaine& AFonction, const Chaine& AXml);

  uint32_t Session() const { return FSession; }
  const std::string& Adresse() const { return FAdresse; }

 private:
  // The raw exchange: the request's bytes out, the whole answer in, on a
  // fresh connection; false with AEchec when it did not complete.
  bool Poster(const std::string& AChemin, const std::string& ACorps, int32_t& AStatut, std::string& ACorpsReponse,
              std::string& AEchec) const;

  std::string FAdresse;
  uint16_t FPort;
  int32_t FEspace;
  uint32_t FSession = 0;
  uint32_t FOrdre = 0;
  Chaine FCle;
};

}  // namespace ChargeSessions
