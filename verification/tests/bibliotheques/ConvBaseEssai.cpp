// A conversion library for the compaction's tests. Each copy of it reads
// what to do from the text file beside it named after it plus ".essai":
//   journal <path>          where it appends a line per event
//   versions 5.2.0.0 ...    the versions it handles (all four numbers)
//   mode ok|echec|nul|vide  Convertir succeeds; fails; answers success with
//                           a null pointer; with a size of 0
//   cible 21.0.1.0          the version its conversion writes in the header
//   ajout 4096              bytes of 0 its conversion appends
// Its conversion checks that the file is a base file whole (headers, then
// sections each inside the file), writes the target version into the file
// header and replaces every "ConvAvant" by "ConvApres"; a file cut short is
// not converted. The journal's lines: "charge <name>", "version <name>
// <attribute> <n1> <n2> <n3> <n4>", "convertir <name> <size>", "liberer
// <name> <0|1 for a null pointer>", "decharge <name>".
// Built once whole and once without each export (MK_SANS_VERSION_EST_GEREE,
// MK_SANS_CONVERTIR, MK_SANS_LIBERER_MEMOIRE).
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "verification/ConversionBase.h"

namespace {

struct TReglages {
  std::string Nom;
  std::string Journal;
  std::vector<std::array<uint32_t, 4>> Versions;
  std::string Mode = "ok";
  bool AvecCible = false;
  std::array<uint32_t, 4> Cible{};
  size_t Ajout = 0;
};

void Marqueur() {}

std::string CheminPropre() {
  Dl_info infos{};
  if (::dladdr(reinterpret_cast<void*>(&Marqueur), &infos) == 0 || infos.dli_fname == nullptr) return std::string();
  return infos.dli_fname;
}

bool LireVersion(const std::string& ATexte, std::array<uint32_t, 4>& AVersion) {
  std::istringstream flux(ATexte);
  std::string numero;
  for (size_t i = 0; i < 4; ++i) {
    if (!std::getline(flux, numero, '.') || numero.empty()) return false;
    AVersion[i] = static_cast<uint32_t>(std::strtoul(numero.c_str(), nullptr, 10));
  }
  return true;
}

TReglages Reglages() {
  TReglages reglages;
  const std::string chemin = CheminPropre();
  reglages.Nom = chemin.substr(chemin.find_last_of('/') + 1);
  std::ifstream fichier(chemin + ".essai");
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    std::istringstream flux(ligne);
    std::string cle, valeur;
    flux >> cle;
    if (cle == "journal") {
      flux >> reglages.Journal;
    } else if (cle == "mode") {
      flux >> reglages.Mode;
    } else if (cle == "cible") {
      flux >> valeur;
      reglages.AvecCible = LireVersion(valeur, reglages.Cible);
    } else if (cle == "ajout") {
      flux >> reglages.Ajout;
    } else if (cle == "versions") {
      std::array<uint32_t, 4> version{};
      while (flux >> valeur)
        if (LireVersion(valeur, version)) reglages.Versions.push_back(version);
    }
  }
  return reglages;
}

void Journaliser(const std::string& AEvenement, const std::string& ADetail = std::string()) {
  const TReglages reglages = Reglages();
  if (reglages.Journal.empty()) return;
  std::ofstream(reglages.Journal, std::ios::app)
      << AEvenement << " " << reglages.Nom << (ADetail.empty() ? "" : " ") << ADetail << "\n";
}

__attribute__((constructor)) void AuChargement() { Journaliser("charge"); }
__attribute__((destructor)) void AuDechargement() { Journaliser("decharge"); }

#ifndef MK_SANS_CONVERTIR
// A little-endian signed 32-bit value at APosition, when the bytes are
// there.
bool LireEntier(const uint8_t* AOctets, size_t ATaille, size_t& APosition, int32_t& AValeur) {
  if (ATaille - APosition < 4) return false;
  uint32_t valeur = 0;
  for (size_t i = 0; i < 4; ++i) valeur |= static_cast<uint32_t>(AOctets[APosition + i]) << (8 * i);
  APosition += 4;
  AValeur = static_cast<int32_t>(valeur);
  return true;
}

bool LireChaine(const uint8_t* AOctets, size_t ATaille, size_t& APosition, std::string& AChaine) {
  int32_t longueur = 0;
  if (!LireEntier(AOctets, ATaille, APosition, longueur) || longueur < 0 ||
      static_cast<size_t>(longueur) > ATaille - APosition)
    return false;
  AChaine.assign(reinterpret_cast<const char*>(AOctets + APosition), static_cast<size_t>(longueur));
  APosition += static_cast<size_t>(longueur);
  return true;
}

