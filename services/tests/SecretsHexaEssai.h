#pragma once
// Logins and passwords as the services receive them: the hexadecimal text
// of their scrambled bytes.
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Texte.h"

namespace SecretsHexaEssai {

inline Chaine LoginHexa(const Chaine& ALogin) {
  TypeLoginCrypte login{};
  login.SetLogin(ALogin);
  return login.EnHexa();
}

inline Chaine MotDePasseHexa(const Chaine& AMotDePasse) {
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(AMotDePasse);
  return motDePasse.EnHexa();
}

}  // namespace SecretsHexaEssai
