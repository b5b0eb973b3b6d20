#pragma once
// A fresh folder per test for the journals' tests, standing as the program's
// folder and data root (the registry lives there), with the program clock
// fixed; everything is put back and removed at the end.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Repertoire.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class DossierEssaiJournaux {
 public:
  DossierEssaiJournaux() {
    std::string modele = (std::filesystem::temp_directory_path() / "journaux_XXXXXX").string();
    FChemin = ::mkdtemp(modele.data());
    DisqueVolumeInformations::FixerRepertoireApplication(CheminU(""));
    TDirectory::FixerRacineDonnees(CheminU(""));
    FixerHorloge(EncodeDate(2012, 6, 27) + EncodeTime(14, 5, 9, 123));
  }
  ~DossierEssaiJournaux() {
    LibererHorloge();
    TDirectory::FixerRacineDonnees(Chaine());
    DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
    std::error_code erreur;
    std::filesystem::remove_all(FChemin, erreur);
  }
  DossierEssaiJournaux(const DossierEssaiJournaux&) = delete;
  DossierEssaiJournaux& operator=(const DossierEssaiJournaux&) = delete;

  std::string Chemin(const std::string& ARelatif) const { return FChemin + "/" + ARelatif; }
  Chaine CheminU(const std::string& ARelatif) const { return DepuisUtf8(Chemin(ARelatif)); }

  static std::string Lire(const std::string& AChemin) {
    std::ifstream flux(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
  }
  static void Ecrire(const std::string& AChemin, const std::string& AOctets) {
    std::filesystem::create_directories(std::filesystem::path(AChemin).parent_path());
    std::ofstream(AChemin, std::ios::binary) << AOctets;
  }
  // The permission bits of a file or folder.
  static unsigned Mode(const std::string& AChemin) {
    struct stat etat {};
    ::stat(AChemin.c_str(), &etat);
    return etat.st_mode & 0777;
  }

 private:
  std::string FChemin;
};
