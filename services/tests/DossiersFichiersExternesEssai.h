#pragma once
// The folder configuration of external files the services' tests use: each
// kind given in its own sub-folder of one root, the reading back of a file
// written there, and the streams handed to and taken from the services.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/FluxSerialisable.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "platform/Texte.h"
#include "tables/communication/ConfigurationFichierExterne.h"

struct TGenreFichiersEssai {
  uint32_t Genre;
  Chaine SousDossier;
  TypeOptionsGenreFichierExterne Options;
  // The sub-folder of the kind's originals, none by default.
  Chaine SousDossierOriginaux = u"";
};

class TInstanciateurDossiersEssai final : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurDossiersEssai(TBaseXi* ABase, Chaine ARacine, std::vector<TGenreFichiersEssai> AGenres)
      : TInstanciateurConfigurationFichierExterne(ABase), FRacine(std::move(ARacine)), FGenres(std::move(AGenres)) {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override;

 private:
  Chaine FRacine;
  std::vector<TGenreFichiersEssai> FGenres;
};

// The whole file, as bytes; empty when it cannot be read.
std::string LireFichierEssai(const std::filesystem::path& AChemin);

// A stream holding AContenu, at its start.
std::unique_ptr<TFluxSerialisable> FluxEssai(const std::string& AContenu);

// The whole content of AFlux, read from its start, AFlux then freed;
// "(nil)" for no stream.
std::string ContenuFluxEssai(TFluxSerialisable* AFlux);

// A fresh temporary folder ADossier (from the mkdtemp pattern AModele)
// holding AProgramme, its "programme" folder, made the program's folder.
// False when the folder cannot be made.
bool CreerDossierProgrammeEssai(const char* AModele, std::filesystem::path& ADossier,
                                std::filesystem::path& AProgramme);
// The program's folder put back to none and ADossier removed whole.
void LibererDossierProgrammeEssai(const std::filesystem::path& ADossier);
