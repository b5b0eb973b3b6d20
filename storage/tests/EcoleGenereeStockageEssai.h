#pragma once
// The generated school's base file for the storage's tests. Header only on
// purpose: the storage's *Essai.cpp fixtures are compiled into the link's and
// the HTTP server's tests too, which do not link the generator.
// Main thread only (the generator uses the base of number 0).
#include <stdlib.h>  // mkdtemp

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Texte.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace EcoleGenereeStockageEssai {

// The generated school of the seed, small size: the bytes of its base file
// (empty when it cannot be written), and in ACompte, when given, the row
// count of every stored table as the generator reports it. The file is
// written in a fresh folder under ARacine (the system's temporary folder
// when empty), removed before the return; the file records that folder's
// path, given in ADossier when asked.
inline std::vector<uint8_t> FichierEcoleGeneree(uint32_t AGraine,
                                                std::vector<GenerateurBaseScolaire::TCompteTable>* ACompte = nullptr,
                                                const std::string& ARacine = {}, std::string* ADossier = nullptr) {
  namespace fs = std::filesystem;
  GenerateurBaseScolaire::PreparerProgramme();
  std::string modele =
      ((ARacine.empty() ? fs::temp_directory_path() : fs::path(ARacine)) / "aller-retour-XXXXXX").string();
  if (mkdtemp(modele.data()) == nullptr) return {};
  if (ADossier != nullptr) *ADossier = modele;
  const fs::path dossier = modele;
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = AGraine;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
  const std::vector<GenerateurBaseScolaire::TCompteTable> compte = GenerateurBaseScolaire::Generer(options);
  if (ACompte != nullptr) *ACompte = compte;
  std::vector<uint8_t> octets;
  {
    std::ifstream fichier(dossier / "base.vlm", std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  }
  std::error_code erreur;
  fs::remove_all(dossier, erreur);
  return octets;
}

}  // namespace EcoleGenereeStockageEssai
