#pragma once
// The strict reading of a request head that the program's HTTP servers
// share (the spaces' and the console's engine, the ENT web service's small
// server). A proxy in front may frame a request differently from a lenient
// server (request smuggling): a head that two readers could split or
// measure differently is refused rather than guessed at. What is refused:
// a NUL or a lone CR anywhere in the head (400 at once), a folded header
// line (400 at once), a header line that is not "token: value" (a blank
// before the colon, no colon), a Content-Length that is not one decimal
// number or comes twice, a Transfer-Encoding other than one "chunked", or
// one beside a Content-Length, a request line whose version is not of
// HTTP/1.x's form or is followed by more words (400 at the end of the
// head), a lone "chunked" (501: bodies are read by length only), a version
// "HTTP/x.y" other than 1.0 and 1.1 (505), a body over the server's cap
// (413).
//
// One per connection, emptied for each request. Main thread only.
#include <cstdint>
#include <string_view>

#include "platform/Texte.h"

class TCadrageRequeteHttp {
 public:
  // A new request: nothing seen.
  void Vider();
  // The words of the request line (DecouperLigneRequeteHttp). A version
  // that is not of HTTP/1.x's form (VersionBienFormeeHttp: the head is
  // refused with 400) or a "HTTP/x.y" other than 1.0 and 1.1 (505) is noted
  // and becomes "HTTP/1.1", the version the refusal speaks.
  void LireLigneRequete(ChaineVue ALigne, Chaine& AMethode, Chaine& ACible, Chaine& AVersion);
  // A raw line of the head, its end taken off: false when it holds a NUL or
  // a CR, or, for a header line, begins with a blank or a tab (obs-fold).
  // Such a head is refused at once.
  static bool LigneAcceptable(std::string_view ALigne, bool ALigneEntete);
  // A header line as "token: value": the name, and the value with the
  // blanks after the colon skipped. False when the name is not a token (the
  // head is then refused at its end). Content-Length and Transfer-Encoding
  // are noted as they come.
  bool LireLigneEntete(const Chaine& ALigne, ChaineVue& ANom, Chaine& AValeur);
  // At the end of the head: 0 when the request may be handled, else the
  // status that refuses it, in this order: 505, 400, 501, 413 (a
  // Content-Length over ATailleMaxCorps).
  int32_t Verdict(int64_t ATailleMaxCorps) const;
  // The last Content-Length that read as a number (0 when none did), and
  // whether the header came at all.
  int64_t LongueurContenu() const { return FLongueurContenu; }
  bool LongueurPresente() const { return FLongueurVue; }

 private:
  int64_t FLongueurContenu = 0;
  bool FLongueurVue = false;
  bool FLongueurInvalide = false;
  // Transfer-Encoding lines seen, and whether the last one said "chunked".
  int32_t FTransferEncodings = 0;
  bool FChunked = false;
  bool FEnteteMalForme = false;
  bool FVersionInconnue = false;
  bool FVersionMalFormee = false;
};
