#include "platform/NettoyageTemporaires.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/CheminsSysteme.h"

namespace {

// The suffixes the writers put after the kept file's name, before the six
// characters mkostemp draws.
constexpr char16_t kSuffixeRemplacement[] = u".tmp";
constexpr char16_t kSuffixeCopie[] = u".copie";
constexpr size_t kCaracteresTires = 6;

bool EstCaractereTire(char16_t AC) {
  return (AC >= u'A' && AC <= u'Z') || (AC >= u'a' && AC <= u'z') || (AC >= u'0' && AC <= u'9');
}

bool FinitPar(ChaineVue ATexte, ChaineVue AFin) {
  return ATexte.size() >= AFin.size() && ATexte.substr(ATexte.size() - AFin.size()) == AFin;
}

bool EstNomConserve(ChaineVue ANom, const TNomsConserves& ANomsConserves) {
  for (const Chaine& conserve : ANomsConserves) {
    if (!conserve.empty() && conserve[0] == u'*') {
      const ChaineVue fin = ChaineVue(conserve).substr(1);
      if (ANom.size() > fin.size() && FinitPar(ANom, fin)) return true;
    } else if (ANom == conserve) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool EstTemporaireDeFichierConserve(ChaineVue ANom, const TNomsConserves& ANomsConserves) {
  if (ANom.size() <= kCaracteresTires) return false;
  const ChaineVue tires = ANom.substr(ANom.size() - kCaracteresTires);
  for (char16_t c : tires)
    if (!EstCaractereTire(c)) return false;
  const ChaineVue avant = ANom.substr(0, ANom.size() - kCaracteresTires);
  for (ChaineVue suffixe : {ChaineVue(kSuffixeRemplacement), ChaineVue(kSuffixeCopie)}) {
    if (!FinitPar(avant, suffixe)) continue;
    const ChaineVue conserve = avant.substr(0, avant.size() - suffixe.size());
    if (!conserve.empty() && EstNomConserve(conserve, ANomsConserves)) return true;
  }
  return false;
}

std::vector<Chaine> NettoyerTemporaires(const Chaine& ARepertoire, const TNomsConserves& ANomsConserves) {
  std::vector<Chaine> supprimes;
  std::string dossier = CheminNatif(ARepertoire);
  if (dossier.empty()) return supprimes;
  if (dossier.back() != '/') dossier += '/';
  const std::unique_ptr<DIR, int (*)(DIR*)> flux(::opendir(dossier.c_str()), &::closedir);
  if (!flux) return supprimes;
  while (const dirent* entree = ::readdir(flux.get())) {
    const Chaine nom = DepuisCheminNatif(entree->d_name);
    if (!EstTemporaireDeFichierConserve(nom, ANomsConserves)) continue;
    const std::string chemin = dossier + entree->d_name;
    // The entry itself, never what a link points to.
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) continue;
    if (::unlink(chemin.c_str()) == 0) supprimes.push_back(nom);
  }
  return supprimes;
}
