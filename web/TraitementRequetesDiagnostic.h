#pragma once
// The space server's diagnostic pages and its external files:
// - "BlacklistEnCours.html": today's entries of the blacklist;
// - "ConnexionEnCours.html": the live sessions;
// - "/requetes/...": the requests and answers the server dumps when
//   debugging (routed only when the library option "debug" is on);
// - "/FichiersExternes/...": the base's external files that the
//   published-files manager makes available.
// The first three answer only a client at the server itself (127.0.0.1;
// 403 otherwise). Main thread only.
#include "http/AiguilleurHttp.h"
#include "http/TraitementRequeteHttpFichier.h"

class TCustomJournal;
class TGestionnaireFichiersPubliesRurovEra;

class TTraitementRequeteBlacklistEnCours : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteBlacklistEnCours);

 public:
  TTraitementRequeteBlacklistEnCours();
  // The blacklist's page; 404 when the program has no blacklist.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

class TTraitementRequeteConnexionsEnCours : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteConnexionsEnCours);

 public:
  TTraitementRequeteConnexionsEnCours();
  // The session table's lines laid out by the blacklist; 404 when the
  // program has no blacklist.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

// Paths that start with "/requetes/" (this case only).
class TFiltreRequeteFichierRequetes : public TFiltreTraitementRequeteHttp {
  MK_CLASSE(TFiltreRequeteFichierRequetes);

 public:
  TFiltreRequeteFichierRequetes() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override;
};

class TTraitementRequeteConsultationRequetes : public TTraitementRequeteHttpFichier {
  MK_CLASSE(TTraitementRequeteConsultationRequetes);

 public:
  // ARepertoireProgramme: the program's folder; the files lie under its
  // "wwwroot/requetes/".
  explicit TTraitementRequeteConsultationRequetes(const Chaine& ARepertoireProgramme);
  // What follows "/requetes/", confined to that folder: "..", its encoded
  // forms and absolute forms give no file (404).
  Chaine GetNomFichier(TMkConnexionHttp& AConnexion) override;
  // "text/xml" whatever the extension.
  Chaine TypeMimeDeLExtension(const Chaine& AExtension) override;
};

// Paths that start with "/FichiersExternes/", whatever the case.
class TFiltreRequeteFichiersExternes : public TFiltreTraitementRequeteHttp {
  MK_CLASSE(TFiltreRequeteFichiersExternes);

 public:
  TFiltreRequeteFichiersExternes() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override;
};

class TTraitementRequeteFichiersExternes : public TTraitementRequeteHttpFichier {
  MK_CLASSE(TTraitementRequeteFichiersExternes);

 public:
  // ADeclarationFichiersExternes: the application's published-files
  // manager, not owned; nil answers 404 to everything. AJournal: the space
  // server's journal "FichiersExternes" (journals live until the program
  // ends); nil writes nothing.
  TTraitementRequeteFichiersExternes(TGestionnaireFichiersPubliesRurovEra* ADeclarationFichiersExternes,
                                     TCustomJournal* AJournal);
  // Journals the path in "FichiersExternes", then answers 404 unless the
  // manager publishes a file at the decoded path.
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  // The manager's file for the decoded path.
  Chaine GetNomFichier(TMkConnexionHttp& AConnexion) override;
  // The manager's folder that holds the file.
  Chaine RacineDuFichier(const Chaine& ANomFichier) override;

 private:
  TGestionnaireFichiersPubliesRurovEra* FDeclarationFichiersExternes;
  TCustomJournal* FJournal;
};
