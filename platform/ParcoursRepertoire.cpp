#include "platform/ParcoursRepertoire.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"

namespace {

// Wildcard match without recursion: on a mismatch, the last "*" takes one
// more character.
bool Correspond(ChaineVue ANom, ChaineVue AMasque) {
  size_t n = 0, m = 0;
  size_t etoile = ChaineVue::npos, reprise = 0;
  while (n < ANom.size()) {
    if (m < AMasque.size() && (AMasque[m] == u'?' || AMasque[m] == ANom[n])) {
      ++n;
      ++m;
    } else if (m < AMasque.size() && AMasque[m] == u'*') {
      etoile = m++;
      reprise = n;
    } else if (etoile != ChaineVue::npos) {
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < AMasque.size() && AMasque[m] == u'*') ++m;
  return m == AMasque.size();
}

struct FermerDossier {
  void operator()(DIR* ADossier) const { ::closedir(ADossier); }
};

}  // namespace

bool ContientJokers(ChaineVue AMasque) { return AMasque.find_first_of(u"*?") != ChaineVue::npos; }

bool CorrespondAuMasque(ChaineVue ANom, ChaineVue AMasque) {
  if (Correspond(ANom, AMasque)) return true;
  // "name.*" also finds "name"; "*.*" every name.
  if (AMasque.size() >= 2 && AMasque.substr(AMasque.size() - 2) == u".*" && ANom.find(u'.') == ChaineVue::npos) {
    return Correspond(ANom, AMasque.substr(0, AMasque.size() - 2));
  }
  return false;
}

bool ListerRepertoire(ChaineVue ARepertoire, ChaineVue AMasque, std::vector<TEntreeRepertoire>& AEntrees) {
  AEntrees.clear();
  const std::string chemin = ARepertoire.empty() ? std::string(".") : CheminNatif(ARepertoire);
  std::unique_ptr<DIR, FermerDossier> dossier(::opendir(chemin.c_str()));
  if (!dossier) {
    SetLastError(errno);
    return false;
  }
  const int descripteur = ::dirfd(dossier.get());
  errno = 0;
  while (const dirent* entree = ::readdir(dossier.get())) {
    const std::string nomNatif = entree->d_name;
    if (nomNatif == "." || nomNatif == "..") continue;
    Chaine nom = DepuisCheminNatif(nomNatif);
    if (!CorrespondAuMasque(nom, AMasque)) continue;
    bool estRepertoire = entree->d_type == DT_DIR;
    bool estLien = entree->d_type == DT_LNK;
    if (entree->d_type == DT_UNKNOWN) {
      struct stat etat {};
      estLien = ::fstatat(descripteur, nomNatif.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(etat.st_mode);
      estRepertoire = !estLien && S_ISDIR(etat.st_mode);
    }
    if (estLien) {
      struct stat etat {};
      estRepertoire = ::fstatat(descripteur, nomNatif.c_str(), &etat, 0) == 0 && S_ISDIR(etat.st_mode);
    }
    AEntrees.push_back({std::move(nom), estRepertoire, estLien});
    errno = 0;
  }
  if (errno != 0) {
    SetLastError(errno);
    return false;
  }
  std::sort(AEntrees.begin(), AEntrees.end(),
            [](const TEntreeRepertoire& A, const TEntreeRepertoire& B) { return A.Nom < B.Nom; });
  return true;
}
