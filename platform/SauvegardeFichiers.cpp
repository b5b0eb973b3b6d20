#include "platform/SauvegardeFichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"

namespace {

bool Echec(int ACode) {
  SetLastError(ACode);
  return false;
}

bool EcrireTout(int ADescripteur, const char* AOctets, size_t ATaille) {
  while (ATaille > 0) {
    const ssize_t n = ::write(ADescripteur, AOctets, ATaille);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    AOctets += n;
    ATaille -= static_cast<size_t>(n);
  }
  return true;
}

std::string DossierDe(const std::string& AChemin) {
  const size_t p = AChemin.rfind('/');
  if (p == std::string::npos) return ".";
  if (p == 0) return "/";
  return AChemin.substr(0, p);
}

}  // namespace

bool EcrireFichierSur(ChaineVue AChemin, std::string_view AOctets, bool APrive) {
  const std::string chemin = CheminNatif(AChemin);
  mode_t mode = 0644;
  struct stat ancien {};
  if (APrive)
    mode = 0600;
  else if (::stat(chemin.c_str(), &ancien) == 0)
    mode = ancien.st_mode & 07777;
  // mkostemp creates the file 0600: a private file is never readable by
  // others, even for the instant before its mode is set.
  std::string temporaire = chemin + ".tmpXXXXXX";
  const int fichier = ::mkostemp(temporaire.data(), O_CLOEXEC);
  if (fichier < 0) return Echec(errno);
  if (!EcrireTout(fichier, AOctets.data(), AOctets.size()) || ::fchmod(fichier, mode) != 0 || ::fsync(fichier) != 0) {
    const int code = errno;
    ::close(fichier);
    ::unlink(temporaire.c_str());
    return Echec(code);
  }
  if (::close(fichier) != 0 || ::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporaire.c_str());
    return Echec(code);
  }
  const int dossier = ::open(DossierDe(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dossier < 0) return Echec(errno);
  const bool synchro = ::fsync(dossier) == 0;
  const int code = errno;
  ::close(dossier);
  return synchro || Echec(code);
}

bool MettreFichierDeCote(ChaineVue AChemin, Chaine& ANouveauNom) {
  const std::string chemin = CheminNatif(AChemin);
  for (int32_t n = 1; n < 1000; ++n) {
    Chaine nom = Chaine(AChemin) + u".illisible";
    if (n > 1) nom += u"." + IntToStr(n);
    const std::string natif = CheminNatif(nom);
    struct stat existant {};
    if (::lstat(natif.c_str(), &existant) == 0) continue;
    if (::rename(chemin.c_str(), natif.c_str()) != 0) return Echec(errno);
    ANouveauNom = nom;
    return true;
  }
  return Echec(EEXIST);
}
