#include "platform/FluxFichierPartage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/RessourcesPlateforme.h"

namespace {

// An open that meets the file just as it is replaced opens the name again, at
// most this many times: a file replaced over and over by another process is
// that process's, and reads as used by it.
constexpr int kEssaisSurRemplacement = 8;

// The lock that stands for the sharing rule: none when others may write too.
int Verrou(TypeAccesFichier AAcces, TypePartageFichier APartage) {
  switch (APartage) {
    case TypePartageFichier::LectureEcriture: return 0;
    case TypePartageFichier::Lecture: return AAcces == TypeAccesFichier::Lecture ? LOCK_SH : LOCK_EX;
    case TypePartageFichier::Aucun: return LOCK_EX;
  }
  return LOCK_EX;
}

// Takes AVerrou without waiting: 0, or the errno of the refusal.
int Verrouiller(int ADescripteur, int AVerrou) {
  int resultat;
  do {
    resultat = ::flock(ADescripteur, AVerrou | LOCK_NB);
  } while (resultat < 0 && errno == EINTR);
  return resultat == 0 ? 0 : errno;
}

// The opened file is still the one that bears the name.
bool PorteLeNom(int ADescripteur, const std::string& AChemin) {
  struct stat ouvert {};
  struct stat nomme {};
  return ::fstat(ADescripteur, &ouvert) == 0 && ::stat(AChemin.c_str(), &nomme) == 0 &&
         ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

}  // namespace

MK_DEFINIR_CLASSE(TFluxFichierPartage, TFileStream, nullptr)

TFluxFichierPartage::TFluxFichierPartage(const Chaine& ANomFichier, TypeAccesFichier AAcces,
                                         TypePartageFichier APartage, bool ACreer)
    : TFileStream(Ouvrir(ANomFichier, AAcces, APartage, ACreer), ANomFichier), FAcces(AAcces), FPartage(APartage) {}

int TFluxFichierPartage::Ouvrir(const Chaine& ANomFichier, TypeAccesFichier AAcces, TypePartageFichier APartage,
                                bool ACreer) {
  const std::string chemin = CheminNatif(ANomFichier);
  int drapeaux = (AAcces == TypeAccesFichier::Lecture ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  if (ACreer) drapeaux |= O_CREAT;
  const int verrou = Verrou(AAcces, APartage);
  for (int essai = 1;; ++essai) {
    int descripteur;
    do {
      descripteur = ::open(chemin.c_str(), drapeaux, 0666);
    } while (descripteur < 0 && errno == EINTR);
    if (descripteur < 0) {
      const int code = errno;
      if (ACreer) throw EFCreateError(MessageFichier(rsErreurCreationFichier, ANomFichier, code));
      throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, ANomFichier, code));
    }
    struct stat etat {};
    if (::fstat(descripteur, &etat) == 0 && S_ISDIR(etat.st_mode)) {
      ::close(descripteur);
      throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, ANomFichier, EISDIR));
    }
    if (verrou == 0) return descripteur;
    const int code = Verrouiller(descripteur, verrou);
    if (code != 0) {
      ::close(descripteur);
      if (code == EWOULDBLOCK) throw EFOpenError(Format(LoadResString(rsFichierUtiliseAutreProcessus), {ANomFichier}));
      throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, ANomFichier, code));
    }
    // Closing the descriptor with the stream drops the lock. A lock taken on
    // a file that another open replaced meanwhile would guard nothing: the
    // name leads to the new file, which its writer holds.
    if (PorteLeNom(descripteur, chemin)) return descripteur;
    ::close(descripteur);
    if (essai >= kEssaisSurRemplacement)
      throw EFOpenError(Format(LoadResString(rsFichierUtiliseAutreProcessus), {ANomFichier}));
  }
}

bool TFluxFichierPartage::Flush() {
  int resultat;
  do {
    resultat = ::fsync(Descripteur());
  } while (resultat < 0 && errno == EINTR);
  return resultat == 0;
}

bool TFluxFichierPartage::EstValide() const {
  struct stat etat {};
  return Descripteur() >= 0 && ::fstat(Descripteur(), &etat) == 0 && etat.st_nlink > 0;
}

void TFluxFichierPartage::RemplacerContenu(std::string_view AOctets) {
  const Chaine& nom = FileName();
  if (FAcces == TypeAccesFichier::Lecture) throw EWriteError(MessageFichier(rsErreurAccesFichier, nom, EBADF));
  // Through a symbolic link the file it leads to is replaced, as an in-place
  // write would have changed it: the link is not turned into a file.
  Chaine cible = nom;
  const std::string natif = CheminNatif(nom);
  struct stat lien {};
  if (::lstat(natif.c_str(), &lien) == 0 && S_ISLNK(lien.st_mode)) {
    char* reel = ::realpath(natif.c_str(), nullptr);
    if (reel == nullptr) throw EWriteError(MessageFichier(rsErreurAccesFichier, nom, errno));
    cible = DepuisCheminNatif(reel);
    std::free(reel);
  }
  const int verrou = Verrou(FAcces, FPartage);
  int nouveau = -1;
  TEcritureAtomique ecriture;
  // The lock is taken on the temporary, which nobody else knows, before it
  // bears the name: no open of ours can get in between.
  ecriture.AvantRenommage = [&](int ADescripteur) {
    nouveau = ::fcntl(ADescripteur, F_DUPFD_CLOEXEC, 0);
    if (nouveau < 0) return false;
    if (verrou == 0) return true;
    const int code = Verrouiller(nouveau, verrou);
    if (code == 0) return true;
    ::close(nouveau);
    nouveau = -1;
    errno = code;
    return false;
  };
  const bool ecrit = EcrireFichierAtomique(cible, AOctets, ecriture);
  const int code = GetLastError();
  if (ecriture.Remplace) {
    // The duplicate shares the writer's position: the end of the bytes.
    RemplacerDescripteur(nouveau);
  } else if (nouveau >= 0) {
    ::close(nouveau);
  }
  if (!ecrit) throw EWriteError(MessageFichier(rsErreurAccesFichier, nom, code));
}
