// generateur-services <output folder> <declaration>.svc...
// Writes the generated interfaces into the output folder; a file whose text
// does not change is not written again, so that its users are not rebuilt.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "tools/generateur-services/Generateur.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: generateur-services <dossier> <déclaration>.svc...\n";
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path sortie = argv[1];
  std::map<std::string, std::string> declarations;
  for (int i = 2; i < argc; ++i) {
    std::ifstream entree(argv[i], std::ios::binary);
    if (!entree) {
      std::cerr << argv[i] << ": illisible\n";
      return 1;
    }
    std::ostringstream texte;
    texte << entree.rdbuf();
    declarations[fs::path(argv[i]).stem().string()] = texte.str();
  }
  try {
    fs::create_directories(sortie);
    for (const GenerateurServices::TFichierGenere& fichier : GenerateurServices::Generer(declarations)) {
      const fs::path chemin = sortie / fichier.Nom;
      std::ifstream ancien(chemin, std::ios::binary);
      std::ostringstream texte;
      if (ancien) texte << ancien.rdbuf();
      if (ancien && texte.str() == fichier.Texte) continue;
      ancien.close();
      std::ofstream ecrit(chemin, std::ios::binary | std::ios::trunc);
      ecrit << fichier.Texte;
      if (!ecrit) {
        std::cerr << chemin << ": écriture impossible\n";
        return 1;
      }
    }
  } catch (const GenerateurServices::EErreurDeclaration& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
