#include "platform/OperationsFichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/DescripteurFichier.h"
#include "platform/ErreurSysteme.h"

namespace {

bool Echec() {
  SetLastError(errno);
  return false;
}

using Descripteur = TDescripteurFichier;

std::string DossierDe(const std::string& AChemin) {
  const size_t barre = AChemin.find_last_of('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return AChemin.substr(0, barre);
}

bool SynchroniserDossier(const std::string& ADossier) {
  Descripteur dossier(::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return dossier.Valide() && ::fsync(dossier.Valeur()) == 0;
}

}  // namespace

bool SupprimerFichier(ChaineVue AChemin) {
  const std::string chemin = CheminNatif(AChemin);
  struct stat etat {};
  if (::lstat(chemin.c_str(), &etat) != 0) return Echec();
  if (S_ISDIR(etat.st_mode)) {
    SetLastError(EISDIR);
    return false;
  }
  if (S_ISREG(etat.st_mode) && (etat.st_mode & 0222) == 0) {
    SetLastError(EACCES);
    return false;
  }
  return ::unlink(chemin.c_str()) == 0 || Echec();
}

bool CreerRepertoire(ChaineVue AChemin) { return ::mkdir(CheminNatif(AChemin).c_str(), 0777) == 0 || Echec(); }

bool CreerRepertoires(ChaineVue AChemin) {
  const std::string chemin = CheminNatif(AChemin);
  if (chemin.empty()) {
    SetLastError(ENOENT);
    return false;
  }
  for (size_t fin = chemin.find('/', 1);; fin = chemin.find('/', fin + 1)) {
    const std::string partiel = chemin.substr(0, fin);
    if (!partiel.empty() && ::mkdir(partiel.c_str(), 0777) != 0 && errno != EEXIST) return Echec();
    if (fin == std::string::npos) break;
  }
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return Echec();
  if (!S_ISDIR(etat.st_mode)) {
    SetLastError(ENOTDIR);
    return false;
  }
  return true;
}

bool SupprimerRepertoire(ChaineVue AChemin) { return ::rmdir(CheminNatif(AChemin).c_str()) == 0 || Echec(); }

namespace {

// ADurable: the copy and its folder are flushed to disk before the answer.
bool CopierFichierSelonOptions(ChaineVue ASource, ChaineVue ADestination, bool AEchouerSiExiste, bool ADurable) {
  const std::string source = CheminNatif(ASource);
  const std::string destination = CheminNatif(ADestination);
  Descripteur entree(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!entree.Valide()) return Echec();
  struct stat etat {};
  if (::fstat(entree.Valeur(), &etat) != 0) return Echec();
  if (S_ISDIR(etat.st_mode)) {
    SetLastError(EISDIR);
    return false;
  }
  if (AEchouerSiExiste) {
    struct stat existante {};
    if (::lstat(destination.c_str(), &existante) == 0) {
      SetLastError(EEXIST);
      return false;
    }
  }
  // The copy is built under a temporary name and renamed at the end, so that
  // a reader never sees half a file.
  std::string temporaire = destination + ".copieXXXXXX";
  Descripteur sortie(::mkostemp(temporaire.data(), O_CLOEXEC));
  if (!sortie.Valide()) return Echec();
  auto abandonner = [&]() {
    const int sauve = errno;
    ::unlink(temporaire.c_str());
    SetLastError(sauve);
    return false;
  };
  uint8_t tampon[64 * 1024];
  for (;;) {
    const ssize_t lus = ::read(entree.Valeur(), tampon, sizeof tampon);
    if (lus < 0) {
      if (errno == EINTR) continue;
      return abandonner();
    }
    if (lus == 0) break;
    if (!EcrireTout(sortie.Valeur(), tampon, static_cast<size_t>(lus))) return abandonner();
  }
  const struct timespec dates[2] = {etat.st_atim, etat.st_mtim};
  if (::fchmod(sortie.Valeur(), etat.st_mode & 07777) != 0 || ::futimens(sortie.Valeur(), dates) != 0 ||
      (ADurable && ::fsync(sortie.Valeur()) != 0) || !sortie.Fermer()) {
    return abandonner();
  }
  if (AEchouerSiExiste) {
    // link() refuses an existing name, which closes the window between the
    // test above and the rename.
    if (::link(temporaire.c_str(), destination.c_str()) != 0) return abandonner();
    ::unlink(temporaire.c_str());
  } else if (::rename(temporaire.c_str(), destination.c_str()) != 0) {
    return abandonner();
  }
  if (ADurable && !SynchroniserDossier(DossierDe(destination))) return Echec();
  return true;
}

}  // namespace

bool CopierFichier(ChaineVue ASource, ChaineVue ADestination, bool AEchouerSiExiste) {
  return CopierFichierSelonOptions(ASource, ADestination, AEchouerSiExiste, false);
}

bool CopierFichierDurable(ChaineVue ASource, ChaineVue ADestination) {
  return CopierFichierSelonOptions(ASource, ADestination, true, true);
}

bool CreerFichierUnique(ChaineVue ARepertoire, ChaineVue APrefixe, Chaine& ANom) {
  std::string modele = CheminNatif(ARepertoire);
  if (!modele.empty() && modele.back() != '/') modele += '/';
  modele += CheminNatif(APrefixe) + "XXXXXX";
  Descripteur fichier(::mkostemp(modele.data(), O_CLOEXEC));
  if (!fichier.Valide()) return Echec();
  ANom = DepuisCheminNatif(modele);
  return true;
}

namespace {

std::atomic<TPanneEcritureAtomique> gPanneEcritureAtomique{nullptr};

// The errno of the fault a test put on this step; 0: none.
int PanneInjectee(TypeEtapeEcritureAtomique AEtape) {
  const TPanneEcritureAtomique panne = gPanneEcritureAtomique.load(std::memory_order_acquire);
  return panne != nullptr ? panne(AEtape) : 0;
}

// One system step of an atomic write, unless a test made it fail.
template <class TAppel>
bool Etape(TypeEtapeEcritureAtomique AEtape, TAppel AAppel) {
  if (const int code = PanneInjectee(AEtape)) {
    errno = code;
    return false;
  }
  return AAppel();
}

// The bytes in pieces, each a step of its own.
bool EcrireMorceaux(int ADescripteur, std::string_view AOctets) {
  const auto* octets = reinterpret_cast<const uint8_t*>(AOctets.data());
  for (size_t fait = 0; fait < AOctets.size();) {
    const size_t taille = std::min(AOctets.size() - fait, kTailleMorceauEcritureAtomique);
    if (const int code = PanneInjectee(TypeEtapeEcritureAtomique::Ecriture)) {
      // A disk that fills up takes part of the piece before it refuses.
      EcrireTout(ADescripteur, octets + fait, taille / 2);
      errno = code;
      return false;
    }
    if (!EcrireTout(ADescripteur, octets + fait, taille)) return false;
    fait += taille;
  }
  return true;
}

// Removes the temporary on every way out until it has taken the file's name.
class TRetraitTemporaire {
 public:
  explicit TRetraitTemporaire(const std::string& ANom) : FNom(ANom) {}
  ~TRetraitTemporaire() {
    if (!FActif) return;
    const int sauve = errno;
    ::unlink(FNom.c_str());
    errno = sauve;
  }
  TRetraitTemporaire(const TRetraitTemporaire&) = delete;
  TRetraitTemporaire& operator=(const TRetraitTemporaire&) = delete;
  void Renoncer() { FActif = false; }

 private:
  const std::string& FNom;
  bool FActif = true;
};

}  // namespace

TPanneEcritureAtomique InstallerPanneEcritureAtomique(TPanneEcritureAtomique APanne) {
  return gPanneEcritureAtomique.exchange(APanne, std::memory_order_acq_rel);
}

bool EcrireFichierAtomique(ChaineVue AChemin, const std::vector<uint8_t>& AOctets) {
  return EcrireFichierAtomique(
      AChemin, std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()), false);
}

bool EcrireFichierAtomique(ChaineVue AChemin, std::string_view AOctets, bool APrive) {
  TEcritureAtomique ecriture;
  ecriture.Prive = APrive;
  return EcrireFichierAtomique(AChemin, AOctets, ecriture);
}

bool EcrireFichierAtomique(ChaineVue AChemin, std::string_view AOctets, TEcritureAtomique& AEcriture) {
  using E = TypeEtapeEcritureAtomique;
  AEcriture.Remplace = false;
  auto echec = [&](E AEtape) {
    AEcriture.EtapeEnEchec = AEtape;
    return Echec();
  };
  const std::string chemin = CheminNatif(AChemin);
  // The new file keeps the permissions of the one it replaces; mkostemp
  // creates it 0600, so a private file is never readable by others, even for
  // the instant before its mode is set.
  mode_t mode = 0644;
  struct stat ancien {};
  if (AEcriture.Prive)
    mode = 0600;
  else if (::stat(chemin.c_str(), &ancien) == 0)
    mode = ancien.st_mode & 07777;
  std::string temporaire = chemin + ".tmpXXXXXX";
  Descripteur fichier;
  if (!Etape(E::Creation, [&] {
        fichier = Descripteur(::mkostemp(temporaire.data(), O_CLOEXEC));
        return fichier.Valide();
      }))
    return echec(E::Creation);
  TRetraitTemporaire retrait(temporaire);
  if (::fchmod(fichier.Valeur(), mode) != 0) return echec(E::Creation);
  if (!EcrireMorceaux(fichier.Valeur(), AOctets)) return echec(E::Ecriture);
  if (!Etape(E::Synchronisation, [&] { return ::fsync(fichier.Valeur()) == 0; })) return echec(E::Synchronisation);
  if (AEcriture.AvantRenommage && !AEcriture.AvantRenommage(fichier.Valeur())) return echec(E::Renommage);
  // close() may report a write the system had put off: it counts with the
  // flush.
  if (!fichier.Fermer()) return echec(E::Synchronisation);
  if (!Etape(E::Renommage, [&] { return ::rename(temporaire.c_str(), chemin.c_str()) == 0; }))
    return echec(E::Renommage);
  retrait.Renoncer();
  AEcriture.Remplace = true;
  if (!Etape(E::SynchronisationDossier, [&] { return SynchroniserDossier(DossierDe(chemin)); }))
    return echec(E::SynchronisationDossier);
  return true;
}
