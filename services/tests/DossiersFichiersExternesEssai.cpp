#include "services/tests/DossiersFichiersExternesEssai.h"

#include <fstream>
#include <sstream>

IPtr<IConfigurationFichierExterne> TInstanciateurDossiersEssai::CreerConfiguration() {
  auto* configuration = new TConfigurationFichierExterne(FBase);
  IPtr<IConfigurationFichierExterne> garde(configuration);
  for (const TGenreFichiersEssai& genre : FGenres)
    configuration->AjouterInfosGenre(
        new TInfosGenreFichierExterne(genre.Genre, FRacine, genre.SousDossier, u"", genre.Options));
  return garde;
}

std::string LireFichierEssai(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  std::stringstream contenu;
  contenu << fichier.rdbuf();
  return contenu.str();
}
