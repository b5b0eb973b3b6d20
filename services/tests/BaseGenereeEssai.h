#pragma once
// A small generated school, written once into a fresh temporary folder of
// its own for the tests that read it back as the program holds a base it
// loaded (GenerateurBaseScolaire::TBaseScolaireRelue). The folder goes
// with the object. Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Texte.h"

class TBaseGenereeEssai {
 public:
  // The school of seed AGraine in a folder whose name begins with ANom.
  TBaseGenereeEssai(const std::string& ANom, uint32_t AGraine);
  ~TBaseGenereeEssai();
  TBaseGenereeEssai(const TBaseGenereeEssai&) = delete;
  TBaseGenereeEssai& operator=(const TBaseGenereeEssai&) = delete;

  const Chaine& Fichier() const { return FFichier; }

 private:
  std::filesystem::path FDossier;
  Chaine FFichier;
};
