#pragma once
// TTraitementRequeteAppelFonction: the entry of every XML request of the
// browser client, a POST on "appelfonction". It refuses the request while
// the base is in exclusive use, while publication is stopped or when the
// space asked for is not published; otherwise it reads the form fields,
// hands the request to the common page or to the session table, journals
// the exchange, reports undecipherable resource numbers to the blacklist
// and, for an authorised CAS proxy, enciphers the whole answer.
//
// Holds no state; main thread only.
#include "web/TraitementRequeteRurovEra.h"

class TTraitementRequeteAppelFonction : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteAppelFonction);

 public:
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
