#pragma once
// The rich-client installer that teachers download from their space or from
// the console: a small Windows program whose RCDATA resource
// "CONFIGURATION" names the product, the address of the client's setup and
// the main server's address. The template comes with an installation, as
// the program's resource "PgmInstParametree" (the file
// ressources/RCDATA/PGMINSTPARAMETREE beside the program); a server
// installed without it answers the installer's address with an error page
// naming the missing resource.
//
// Each request patches a copy of the template in memory and sends it: no
// file is written, so two requests at once cannot swap their programs and
// nothing is left behind. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "http/AiguilleurHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "platform/Texte.h"

// "InstViramelClient", the program's four version numbers (the last two on
// two digits) and ".exe": "InstViramelClient2100015.exe" for 21.0.0.15.
Chaine NomFichierInstallClientRiche();

// "Serveur=" name ":" address ":" port: the rich client's external access
// from its settings, else, when a base is published, "Viramel Serveur" and
// the address and port of its web-publication settings; empty while either
// the address or the port is unknown.
Chaine ParametreServeurInstallClientRiche();

// The maker's address of the client's setup for this program's version.
Chaine UrlTelechargementClientRiche();

class TInstallParametree {
 public:
  // Reads the template from the resources of ADossierRessources (the
  // program's when empty); raises EResNotFound when it is missing.
  explicit TInstallParametree(const Chaine& ADossierRessources = Chaine());

  // The configuration the installer reads: UTF-8 with its byte-order mark,
  // lines ended by CR LF.
  static std::string ComposerConfiguration(const Chaine& ANomProduit, const Chaine& AUrl, const Chaine& AParametres);
  // The template with that configuration as its resource "CONFIGURATION"
  // (neutral language). A template that cannot be patched raises the
  // installer's "MessageErreur" text; the reason goes to the "Exceptions"
  // journal.
  std::vector<uint8_t> ConstruitProgramme(const Chaine& ANomProduit, const Chaine& AUrl, const Chaine& AParametres);

 private:
  std::vector<uint8_t> FProgrammeAPatcher;
};

// Accepts a path ending with "/" and the installer's file name, whatever
// the case of its letters (a query after it is not part of the path).
class TFiltreRequeteInstallClientRiche : public TFiltreTraitementRequeteHttp {
  MK_CLASSE(TFiltreRequeteInstallClientRiche);

 public:
  TFiltreRequeteInstallClientRiche() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override;
};

// Answers the patched installer as "application/octet-stream". Every
// address is allowed.
class TTraitementRequeteInstallClientRiche : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteInstallClientRiche);

 public:
  // ADossierRessources: where the template is read (the program's resources
  // when empty).
  explicit TTraitementRequeteInstallClientRiche(const Chaine& ADossierRessources = Chaine())
      : FDossierRessources(ADossierRessources) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  Chaine FDossierRessources;
};

// Registers the filter and its handler with a server's router: the space
// server's and the console's.
void AjouterFiltreInstallClientRiche(TAiguilleurHttp* AAiguilleur);
