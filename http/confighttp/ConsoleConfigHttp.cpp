#include "http/confighttp/ConsoleConfigHttp.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "http/confighttp/RessourcesConfigHttp.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "platform/EchoTerminal.h"
#include "platform/Format.h"

TConsoleConfigHttp::TConsoleConfigHttp(std::istream& AEntree, std::ostream& ASortie, bool ATerminal)
    : FEntree(AEntree), FSortie(ASortie), FTerminal(ATerminal) {}

bool TConsoleConfigHttp::LireLigne(Chaine& ALigne) {
  std::string ligne;
  if (!std::getline(FEntree, ligne)) return false;
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  ALigne = DepuisUtf8(ligne);
  EffacerMemoireCrypto(ligne.data(), ligne.size());
  ligne.clear();
  return true;
}

bool TConsoleConfigHttp::LireSecret(const Chaine& AInvite, Chaine& ASecret) {
  bool lu = false;
  {
    // The echo goes before the prompt shows: a secret typed as soon as the
    // prompt appears is never written back.
    std::unique_ptr<TEchoTerminalMasque> masque;
    if (FTerminal) masque = std::make_unique<TEchoTerminalMasque>();
    FSortie << VersUtf8(AInvite) << ' ' << std::flush;
    lu = LireLigne(ASecret);
  }
  // The new line the terminal did not echo.
  if (FTerminal) FSortie << '\n';
  FSortie << std::flush;
  return lu;
}

void TConsoleConfigHttp::Ecrire(const Chaine& ATexte) { FSortie << VersUtf8(ATexte) << '\n' << std::flush; }

bool TConsoleConfigHttp::Confirmer(const Chaine& AQuestion) {
  FSortie << VersUtf8(Format(LoadResString(rsQuestionOuiNon), {AQuestion})) << ' ' << std::flush;
  Chaine reponse;
  if (!LireLigne(reponse)) {
    FSortie << '\n' << std::flush;
    return false;
  }
  reponse = LowerCase(Trim(reponse));
  return reponse == u"o" || reponse == u"oui";
}
