#pragma once
// A program folder and a data root of their own for a settings test, with
// the application information of a given version registered (none with an
// empty version), and the settings incidents emptied before and after.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "foundation/Repertoire.h"
#include "shell/IncidentsConfiguration.h"

// The information of a product "VIRAMEL", code "RUROVERA", at any version.
class TInformationEssai : public TInformationApplication {
 public:
  explicit TInformationEssai(const TypeVersion& AVersion) : TInformationApplication(u"VIRAMEL", AVersion) {
    FNomProduit = u"VIRAMEL";
    FCode = u"RUROVERA";
  }
};

class DossierEssaiConfiguration {
 public:
  explicit DossierEssaiConfiguration(std::initializer_list<uint8_t> AVersion = {21, 0, 0, 15}) {
    char modele[] = "/tmp/essaiconfigurationXXXXXX";
    FDossier = mkdtemp(modele);
    DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FDossier + "/programme/"));
    TDirectory::FixerRacineDonnees(DepuisUtf8(FDossier + "/donnees/"));
    std::filesystem::create_directories(FDossier + "/programme");
    if (AVersion.size() > 0) {
      IPtr<IInformationApplication> info(new TInformationEssai(Type_ProduitMorvaneKelsa::CreerVersion(AVersion)));
      TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info);
    }
    IncidentsConfiguration::Vider();
  }
  ~DossierEssaiConfiguration() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    DisqueVolumeInformations::FixerRepertoireApplication(u"");
    TDirectory::FixerRacineDonnees(u"");
    IncidentsConfiguration::Vider();
    std::filesystem::remove_all(FDossier);
  }
  DossierEssaiConfiguration(const DossierEssaiConfiguration&) = delete;
  DossierEssaiConfiguration& operator=(const DossierEssaiConfiguration&) = delete;

  std::string Chemin(const std::string& ARelatif) const { return FDossier + "/" + ARelatif; }
  Chaine CheminU(const std::string& ARelatif) const { return DepuisUtf8(Chemin(ARelatif)); }
  bool Existe(const std::string& ARelatif) const { return std::filesystem::exists(Chemin(ARelatif)); }
  void Ecrire(const std::string& ARelatif, const std::string& AOctets) const {
    const std::filesystem::path chemin(Chemin(ARelatif));
    std::filesystem::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << AOctets;
  }
  std::string Lire(const std::string& ARelatif) const {
    std::ifstream f(Chemin(ARelatif), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The permission bits of the file.
  unsigned Mode(const std::string& ARelatif) const {
    struct stat s {};
    ::stat(Chemin(ARelatif).c_str(), &s);
    return s.st_mode & 0777;
  }

 private:
  std::string FDossier;
};
