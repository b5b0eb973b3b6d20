#include "platform/FluxFichierSousRacine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/InfosFichiers.h"
#include "platform/RessourcesPlateforme.h"

namespace {

// Every link, "." and ".." resolved; false when the path does not lead to
// an existing entry.
bool CheminReelSousRacine(const std::string& ANatif, std::string& AReel) {
  char* reel = ::realpath(ANatif.c_str(), nullptr);
  if (reel == nullptr) return false;
  AReel = reel;
  std::free(reel);
  return true;
}

// AChemin lies strictly inside ADossier (both resolved, absolute).
bool EstDansDossierReel(const std::string& ADossier, const std::string& AChemin) {
  if (ADossier == "/") return AChemin.size() > 1 && AChemin[0] == '/';
  return AChemin.size() > ADossier.size() + 1 && AChemin.compare(0, ADossier.size(), ADossier) == 0 &&
         AChemin[ADossier.size()] == '/';
}

// The resolved path of what a descriptor opened, as the system knows it now.
bool CheminDuDescripteurOuvert(int ADescripteur, std::string& AChemin) {
  const std::string lien = "/proc/self/fd/" + std::to_string(ADescripteur);
  std::string tampon(PATH_MAX, '\0');
  const ssize_t lus = ::readlink(lien.c_str(), tampon.data(), tampon.size());
  if (lus <= 0 || static_cast<size_t>(lus) >= tampon.size()) return false;
  tampon.resize(static_cast<size_t>(lus));
  AChemin = std::move(tampon);
  return true;
}

}  // namespace

MK_DEFINIR_CLASSE(TFluxFichierSousRacine, TFileStream, nullptr)

std::unique_ptr<TFluxFichierSousRacine> TFluxFichierSousRacine::Ouvrir(ChaineVue ARacine, ChaineVue AFichier) {
  if (ARacine.empty() || AFichier.empty()) return nullptr;
  std::string racine;
  std::string reel;
  if (!CheminReelSousRacine(CheminNatif(ARacine), racine)) return nullptr;
  if (!CheminReelSousRacine(CheminNatif(AFichier), reel) || !EstDansDossierReel(racine, reel)) return nullptr;
  // The resolved name holds no link: one that appears at its end meanwhile
  // is refused (ELOOP), one swapped in above it is caught by the second
  // check.
  int descripteur;
  do {
    descripteur = ::open(reel.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  } while (descripteur < 0 && errno == EINTR);
  if (descripteur < 0) {
    const int code = errno;
    if (code == ENOENT || code == ENOTDIR || code == ELOOP) return nullptr;
    throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, Chaine(AFichier), code));
  }
  struct stat etat {};
  std::string ouvert;
  if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode) ||
      !CheminDuDescripteurOuvert(descripteur, ouvert) || !EstDansDossierReel(racine, ouvert)) {
    ::close(descripteur);
    return nullptr;
  }
  // Opened without blocking so that a pipe could not hold the caller; a
  // regular file reads the same either way, but its stream expects the
  // ordinary mode.
  const int drapeaux = ::fcntl(descripteur, F_GETFL);
  if (drapeaux >= 0) ::fcntl(descripteur, F_SETFL, drapeaux & ~O_NONBLOCK);
  const TDateTime derniereEcriture = DateLocaleDepuisSysteme(etat.st_mtim.tv_sec, 0);
  std::string validateur = std::to_string(etat.st_dev) + ":" + std::to_string(etat.st_ino) + ":" +
                           std::to_string(etat.st_size) + ":" + std::to_string(etat.st_mtim.tv_sec) + "." +
                           std::to_string(etat.st_mtim.tv_nsec) + ":" + std::to_string(etat.st_ctim.tv_sec) + "." +
                           std::to_string(etat.st_ctim.tv_nsec);
  return std::unique_ptr<TFluxFichierSousRacine>(
      new TFluxFichierSousRacine(descripteur, Chaine(AFichier), derniereEcriture, std::move(validateur)));
}
