#pragma once
// The request handlers of the web client's versioned files. A file is asked
// for under a first path segment that carries the space and the file's
// version, E_<space>_C_<version>/<file>; the version only makes the URL
// change when the file changes, so that browsers may keep scripts and style
// sheets for two years when they come from the program's resources:
//   - TTraitementRequeteFichierHttpPublie answers the declared files
//     (DeclarationFichiersInternet.h): 404 for what is not published or not
//     available, 304 for a browser that holds the program's current files;
//   - TTraitementRequeteFichierTraduction answers a space's translation
//     script, "traductions.js", only under the builder's current version, and
//     TFiltreRequeteFichierTraduction routes it.
// The program file's date stands for the date of every file: replacing the
// program is what makes browsers ask again. Main thread only.
#include <cstdint>

#include "http/AiguilleurHttp.h"
#include "http/TraitementRequeteHttpFichier.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TDeclarationFichiersInternet;
class TGestionnaireTraductionHttp;

// A request path taken apart: "/" read as "\"; a first segment
// E_<space>[_C_<version>] gives the space (low 8 bits) and the version, and
// the file is the rest; a first segment that begins with "E_" without a
// number leaves the whole text (with its leading "\") as the file, which
// matches nothing. Otherwise the file is the path without its leading "\",
// space 0, version "0".
struct TypeUrlFichierVersionne {
  Chaine Fichier;
  Chaine Version = u"0";
  uint8_t Espace = 0;
};
TypeUrlFichierVersionne DecomposerUrl(ChaineVue AChemin);

class TTraitementRequeteFichierHttp : public TTraitementRequeteHttpFichier {
  MK_CLASSE(TTraitementRequeteFichierHttp);

 public:
  // FDateApplication: the program file's last write, to the second.
  TTraitementRequeteFichierHttp();

  // With the resource reading on, style sheets and scripts expire two years
  // after the program's date (no Pragma, no Cache-Control); everything else,
  // and everything read from disk, is not cacheable.
  void ReponseCachable(TMkConnexionHttp& AConnexion, const Chaine& ANomFichier, TReponseHttp& AReponse) override;
  TDateTime DateApplication() const { return FDateApplication; }

 protected:
  using TTraitementRequeteHttpFichier::EstModifieDepuis;
  // Always true when files are read from disk; otherwise false only for an
  // If-Modified-Since (trimmed, an HTTP date not in the future) at or after the
  // program's date.
  bool EstModifieDepuis(TMkConnexionHttp& AConnexion);

  TDateTime FDateApplication = 0;
};

class TTraitementRequeteFichierHttpPublie : public TTraitementRequeteFichierHttp {
  MK_CLASSE(TTraitementRequeteFichierHttpPublie);

 public:
  // ADeclarationFichiers stays its owner's.
  explicit TTraitementRequeteFichierHttpPublie(TDeclarationFichiersInternet* ADeclarationFichiers)
      : FDeclarationFichiers(ADeclarationFichiers) {}

  // The allowed addresses (403), then 404 unless the file (path lower-cased)
  // is declared and published.
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  TDeclarationFichiersInternet* FDeclarationFichiers;
};

// /E_<space>_C_<version>/traductions.js, with no other slash.
class TFiltreRequeteFichierTraduction : public TFiltreTraitementRequeteHttp {
  MK_CLASSE(TFiltreRequeteFichierTraduction);

 public:
  TFiltreRequeteFichierTraduction() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override;
};

class TTraitementRequeteFichierTraduction : public TTraitementRequeteFichierHttp {
  MK_CLASSE(TTraitementRequeteFichierTraduction);

 public:
  // AGestionnaireTraductionHttp stays its owner's.
  explicit TTraitementRequeteFichierTraduction(TGestionnaireTraductionHttp* AGestionnaireTraductionHttp)
      : FGestionnaireTraductionHttp(AGestionnaireTraductionHttp) {}

  // The space's script under its current version only: an outdated
  // version gets 404 rather than a page it does not name.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  TGestionnaireTraductionHttp* FGestionnaireTraductionHttp;
};
