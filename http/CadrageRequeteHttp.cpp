#include "http/CadrageRequeteHttp.h"

#include <algorithm>

#include "http/LigneRequeteHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"

void TCadrageRequeteHttp::Vider() { *this = TCadrageRequeteHttp(); }

void TCadrageRequeteHttp::LireLigneRequete(ChaineVue ALigne, Chaine& AMethode, Chaine& ACible, Chaine& AVersion) {
  Chaine versionLue;
  DecouperLigneRequeteHttp(ALigne, AMethode, ACible, AVersion, versionLue);
  // Whoever sends another form speaks another protocol, or tries what a
  // reader that guesses would make of it: it is not answered as HTTP/1.0.
  if (!VersionBienFormeeHttp(versionLue)) {
    FVersionMalFormee = true;
    AVersion = u"HTTP/1.1";
    return;
  }
  // The split keeps any other "HTTP/x.y" as read: it is refused, and the
  // refusal speaks 1.1.
  if (AVersion != u"HTTP/1.0" && AVersion != u"HTTP/1.1") {
    FVersionInconnue = true;
    AVersion = u"HTTP/1.1";
  }
}

bool TCadrageRequeteHttp::LigneAcceptable(std::string_view ALigne, bool ALigneEntete) {
  // NUL and a CR that does not end the line: a head that different readers
  // would split differently.
  if (ALigne.find('\0') != std::string_view::npos || ALigne.find('\r') != std::string_view::npos) return false;
  // A line that begins with a blank continues the previous one (obs-fold)
  // for some readers and not for others.
  return !ALigneEntete || ALigne.empty() || (ALigne[0] != ' ' && ALigne[0] != '\t');
}

bool TCadrageRequeteHttp::LireLigneEntete(const Chaine& ALigne, ChaineVue& ANom, Chaine& AValeur) {
  // "token: value": a name with a blank before its colon, or no colon at
  // all, is a header one reader skips and another takes.
  const size_t deuxPoints = ALigne.find(u':');
  if (deuxPoints == Chaine::npos || deuxPoints == 0 ||
      !std::all_of(ALigne.begin(), ALigne.begin() + static_cast<std::ptrdiff_t>(deuxPoints), EstCaractereJetonHttp)) {
    FEnteteMalForme = true;
    return false;
  }
  ANom = ChaineVue(ALigne).substr(0, deuxPoints);
  size_t debutValeur = deuxPoints + 1;
  while (debutValeur < ALigne.size() && ALigne[debutValeur] == u' ') ++debutValeur;
  AValeur = ALigne.substr(debutValeur);
  if (SameText(ANom, u"content-length")) {
    // One decimal number, once: anything else could make this server and
    // another one on the way read different bodies.
    const Chaine nombre = Trim(AValeur);
    int64_t longueur = 0;
    const bool lu = !nombre.empty() &&
                    std::all_of(nombre.begin(), nombre.end(), [](Char c) { return c >= u'0' && c <= u'9'; }) &&
                    nombre.size() <= 18 && TryStrToInt64(nombre, longueur);
    if (!lu || FLongueurVue) FLongueurInvalide = true;
    if (lu) FLongueurContenu = longueur;
    FLongueurVue = true;
  } else if (SameText(ANom, u"transfer-encoding")) {
    ++FTransferEncodings;
    FChunked = SameText(Trim(AValeur), u"chunked");
  }
  return true;
}

int32_t TCadrageRequeteHttp::Verdict(int64_t ATailleMaxCorps) const {
  if (FVersionInconnue) return 505;
  if (FVersionMalFormee || FLongueurInvalide || FEnteteMalForme) return 400;
  // Chunked bodies are not read: refusing them is the only way not to take
  // their bytes for requests. Any other coding, several Transfer-Encoding
  // lines, or one beside a Content-Length, is a body framed differently by
  // whoever reads it: a bad request.
  if (FTransferEncodings > 0) return FTransferEncodings == 1 && FChunked && !FLongueurVue ? 501 : 400;
  if (FLongueurContenu > ATailleMaxCorps) return 413;
  return 0;
}
