#pragma once
// The handlers of the browser's first request for a space.
//
// TTraitementRequeteEspace answers a space page ("professeur.html" and the
// others): eight checks in a fixed order (address ranges, blacklist, web
// files being changed, exclusive use of the base, publication of the space,
// browser, ENT token, CAS sign-on), the first that fails answering a short
// message page with status 200; when all pass, the entry page that loads the
// web client. "FD=1" in the query skips the browser check only.
//
// TTraitementRequeteEspaceEnt ("espaceent") answers the fixed page that
// names the window of a regional digital workspace (ENT);
// TTraitementRequeteConnexionEnt ("connexionent") the entry page of the
// space its "espace" parameter names, without publication or browser check.
//
// Owned by their routes; no state beyond construction. Main thread only.
#include "web/TraitementRequeteRurovEra.h"

class TTraitementRequeteEspace : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteEspace);

 public:
  // AParametre: the name of the space's publication flag ("PublierProfesseur"),
  // kept for what shows the routes; the checks ask the publication manager.
  TTraitementRequeteEspace(TypeGenreEspace AGenreEspace, int32_t AIndice, const Chaine& AParametre);

  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  // The small HTML page that shows a title above a message.
  virtual Chaine ComposerPageMessage(const Chaine& ATitre, const Chaine& AMessage);

  virtual bool VerifierFichiersModifies(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  virtual bool VerifierModeExclusif(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  virtual bool VerifierEspacePublie(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  virtual bool VerifierJeton(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  virtual bool VerifierNavigateur(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);

  TypeGenreEspace GenreEspace() const { return FGenreEspace; }
  int32_t Indice() const { return FIndice; }
  const Chaine& Parametre() const { return FParametre; }

 protected:
  TypeGenreEspace FGenreEspace;
  int32_t FIndice;
  Chaine FParametre;
};

class TTraitementRequeteEspaceEnt : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteEspaceEnt);

 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

class TTraitementRequeteConnexionEnt : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteConnexionEnt);

 public:
  // An "espace" other than "professeur", "parent", "eleve", "entreprise",
  // "academie" and "viescolaire" answers 404.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