bool SauterSection(const uint8_t* AOctets, size_t ATaille, size_t& APosition) {
  int32_t taille = 0;
  if (!LireEntier(AOctets, ATaille, APosition, taille) || taille < 0 ||
      static_cast<size_t>(taille) > ATaille - APosition)
    return false;
  APosition += static_cast<size_t>(taille);
  return true;
}

// The two headers, then PARAM, DATA and CMD sections up to the last byte.
bool EstFichierDeBaseEntier(const uint8_t* AOctets, size_t ATaille) {
  constexpr size_t kEnteteFichier = 276;
  if (ATaille < kEnteteFichier + 4) return false;
  const bool format10 = AOctets[2] == 1 && AOctets[3] == 0;
  size_t position = kEnteteFichier + (format10 ? 4 : 44);
  if (position > ATaille) return false;
  while (position < ATaille) {
    std::string etiquette, nom, classe;
    if (!LireChaine(AOctets, ATaille, position, etiquette)) return false;
    if (etiquette == "DATA" && (!LireChaine(AOctets, ATaille, position, nom) ||
                                !LireChaine(AOctets, ATaille, position, classe)))
      return false;
    if (etiquette != "PARAM" && etiquette != "DATA" && etiquette != "CMD") return false;
    if (!SauterSection(AOctets, ATaille, position)) return false;
  }
  return true;
}
#endif

}  // namespace

extern "C" {

#ifndef MK_SANS_VERSION_EST_GEREE
__attribute__((visibility("default"))) uint32_t VersionEstGeree(uint32_t AAttribut, uint32_t ANumero1,
                                                                uint32_t ANumero2, uint32_t ANumero3,
                                                                uint32_t ANumero4) {
  Journaliser("version", std::to_string(AAttribut) + " " + std::to_string(ANumero1) + " " +
                             std::to_string(ANumero2) + " " + std::to_string(ANumero3) + " " +
                             std::to_string(ANumero4));
  const std::array<uint32_t, 4> version{ANumero1, ANumero2, ANumero3, ANumero4};
  for (const auto& geree : Reglages().Versions)
    if (geree == version) return 1;
  // Only the low byte says yes: the bits above it mean nothing.
  return 0xFFFFFF00u;
}
#endif

#ifndef MK_SANS_CONVERTIR
__attribute__((visibility("default"))) int32_t Convertir(const void* AContenu, int64_t ATaille, void** AConverti,
                                                         uint32_t* ATailleConvertie) {
  Journaliser("convertir", std::to_string(ATaille));
  const TReglages reglages = Reglages();
  *AConverti = nullptr;
  *ATailleConvertie = 0;
  if (reglages.Mode == "echec") return 0;
  if (reglages.Mode == "nul") {
    *ATailleConvertie = 16;
    return 1;
  }
  if (reglages.Mode == "vide") {
    *AConverti = std::malloc(1);
    return 1;
  }
  const auto* entree = static_cast<const uint8_t*>(AContenu);
  const auto taille = static_cast<size_t>(ATaille);
  if (ATaille <= 0 || !EstFichierDeBaseEntier(entree, taille)) return 0;
  auto* sortie = static_cast<uint8_t*>(std::calloc(taille + reglages.Ajout, 1));
  std::memcpy(sortie, entree, taille);
  if (reglages.AvecCible)
    for (size_t i = 0; i < 4; ++i)
      for (size_t octet = 0; octet < 4; ++octet)
        sortie[260 + 4 * i + octet] = static_cast<uint8_t>(reglages.Cible[i] >> (8 * octet));
  static constexpr char kAvant[] = "ConvAvant";
  static constexpr char kApres[] = "ConvApres";
  constexpr size_t kLongueur = sizeof kAvant - 1;
  for (size_t i = 0; i + kLongueur <= taille; ++i)
    if (std::memcmp(sortie + i, kAvant, kLongueur) == 0) std::memcpy(sortie + i, kApres, kLongueur);
  *AConverti = sortie;
  *ATailleConvertie = static_cast<uint32_t>(taille + reglages.Ajout);
  return 1;
}
#endif

#ifndef MK_SANS_LIBERER_MEMOIRE
__attribute__((visibility("default"))) void LibererMemoire(void* AConverti) {
  Journaliser("liberer", AConverti == nullptr ? "0" : "1");
  std::free(AConverti);
}
#endif
}
