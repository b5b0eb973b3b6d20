#pragma once
// Request handlers that always answer one text prepared in advance: the
// text held by the handler, and its variant that reads the text from one of
// the program's data resources when it is created. Main thread only.
#include "http/TraitementRequeteHttp.h"
#include "platform/Texte.h"

class TTraitementRequeteHttpAvecReponsePrechargee : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteHttpAvecReponsePrechargee);

 public:
  // The answer is empty until a subclass sets it.
  TTraitementRequeteHttpAvecReponsePrechargee() = default;

  // The body becomes the prepared text; the answer flag hgWillSendMySelf.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  const Chaine& Reponse() const { return FReponse; }

 protected:
  Chaine FReponse;
};

class TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource : public TTraitementRequeteHttpAvecReponsePrechargee {
  MK_CLASSE(TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource);

 public:
  // The answer is the text of the program's data resource (RCDATA)
  // ANomRessource: in the encoding its byte-order mark names, otherwise in
  // code page 1252. Raises EResNotFound when the program has no such
  // resource.
  explicit TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(const Chaine& ANomRessource);

 protected:
  // No resource: the subclass makes the text.
  TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource() = default;
};
