#include "shell/PaquetModuleLangue.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "foundation/Hachage.h"
#include "foundation/Repertoire.h"
#include "platform/Chaines.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/ParcoursRepertoire.h"
#include "platform/RepertoiresPrives.h"
#include "platform/SauvegardeFichiers.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(EModuleLangueIncorrect, Exception, nullptr)

namespace PaquetModuleLangue {
namespace {

constexpr char kSignature[4] = {'M', 'K', 'M', 'L'};
constexpr uint32_t kVersion = 1;
constexpr size_t kLongueurNomMax = 255;

struct TEntree {
  std::string Type;
  std::string Nom;
  std::vector<uint8_t> Donnees;
};

[[noreturn]] void Refuser(const Chaine& ARaison) {
  throw EModuleLangueIncorrect(Format(LoadResString(rsPaquetModuleLangueIncorrect), {ARaison}));
}

// Resource names are looked up in capitals; a name must be usable as one
// folder or file name and be found again by that lookup.
bool EstNomRessource(std::string_view ANom) {
  if (ANom.empty() || ANom.size() > kLongueurNomMax || ANom == "." || ANom == "..") return false;
  return std::all_of(ANom.begin(), ANom.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

void AjouterU16(std::vector<uint8_t>& AOctets, uint16_t AValeur) {
  AOctets.push_back(static_cast<uint8_t>(AValeur));
  AOctets.push_back(static_cast<uint8_t>(AValeur >> 8));
}
void AjouterU32(std::vector<uint8_t>& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

std::vector<uint8_t> LireFichier(const Chaine& AChemin) {
  TFileStream fichier(AChemin, TFileStream::fmOpenRead);
  const int64_t taille = fichier.GetSize();
  if (taille > INT32_MAX) Refuser(Format(LoadResString(rsRessourceTropGrande), {AChemin}));
  std::vector<uint8_t> octets(static_cast<size_t>(taille));
  if (!octets.empty()) fichier.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

class TLecteur {
 public:
  explicit TLecteur(const std::vector<uint8_t>& AOctets) : FOctets(AOctets) {}
  const uint8_t* Prendre(size_t ATaille) {
    if (FOctets.size() - FPosition < ATaille) Refuser(LoadResString(rsPaquetTronque));
    const uint8_t* p = FOctets.data() + FPosition;
    FPosition += ATaille;
    return p;
  }
  uint16_t U16() {
    const uint8_t* p = Prendre(2);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  uint32_t U32() {
    const uint8_t* p = Prendre(4);
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
  }
  std::string Nom() {
    const uint16_t taille = U16();
    const uint8_t* p = Prendre(taille);
    std::string nom(reinterpret_cast<const char*>(p), taille);
    if (!EstNomRessource(nom)) Refuser(Format(LoadResString(rsNomRessourceInvalide), {DepuisAnsi(nom)}));
    return nom;
  }
  bool Fini() const { return FPosition == FOctets.size(); }

 private:
  const std::vector<uint8_t>& FOctets;
  size_t FPosition = 0;
};

std::vector<TEntree> Lire(const std::vector<uint8_t>& APaquet) {
  TLecteur lecteur(APaquet);
  if (!std::equal(std::begin(kSignature), std::end(kSignature), lecteur.Prendre(4)))
    Refuser(LoadResString(rsPaquetSignatureInvalide));
  const uint32_t version = lecteur.U32();
  if (version != kVersion) Refuser(Format(LoadResString(rsPaquetVersionInconnue), {static_cast<int64_t>(version)}));
  const uint32_t nombre = lecteur.U32();
  std::vector<TEntree> entrees;
  for (uint32_t i = 0; i < nombre; ++i) {
    TEntree entree;
    entree.Type = lecteur.Nom();
    entree.Nom = lecteur.Nom();
    const uint32_t taille = lecteur.U32();
    const uint8_t* donnees = lecteur.Prendre(taille);
    entree.Donnees.assign(donnees, donnees + taille);
    if (!entrees.empty() && std::tie(entrees.back().Type, entrees.back().Nom) >= std::tie(entree.Type, entree.Nom))
      Refuser(Format(LoadResString(rsPaquetOrdreInvalide), {DepuisAnsi(entree.Type + "/" + entree.Nom)}));
    entrees.push_back(std::move(entree));
  }
  if (!lecteur.Fini()) Refuser(LoadResString(rsPaquetOctetsEnTrop));
  return entrees;
}

Chaine Joindre(const Chaine& ADossier, const std::string& ANom) {
  Chaine chemin = ADossier;
  if (!chemin.empty() && chemin.back() != u'/' && chemin.back() != u'\\') chemin += u'/';
  return chemin + DepuisAnsi(ANom);
}

}  // namespace

std::vector<uint8_t> Empaqueter(const Chaine& ADossier) {
  std::vector<TEntree> entrees;
  std::vector<TEntreeRepertoire> types;
  if (!ListerRepertoire(ADossier, u"*", types)) Refuser(Format(LoadResString(rsDossierModuleIllisible), {ADossier}));
  for (const auto& type : types) {
    if (!type.EstRepertoire || type.EstLienSymbolique) continue;
    const std::string nomType = VersUtf8(type.Nom);
    if (!EstNomRessource(nomType)) Refuser(Format(LoadResString(rsNomRessourceInvalide), {type.Nom}));
    const Chaine dossierType = Joindre(ADossier, nomType);
    std::vector<TEntreeRepertoire> noms;
    if (!ListerRepertoire(dossierType, u"*", noms))
      Refuser(Format(LoadResString(rsDossierModuleIllisible), {dossierType}));
    for (const auto& nom : noms) {
      if (nom.EstRepertoire || nom.EstLienSymbolique) continue;
      const std::string nomRessource = VersUtf8(nom.Nom);
      if (!EstNomRessource(nomRessource)) Refuser(Format(LoadResString(rsNomRessourceInvalide), {nom.Nom}));
      entrees.push_back(TEntree{nomType, nomRessource, LireFichier(Joindre(dossierType, nomRessource))});
    }
  }
  std::sort(entrees.begin(), entrees.end(),
            [](const TEntree& A, const TEntree& B) { return std::tie(A.Type, A.Nom) < std::tie(B.Type, B.Nom); });
  std::vector<uint8_t> paquet(std::begin(kSignature), std::end(kSignature));
  AjouterU32(paquet, kVersion);
  AjouterU32(paquet, static_cast<uint32_t>(entrees.size()));
  for (const auto& entree : entrees) {
    AjouterU16(paquet, static_cast<uint16_t>(entree.Type.size()));
    paquet.insert(paquet.end(), entree.Type.begin(), entree.Type.end());
    AjouterU16(paquet, static_cast<uint16_t>(entree.Nom.size()));
    paquet.insert(paquet.end(), entree.Nom.begin(), entree.Nom.end());
    AjouterU32(paquet, static_cast<uint32_t>(entree.Donnees.size()));
    paquet.insert(paquet.end(), entree.Donnees.begin(), entree.Donnees.end());
  }
  return paquet;
}

void Depaqueter(const std::vector<uint8_t>& APaquet, const Chaine& ADossier) {
  const std::vector<TEntree> entrees = Lire(APaquet);
  if (!CreerRepertoirePrive(ADossier)) Refuser(Format(LoadResString(rsDossierModuleNonCree), {ADossier}));
  try {
    std::string typeCree;
    for (const auto& entree : entrees) {
      const Chaine dossierType = Joindre(ADossier, entree.Type);
      if (entree.Type != typeCree) {
        if (!CreerRepertoirePrive(dossierType)) Refuser(Format(LoadResString(rsDossierModuleNonCree), {dossierType}));
        typeCree = entree.Type;
      }
      const std::string_view octets(reinterpret_cast<const char*>(entree.Donnees.data()), entree.Donnees.size());
      if (!EcrireFichierSur(Joindre(dossierType, entree.Nom), octets, true))
        Refuser(Format(LoadResString(rsDossierModuleNonCree), {Joindre(dossierType, entree.Nom)}));
    }
  } catch (...) {
    // Leave no half-written module behind; the error goes on to the caller.
    TDirectory::Delete(ADossier, true);
    throw;
  }
}

bool InstallerPaquet(const std::vector<uint8_t>& APaquet, const Chaine& ADigestPublie, const Chaine& AModule) {
  if (CompareText(Hachage::MD5EnHexa(Hachage::MD5Octets(APaquet)), ADigestPublie) != 0) return false;
  const Chaine nouveau = AModule + u".maj";
  const Chaine ancien = AModule + u".ancien";
  // Leftovers of an interrupted update.
  if (TDirectory::Exists(nouveau)) TDirectory::Delete(nouveau, true);
  if (TDirectory::Exists(ancien)) TDirectory::Delete(ancien, true);
  Depaqueter(APaquet, nouveau);
  const bool existait = TDirectory::Exists(AModule);
  bool remplace = !existait || RenommerEntree(AModule, ancien);
  if (remplace && !RenommerEntree(nouveau, AModule)) {
    if (existait) RenommerEntree(ancien, AModule);
    remplace = false;
  }
  TDirectory::Delete(remplace ? ancien : nouveau, true);
  return remplace;
}

}  // namespace PaquetModuleLangue
