#include "platform/VerrouNomme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Environnement.h"

namespace {

Chaine DossierVerrous() {
  Chaine dossier;
  if (LireVariableEnvironnement(u"MK_DOSSIER_VERROUS", dossier) && !dossier.empty()) {
    if (dossier.back() != u'/') dossier += u'/';
    return dossier;
  }
  return RepertoireTemporaireSysteme() + u"mk-verrous/";
}

void CreerDossierPartage(const Chaine& ADossier) {
  const std::string chemin = VersUtf8(ADossier);
  // Created once by the first copy; a failure shows up as a lock file that
  // cannot be opened.
  if (::mkdir(chemin.c_str(), 0777) == 0) ::chmod(chemin.c_str(), 01777);
}

}  // namespace

TVerrouNomme::~TVerrouNomme() { Relacher(); }

Chaine TVerrouNomme::CheminVerrou(const Chaine& ANom) {
  Chaine fichier;
  for (const char16_t c : ANom) {
    const bool permis = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                        c == u'-' || c == u'_' || c == u'.';
    fichier += permis ? c : u'_';
  }
  return DossierVerrous() + fichier + u".lock";
}

TVerrouNomme::TResultat TVerrouNomme::Prendre(const Chaine& ANom) {
  Relacher();
  const Chaine chemin = CheminVerrou(ANom);
  CreerDossierPartage(DossierVerrous());
  const int descripteur = ::open(VersUtf8(chemin).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descripteur < 0) return vnAccesRefuse;
  if (::flock(descripteur, LOCK_EX | LOCK_NB) != 0) {
    const int erreur = errno;
    ::close(descripteur);
    return erreur == EWOULDBLOCK ? vnDejaTenu : vnAccesRefuse;
  }
  FDescripteur = descripteur;
  return vnPris;
}

void TVerrouNomme::Relacher() {
  if (FDescripteur < 0) return;
  ::flock(FDescripteur, LOCK_UN);
  ::close(FDescripteur);
  FDescripteur = -1;
}
