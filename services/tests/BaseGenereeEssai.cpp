#include "services/tests/BaseGenereeEssai.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/Conversions.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

TBaseGenereeEssai::TBaseGenereeEssai(const std::string& ANom, uint32_t AGraine) {
  GenerateurBaseScolaire::PreparerProgramme();
  std::string modele = (std::filesystem::temp_directory_path() / (ANom + "-XXXXXX")).string();
  std::vector<char> chemin(modele.begin(), modele.end());
  chemin.push_back('\0');
  if (::mkdtemp(chemin.data()) == nullptr) throw std::runtime_error("mkdtemp " + modele);
  FDossier = chemin.data();
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = AGraine;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = DepuisUtf8((FDossier / "base.vlm").string());
  GenerateurBaseScolaire::Generer(options);
  FFichier = options.Sortie;
}

TBaseGenereeEssai::~TBaseGenereeEssai() {
  std::error_code erreur;
  std::filesystem::remove_all(FDossier, erreur);
}
