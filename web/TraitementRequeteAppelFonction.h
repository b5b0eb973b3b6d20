#pragma once
// TTraitementRequeteAppelFonction: the entry of every XML request of the
// browser client, a POST on "appelfonction". It refuses the request while
// the base is in exclusive use, while publication is stopped or when the
// space asked for is not published; otherwise it reads the form fields,
// hands the request to the common page or to the session table, journals
// the exchange, reports undecipherable resource numbers to the blacklist
// and, for an authorised CAS proxy, enciphers the whole answer.
//
// A call of a live session may be served later, its page built on the
// space server's request threads (AppelsFonctionSurFils.h): Finir ends it
// then as it ends a call served in place.
//
// Holds no state; main thread only.
#include <cstdint>

#include "web/TraitementRequeteRurovEra.h"
#include "web/TypeHttpErreurRequete.h"

struct TypeAppelFonctionSession;

class TTraitementRequeteAppelFonction : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteAppelFonction);

 public:
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  // The end of a call the session answered (its body in AReponse): the
  // tracking line, the blacklist's score of undecipherable resource
  // numbers, the cipher of an authorised CAS proxy, the input thread woken.
  static void Finir(TMkConnexionHttp& AConnexion, TReponseHttp& AReponse, const TypeAppelFonctionSession& AAppel,
                    uint32_t ASessionServie, TypeHttpErreurRequete AErreur);
};
