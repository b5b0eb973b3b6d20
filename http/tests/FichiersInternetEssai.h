#pragma once
// A program folder of its own holding a copy of the web-file fixture
// (data/wwwroot), with the program-wide options of the web files and the
// libraries' debug option put back as they were at the end. Resources are
// made from the copy by the build step's generator.
#include <string>

#include "shell/OptionsLibrairies.h"
#include "shell/OptionsProduits.h"
#include "shell/tests/ProgrammeEssai.h"

class FichiersInternetEssai {
 public:
  // The fixture copied to <program folder>/wwwroot; options at their
  // defaults (resource reading on, groups on, no debugging files, no
  // minifier).
  FichiersInternetEssai();
  ~FichiersInternetEssai();
  FichiersInternetEssai(const FichiersInternetEssai&) = delete;
  FichiersInternetEssai& operator=(const FichiersInternetEssai&) = delete;

  // The web spaces' resources made from the copy (ressources/RCDATA).
  void GenererRessources() const;
  std::string Ressource(const std::string& ANom) const { return Programme.Lire("ressources/RCDATA/" + ANom); }
  void EcrireRessource(const std::string& ANom, const std::string& AOctets) const {
    Programme.Ecrire("ressources/RCDATA/" + ANom, AOctets);
  }
  // The bytes of a fixture file, from the source tree.
  static std::string Source(const std::string& ARelatif);

  ProgrammeEssai Programme;

 private:
  TypeOptionsCommunProduitsFichiersInternet FOptions;
  Boolean FDebug;
};
