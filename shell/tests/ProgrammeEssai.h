#pragma once
// A program folder of its own for a test: Config.lng, language modules and
// the program's resources are written there, and every program-wide state of
// the translation (modules, Config.lng, dictionary, translation source) starts
// afresh and is dropped at the end.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/DisqueVolumeInformations.h"
#include "platform/Ressources.h"
#include "shell/ChangementDeLangue.h"
#include "shell/DictionnaireTraductions.h"
#include "shell/ModulesProgramme.h"

class ProgrammeEssai {
 public:
  ProgrammeEssai() {
    char modele[] = "/tmp/programmeessaiXXXXXX";
    FDossier = mkdtemp(modele);
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FDossier + "/"));
    Reinitialiser();
  }
  ~ProgrammeEssai() {
    Reinitialiser();
    DisqueVolumeInformations::FixerRepertoireApplication(u"");
    std::filesystem::remove_all(FDossier);
  }
  ProgrammeEssai(const ProgrammeEssai&) = delete;
  ProgrammeEssai& operator=(const ProgrammeEssai&) = delete;

  std::string Chemin(const std::string& ARelatif) const { return FDossier + "/" + ARelatif; }
  Chaine CheminU(const std::string& ARelatif) const { return DepuisUtf8(Chemin(ARelatif)); }
  void Ecrire(const std::string& ARelatif, const std::string& AOctets) const {
    const std::filesystem::path chemin(Chemin(ARelatif));
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << AOctets;
  }
  std::string Lire(const std::string& ARelatif) const {
    std::ifstream f(Chemin(ARelatif), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A language module whose CHAINES resource holds AChaines.
  void Module(const std::string& ANom, const std::string& AChaines) const {
    Ecrire(ANom + "/RCDATA/CHAINES", AChaines);
  }
  static std::string Entree(const std::string& ACle, const std::string& ATexte) {
    return "<chaine cle=\"" + ACle + "\">" + ATexte + "</chaine>\r\n";
  }
  // A consistent French module.
  static std::string EntreeLocale() { return Entree("ChangementDeLangue_RS_LocaleModuleDeRessources", "1036"); }

 private:
  static void Reinitialiser() {
    InstallerSourceTraductions(nullptr);
    TSingletonDictionnaireTraductions::Reinitialiser();
    TImplChangementDeLangue::Finaliser();
    ModulesProgramme::Reinitialiser();
  }

  std::string FDossier;
};
