#pragma once
// The benchmarks' school base: the generated base of seed 1, read back as the
// web server holds it and made the current base (number 0).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/BaseCourante.h"
#include "platform/Conversions.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace BaseGenereeBench {

// Generates the base in a temporary folder named ANomDossier, reads it back
// and makes it current; the folder is removed once the base is read.
inline std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> ChargerBaseGeneree(const std::string& ANomDossier) {
  GenerateurBaseScolaire::PreparerProgramme();
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / ANomDossier;
  std::filesystem::create_directories(dossier);
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 1;
  options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
  GenerateurBaseScolaire::Generer(options);
  auto relue = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(options.Sortie, 0);
  std::filesystem::remove_all(dossier);
  std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
  if (bases.empty()) bases.resize(1, nullptr);
  bases[0] = relue->Base();
  Stockage::ChangerBaseCourante(0);
  return relue;
}

}  // namespace BaseGenereeBench
