#include "services/tests/DossiersFichiersExternesEssai.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/DisqueVolumeInformations.h"

IPtr<IConfigurationFichierExterne> TInstanciateurDossiersEssai::CreerConfiguration() {
  auto* configuration = new TConfigurationFichierExterne(FBase);
  IPtr<IConfigurationFichierExterne> garde(configuration);
  for (const TGenreFichiersEssai& genre : FGenres)
    configuration->AjouterInfosGenre(new TInfosGenreFichierExterne(genre.Genre, FRacine, genre.SousDossier,
                                                                   genre.SousDossierOriginaux, genre.Options));
  return garde;
}

std::string LireFichierEssai(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  std::stringstream contenu;
  contenu << fichier.rdbuf();
  return contenu.str();
}

std::unique_ptr<TFluxSerialisable> FluxEssai(const std::string& AContenu) {
  auto flux = std::make_unique<TFluxSerialisable>();
  if (!AContenu.empty()) flux->Write(AContenu.data(), static_cast<int32_t>(AContenu.size()));
  flux->SetPosition(0);
  return flux;
}

std::string ContenuFluxEssai(TFluxSerialisable* AFlux) {
  std::unique_ptr<TFluxSerialisable> garde(AFlux);
  if (!AFlux) return "(nil)";
  AFlux->SetPosition(0);
  std::string octets(static_cast<size_t>(AFlux->GetSize()), '\0');
  if (!octets.empty()) AFlux->Read(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

bool CreerDossierProgrammeEssai(const char* AModele, std::filesystem::path& ADossier,
                                std::filesystem::path& AProgramme) {
  std::string modele(AModele);
  if (mkdtemp(modele.data()) == nullptr) return false;
  ADossier = modele;
  AProgramme = ADossier / "programme";
  std::filesystem::create_directories(AProgramme);
  DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(AProgramme.string() + "/"));
  return true;
}

void LibererDossierProgrammeEssai(const std::filesystem::path& ADossier) {
  DisqueVolumeInformations::FixerRepertoireApplication(u"");
  std::error_code erreur;
  std::filesystem::remove_all(ADossier, erreur);
}
