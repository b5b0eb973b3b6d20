#include "platform/FluxFichierSousRacine.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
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

constexpr int kDrapeauxOuverture = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// The file opened by the kernel itself beneath the root (openat2 with
// RESOLVE_BENEATH: no step, link or ".." may leave it, checked as the path
// is walked): two calls where the checks by names take a dozen, which
// counts for a server sending the same scripts all day. The descriptor, or
// -1 with AErreur: ENOENT or ENOTDIR when there is no such file beneath the
// root; anything else (an older kernel, a file name not under the root's,
// a link the kernel will not follow beneath it, such as an absolute one)
// leaves the decision to the checks by names.
// The part of AFichier below ARacine, without its leading "/"; false when
// AFichier does not begin with ARacine's name or names nothing below it.
bool PartieSousRacine(const std::string& ARacine, const std::string& AFichier, std::string& ARacineSansFin,
                      std::string& APartie) {
  ARacineSansFin = ARacine;
  std::string& racine = ARacineSansFin;
  while (racine.size() > 1 && racine.back() == '/') racine.pop_back();
  if (AFichier.size() <= racine.size() || AFichier.compare(0, racine.size(), racine) != 0 ||
      (racine != "/" && AFichier[racine.size()] != '/'))
    return false;
  const size_t debut = AFichier.find_first_not_of('/', racine.size());
  if (debut == std::string::npos) return false;
  APartie = AFichier.substr(debut);
  return true;
}

int OuvrirSousRacineParLeNoyau(const std::string& ARacine, const std::string& AFichier, int& AErreur) {
  AErreur = EXDEV;
  std::string racine;
  std::string partie;
  if (!PartieSousRacine(ARacine, AFichier, racine, partie)) return -1;
  const int dossier = ::open(racine.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dossier < 0) return -1;
  open_how comment{};
  comment.flags = static_cast<uint64_t>(kDrapeauxOuverture);
  comment.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  long descripteur;
  do {
    descripteur = ::syscall(SYS_openat2, dossier, partie.c_str(), &comment, sizeof(comment));
  } while (descripteur < 0 && errno == EINTR);
  AErreur = descripteur < 0 ? errno : 0;
  ::close(dossier);
  return static_cast<int>(descripteur);
}

// Each name of APartie opened beneath the folder opened before it, from
// ADossier on, without following a link: a link at any step answers ELOOP
// (the file) or ENOTDIR (a folder on the way), "." and ".." are refused.
// The descriptor of the file, or -1 with errno.
int OuvrirNomParNomSansLien(int ADossier, const std::string& APartie) {
  int dossier = ADossier;
  size_t debut = 0;
  for (;;) {
    const size_t barre = APartie.find('/', debut);
    const std::string nom = APartie.substr(debut, barre == std::string::npos ? std::string::npos : barre - debut);
    debut = barre == std::string::npos ? APartie.size() : APartie.find_first_not_of('/', barre);
    if (debut == std::string::npos) debut = APartie.size();
    const bool dernier = debut >= APartie.size();
    int ouvert = -1;
    if (nom.empty() || nom == "." || nom == "..") {
      errno = ENOENT;
    } else {
      const int drapeaux = dernier ? kDrapeauxOuverture | O_NOFOLLOW : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
      do {
        ouvert = ::openat(dossier, nom.c_str(), drapeaux);
      } while (ouvert < 0 && errno == EINTR);
    }
    const int code = errno;
    if (dossier != ADossier) ::close(dossier);
    errno = code;
    if (ouvert < 0 || dernier) return ouvert;
    dossier = ouvert;
  }
}

}  // namespace

MK_DEFINIR_CLASSE(TFluxFichierSousRacine, TFileStream, nullptr)

std::unique_ptr<TFluxFichierSousRacine> TFluxFichierSousRacine::OuvrirSansLien(ChaineVue ARacine, ChaineVue AFichier) {
  if (ARacine.empty() || AFichier.empty()) return nullptr;
  std::string racine;
  std::string partie;
  if (!PartieSousRacine(CheminNatif(ARacine), CheminNatif(AFichier), racine, partie)) return nullptr;
  const int dossier = ::open(racine.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dossier < 0) return nullptr;
  const int descripteur = OuvrirNomParNomSansLien(dossier, partie);
  const int code = errno;
  ::close(dossier);
  if (descripteur < 0) {
    if (code == ENOENT || code == ENOTDIR || code == ELOOP) return nullptr;
    throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, Chaine(AFichier), code));
  }
  struct stat etat {};
  if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    ::close(descripteur);
    return nullptr;
  }
  return SurDescripteur(descripteur, AFichier, etat);
}

