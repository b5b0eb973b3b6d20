#pragma once
// What the compaction's tests share: a program folder of their own with the
// test conversion libraries copied into it under the names a case needs
// (each with its settings file, see bibliotheques/ConvBaseEssai.cpp), the
// command line, the journal the libraries keep, small base files, and the
// application information replaced for a case.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/I_InformationApplication.h"
#include "foundation/I_InformationApplicationJV.h"
#include "platform/Texte.h"

namespace CompactageEssai {

// The variants of the test library, as CMake builds them.
inline constexpr char kEntiere[] = "Entiere";
inline constexpr char kSansVersionEstGeree[] = "SANS_VERSION_EST_GEREE";
inline constexpr char kSansConvertir[] = "SANS_CONVERTIR";
inline constexpr char kSansLibererMemoire[] = "SANS_LIBERER_MEMOIRE";

// A folder of its own under /tmp (mode 0700) holding "programme" (the
// program's folder for the object's life), "bases" and "ailleurs", each
// 0755. The program's folder and the command line are given back as they
// were when the object ends.
class TDossierEssai {
 public:
  TDossierEssai();
  ~TDossierEssai();
  TDossierEssai(const TDossierEssai&) = delete;
  TDossierEssai& operator=(const TDossierEssai&) = delete;

  std::string Chemin(const std::string& ANom) const { return FRacine + "/" + ANom; }
  Chaine Nom(const std::string& ANom) const { return DepuisUtf8(Chemin(ANom)); }

  // Copies the variant into the folder ADossier ("programme", ...) as ANom,
  // mode 0755, with its settings: the journal line, then AReglages.
  void Installer(const std::string& AVariante, const std::string& ADossier, const std::string& ANom,
                 const std::string& AReglages) const;
  // The libraries' journal, one event a line; empty when none was written.
  std::vector<std::string> Journal() const;
  void ViderJournal() const;
  // The command line becomes the program alone, or with "-DllConvBase" and
  // AValeur.
  void SansSwitch() const;
  void AvecSwitch(const Chaine& AValeur) const;

 private:
  std::string FRacine;
  std::vector<Chaine> FArguments;
};

std::string LireOctets(const std::string& AChemin);
void EcrireOctets(const std::string& AChemin, const std::string& AOctets);
// The names in a folder, in name order.
std::vector<std::string> NomsDuDossier(const std::string& ADossier);

// A base file whole: the file header of layout 1.1 with the four version
// numbers, the base header, an empty PARAM section and one CMD section
// holding ACommande.
std::string FichierBase(const std::array<uint32_t, 4>& AVersion, const std::string& ACommande);
// The same file as the test library converts it to AVersion: the header's
// numbers replaced, every "ConvAvant" become "ConvApres".
std::string FichierConverti(const std::string& AFichier, const std::array<uint32_t, 4>& AVersion);

// The application information replaced by AInformation for the object's
// life (nil: none; registered as the product's too when it is), the former
// one put back after.
class TInformationRemplacee {
 public:
  explicit TInformationRemplacee(const IPtr<IInformationApplication>& AInformation);
  ~TInformationRemplacee();
  TInformationRemplacee(const TInformationRemplacee&) = delete;
  TInformationRemplacee& operator=(const TInformationRemplacee&) = delete;

 private:
  IPtr<IInformationApplication> FAvant;
  IPtr<IInformationApplicationJV> FAvantJV;
};

}  // namespace CompactageEssai
