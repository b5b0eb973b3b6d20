#pragma once
// A unit folder of its own and a systemctl that records its calls instead of
// making them, for the tests of the service installation. The state answered
// to "show" is set by the test.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/ExecutionProgramme.h"
#include "shell/ServiceControlManager.h"

class SystemctlEssai {
 public:
  SystemctlEssai() {
    char modele[] = "/tmp/essaisystemdXXXXXX";
    FDossier = mkdtemp(modele);
    TServiceControlManager::DefinirDossierUnites(DepuisUtf8(FDossier));
    TServiceControlManager::DefinirExecuteur([this](const std::vector<Chaine>& AArguments, TResultatExecution& AResultat) {
      Appels.push_back(AArguments);
      AResultat.CodeSortie = CodeSortie;
      if (AArguments.size() > 1 && AArguments[1] == u"show") {
        const auto etat = Etats.find(AArguments.back());
        AResultat.Sortie = etat == Etats.end() ? "inactive\n" : etat->second + "\n";
      }
      return true;
    });
  }
  ~SystemctlEssai() {
    TServiceControlManager::DefinirExecuteur();
    TServiceControlManager::DefinirDossierUnites(u"/etc/systemd/system/");
    std::filesystem::remove_all(FDossier);
  }
  SystemctlEssai(const SystemctlEssai&) = delete;
  SystemctlEssai& operator=(const SystemctlEssai&) = delete;

  std::string Chemin(const std::string& ANom) const { return FDossier + "/" + ANom; }
  bool Existe(const std::string& ANom) const { return std::filesystem::exists(Chemin(ANom)); }
  std::string Lire(const std::string& ANom) const {
    std::ifstream fichier(Chemin(ANom), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  }
  void Ecrire(const std::string& ANom, const std::string& AOctets) const {
    std::ofstream(Chemin(ANom), std::ios::binary) << AOctets;
  }

  std::vector<std::vector<Chaine>> Appels;
  // By unit name ("x.service"): systemd's ActiveState.
  std::map<Chaine, std::string> Etats;
  int CodeSortie = 0;

 private:
  std::string FDossier;
};