namespace {

// The date and the validator of a file's state: its device and inode, size,
// and last write and change to the nanosecond, as
// "dev:ino:size:mtime.ns:ctime.ns".
TEtatFichierServi EtatDeStat(const struct stat& AEtat) {
  TEtatFichierServi etat;
  etat.DerniereEcritureSeconde = DateLocaleDepuisSysteme(AEtat.st_mtim.tv_sec, 0);
  char texte[160];
  char* fin = texte + sizeof(texte);
  char* p = texte;
  auto nombre = [&](auto AValeur, char ASuite) {
    p = std::to_chars(p, fin, AValeur).ptr;
    if (ASuite != 0) *p++ = ASuite;
  };
  nombre(static_cast<uint64_t>(AEtat.st_dev), ':');
  nombre(static_cast<uint64_t>(AEtat.st_ino), ':');
  nombre(static_cast<int64_t>(AEtat.st_size), ':');
  nombre(static_cast<int64_t>(AEtat.st_mtim.tv_sec), '.');
  nombre(static_cast<int64_t>(AEtat.st_mtim.tv_nsec), ':');
  nombre(static_cast<int64_t>(AEtat.st_ctim.tv_sec), '.');
  nombre(static_cast<int64_t>(AEtat.st_ctim.tv_nsec), 0);
  etat.Validateur.assign(texte, p);
  return etat;
}

}  // namespace

std::unique_ptr<TFluxFichierSousRacine> TFluxFichierSousRacine::SurDescripteur(int ADescripteur, ChaineVue AFichier,
                                                                               const struct stat& AEtat) {
  // Opened without blocking so that a pipe could not hold the caller; the
  // mode stays, since it changes nothing for a regular file, and two calls
  // less count for a server sending the same scripts all day.
  TEtatFichierServi etat = EtatDeStat(AEtat);
  return std::unique_ptr<TFluxFichierSousRacine>(new TFluxFichierSousRacine(
      ADescripteur, Chaine(AFichier), etat.DerniereEcritureSeconde, std::move(etat.Validateur)));
}

bool TFluxFichierSousRacine::LireEtat(ChaineVue AFichier, TEtatFichierServi& AEtat) {
  if (AFichier.empty()) return false;
  struct stat etat {};
  if (::stat(CheminNatif(AFichier).c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return false;
  AEtat = EtatDeStat(etat);
  return true;
}

std::unique_ptr<TFluxFichierSousRacine> TFluxFichierSousRacine::Ouvrir(ChaineVue ARacine, ChaineVue AFichier) {
  if (ARacine.empty() || AFichier.empty()) return nullptr;
  const std::string fichier = CheminNatif(AFichier);
  struct stat etat {};
  int erreur = 0;
  int descripteur = OuvrirSousRacineParLeNoyau(CheminNatif(ARacine), fichier, erreur);
  if (descripteur < 0 && (erreur == ENOENT || erreur == ENOTDIR)) return nullptr;
  if (descripteur >= 0) {
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
      ::close(descripteur);
      return nullptr;
    }
  } else {
    std::string racine;
    std::string reel;
    if (!CheminReelSousRacine(CheminNatif(ARacine), racine)) return nullptr;
    if (!CheminReelSousRacine(fichier, reel) || !EstDansDossierReel(racine, reel)) return nullptr;
    // The resolved name holds no link: one that appears at its end meanwhile
    // is refused (ELOOP), one swapped in above it is caught by the second
    // check.
    do {
      descripteur = ::open(reel.c_str(), kDrapeauxOuverture | O_NOFOLLOW);
    } while (descripteur < 0 && errno == EINTR);
    if (descripteur < 0) {
      const int code = errno;
      if (code == ENOENT || code == ENOTDIR || code == ELOOP) return nullptr;
      throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, Chaine(AFichier), code));
    }
    std::string ouvert;
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode) ||
        !CheminDuDescripteurOuvert(descripteur, ouvert) || !EstDansDossierReel(racine, ouvert)) {
      ::close(descripteur);
      return nullptr;
    }
  }
  return SurDescripteur(descripteur, AFichier, etat);
}
