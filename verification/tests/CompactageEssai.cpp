#include "verification/tests/CompactageEssai.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "shell/CmdLine.h"

namespace CompactageEssai {

TDossierEssai::TDossierEssai() {
  char modele[] = "/tmp/compactageessaiXXXXXX";
  if (::mkdtemp(modele) == nullptr) throw std::runtime_error("mkdtemp");
  FRacine = modele;
  for (const char* dossier : {"programme", "bases", "ailleurs"}) {
    std::filesystem::create_directory(Chemin(dossier));
    ::chmod(Chemin(dossier).c_str(), 0755);
  }
  for (int32_t i = 0; i <= TCmdLine::ParamCount(); ++i) FArguments.push_back(TCmdLine::ParamStr(i));
  const std::vector<Chaine> debogage = TCmdLine::ParamsDbg();
  if (!debogage.empty()) {
    FArguments.push_back(u"--");
    FArguments.insert(FArguments.end(), debogage.begin(), debogage.end());
  }
  DisqueVolumeInformations::FixerRepertoireApplication(Nom("programme"));
  SansSwitch();
}

TDossierEssai::~TDossierEssai() {
  TCmdLine::DefinirArguments(FArguments);
  DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
  // Folders a case closed to writing are opened again to be removed.
  for (const auto& entree : std::filesystem::recursive_directory_iterator(FRacine))
    if (entree.is_directory() && !entree.is_symlink()) ::chmod(entree.path().c_str(), 0700);
  std::filesystem::remove_all(FRacine);
}

void TDossierEssai::Installer(const std::string& AVariante, const std::string& ADossier, const std::string& ANom,
                              const std::string& AReglages) const {
  const std::string cible = Chemin(ADossier + "/" + ANom);
  // A new file, never the one a former load mapped.
  std::filesystem::remove(cible);
  std::filesystem::copy_file(std::string(MK_DOSSIER_BIBLIOTHEQUES_ESSAI) + "/ConvBaseEssai_" + AVariante + ".so",
                             cible, std::filesystem::copy_options::overwrite_existing);
  ::chmod(cible.c_str(), 0755);
  EcrireOctets(cible + ".essai", "journal " + Chemin("journal.txt") + "\n" + AReglages);
}

std::vector<std::string> TDossierEssai::Journal() const {
  std::vector<std::string> lignes;
  std::ifstream fichier(Chemin("journal.txt"));
  for (std::string ligne; std::getline(fichier, ligne);) lignes.push_back(ligne);
  return lignes;
}

void TDossierEssai::ViderJournal() const { std::filesystem::remove(Chemin("journal.txt")); }

void TDossierEssai::SansSwitch() const { TCmdLine::DefinirArguments({FArguments.at(0)}); }

void TDossierEssai::AvecSwitch(const Chaine& AValeur) const {
  TCmdLine::DefinirArguments({FArguments.at(0), u"-DllConvBase", AValeur});
}

std::string LireOctets(const std::string& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(fichier), {});
}

void EcrireOctets(const std::string& AChemin, const std::string& AOctets) {
  std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AOctets;
}

std::vector<std::string> NomsDuDossier(const std::string& ADossier) {
  std::vector<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(ADossier))
    noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

namespace {

void AjouterEntier(std::string& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<char>(AValeur >> (8 * i)));
}

void AjouterChaine(std::string& AOctets, const std::string& AChaine) {
  AjouterEntier(AOctets, static_cast<uint32_t>(AChaine.size()));
  AOctets += AChaine;
}

void EcrireVersion(std::string& AOctets, const std::array<uint32_t, 4>& AVersion) {
  for (size_t i = 0; i < 4; ++i)
    for (size_t octet = 0; octet < 4; ++octet)
      AOctets[260 + 4 * i + octet] = static_cast<char>(AVersion[i] >> (8 * octet));
}

}  // namespace

std::string FichierBase(const std::array<uint32_t, 4>& AVersion, const std::string& ACommande) {
  std::string octets(276, '\0');
  octets[2] = 1;
  octets[3] = 1;
  octets[4] = 7;
  octets.replace(5, 7, "VIRAMEL");
  EcrireVersion(octets, AVersion);
  std::string entete(44, '\0');
  entete[0] = 1;
  octets += entete;
  AjouterChaine(octets, "PARAM");
  AjouterEntier(octets, 0);
  AjouterChaine(octets, "CMD");
  AjouterChaine(octets, ACommande);
  return octets;
}

std::string FichierConverti(const std::string& AFichier, const std::array<uint32_t, 4>& AVersion) {
  std::string octets = AFichier;
  EcrireVersion(octets, AVersion);
  for (size_t position = octets.find("ConvAvant"); position != std::string::npos;
       position = octets.find("ConvAvant", position))
    octets.replace(position, 9, "ConvApres");
  return octets;
}

TInformationRemplacee::TInformationRemplacee(const IPtr<IInformationApplication>& AInformation)
    : FAvant(GetExtensionTypee<IInformationApplication>()),
      FAvantJV(GetExtensionTypee<IInformationApplicationJV>()) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
  if (!AInformation) return;
  if (Supports<IInformationApplicationJV>(AInformation))
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationJV::IID},
                                                       AInformation);
  else
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, AInformation);
}

TInformationRemplacee::~TInformationRemplacee() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
  if (FAvant) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FAvant);
  if (FAvantJV) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplicationJV::IID, FAvantJV);
}

}  // namespace CompactageEssai
