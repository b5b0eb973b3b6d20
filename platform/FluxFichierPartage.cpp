#include "platform/FluxFichierPartage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/CheminsSysteme.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

namespace {

// The lock that stands for the sharing rule: none when others may write too.
int Verrou(TypeAccesFichier AAcces, TypePartageFichier APartage) {
  switch (APartage) {
    case TypePartageFichier::LectureEcriture: return 0;
    case TypePartageFichier::Lecture: return AAcces == TypeAccesFichier::Lecture ? LOCK_SH : LOCK_EX;
    case TypePartageFichier::Aucun: return LOCK_EX;
  }
  return LOCK_EX;
}

}  // namespace

MK_DEFINIR_CLASSE(TFluxFichierPartage, TFileStream, nullptr)

TFluxFichierPartage::TFluxFichierPartage(const Chaine& ANomFichier, TypeAccesFichier AAcces,
                                         TypePartageFichier APartage, bool ACreer)
    : TFileStream(Ouvrir(ANomFichier, AAcces, APartage, ACreer), ANomFichier) {}

int TFluxFichierPartage::Ouvrir(const Chaine& ANomFichier, TypeAccesFichier AAcces, TypePartageFichier APartage,
                                bool ACreer) {
  const std::string chemin = CheminNatif(ANomFichier);
  int drapeaux = (AAcces == TypeAccesFichier::Lecture ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  if (ACreer) drapeaux |= O_CREAT;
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
  const int verrou = Verrou(AAcces, APartage);
  if (verrou == 0) return descripteur;
  int resultat;
  do {
    resultat = ::flock(descripteur, verrou | LOCK_NB);
  } while (resultat < 0 && errno == EINTR);
  if (resultat < 0) {
    const int code = errno;
    ::close(descripteur);
    if (code == EWOULDBLOCK) throw EFOpenError(Format(LoadResString(rsFichierUtiliseAutreProcessus), {ANomFichier}));
    throw EFOpenError(MessageFichier(rsErreurOuvertureFichier, ANomFichier, code));
  }
  // Closing the descriptor with the stream drops the lock.
  return descripteur;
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
