#include "platform/SauvegardeFichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/OperationsFichiers.h"

namespace {

bool EchecSauvegarde(int ACode) {
  SetLastError(ACode);
  return false;
}

// The hard link's errors that mean "no hard links here" rather than a
// failure of the folder: the content is then copied.
bool SansLienPhysique(int ACode) {
  return ACode == EPERM || ACode == EXDEV || ACode == ENOTSUP || ACode == EOPNOTSUPP || ACode == EMLINK;
}

// ASecours := the file AChemin as it is now, replaced in one rename.
bool GarderCommeSecours(const std::string& AChemin, const std::string& ASecours) {
  for (int32_t essai = 0; essai < 100; ++essai) {
    // A unique name in the writers' ".tmp" form, free again for the link.
    std::string temporaire = ASecours + ".tmpXXXXXX";
    const int descripteur = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (descripteur < 0) return EchecSauvegarde(errno);
    ::close(descripteur);
    ::unlink(temporaire.c_str());
    if (::link(AChemin.c_str(), temporaire.c_str()) != 0) {
      const int code = errno;
      if (code == EEXIST) continue;
      // No current file: nothing to keep.
      if (code == ENOENT) return true;
      if (SansLienPhysique(code))
        return CopierFichier(DepuisCheminNatif(AChemin), DepuisCheminNatif(ASecours), false);
      return EchecSauvegarde(code);
    }
    if (::rename(temporaire.c_str(), ASecours.c_str()) != 0) {
      const int code = errno;
      ::unlink(temporaire.c_str());
      return EchecSauvegarde(code);
    }
    return true;
  }
  return EchecSauvegarde(EEXIST);
}

}  // namespace

bool EcrireFichierSur(ChaineVue AChemin, std::string_view AOctets, bool APrive) {
  return EcrireFichierAtomique(AChemin, AOctets, APrive);
}

bool EcrireFichierEnGardantLePrecedent(ChaineVue AChemin, std::string_view AOctets, bool APrive,
                                       ChaineVue ASecours) {
  return GarderCommeSecours(CheminNatif(AChemin), CheminNatif(ASecours)) &&
         EcrireFichierAtomique(AChemin, AOctets, APrive);
}

bool MettreFichierDeCote(ChaineVue AChemin, Chaine& ANouveauNom) {
  const std::string chemin = CheminNatif(AChemin);
  for (int32_t n = 1; n < 1000; ++n) {
    Chaine nom = Chaine(AChemin) + u".illisible";
    if (n > 1) nom += u"." + IntToStr(n);
    const std::string natif = CheminNatif(nom);
    struct stat existant {};
    if (::lstat(natif.c_str(), &existant) == 0) continue;
    if (::rename(chemin.c_str(), natif.c_str()) != 0) return EchecSauvegarde(errno);
    ANouveauNom = nom;
    return true;
  }
  return EchecSauvegarde(EEXIST);
}
