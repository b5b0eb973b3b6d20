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

}  // namespace

bool EcrireFichierSur(ChaineVue AChemin, std::string_view AOctets, bool APrive) {
  return EcrireFichierAtomique(AChemin, AOctets, APrive);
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
