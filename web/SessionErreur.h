#pragma once
// The answer to a refused request of the browser client's dialogue: session
// 0, order number 0 in clear, then the light form (no key) of
//   <ErreurReponse><Erreur G="code"/></ErreurReponse>
// e.g. "0__0&&" + 32-digit digest + 10-digit length + shifted XML + "__".
// The object keeps no state: the session table and the function-call entry
// each hold one. Main thread only.
#include "platform/Classe.h"
#include "platform/Texte.h"
#include "web/TypeHttpErreurRequete.h"

class TSessionErreur : public TObject {
  MK_CLASSE(TSessionErreur);

 public:
  TSessionErreur() = default;

  // With the web server's Debug option, the document is also saved under
  // "wwwroot/requetes/" beside the program.
  Chaine RenvoyerErreur(TypeHttpErreurRequete ACode) const;
};
