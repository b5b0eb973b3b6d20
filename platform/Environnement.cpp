#include "platform/Environnement.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"

bool LireVariableEnvironnement(ChaineVue ANom, Chaine& AValeur) {
  AValeur.clear();
  const std::string nom = VersUtf8(ANom);
  if (nom.empty() || nom.find('=') != std::string::npos) return false;
  const char* valeur = std::getenv(nom.c_str());
  if (valeur == nullptr) return false;
  AValeur = DepuisUtf8(valeur);
  return true;
}

Chaine NomMachineLocale() {
  char nom[256] = {};
  if (::gethostname(nom, sizeof(nom) - 1) != 0) return Chaine();
  return DepuisUtf8(nom);
}

bool LireParametresReseau(Chaine& ANomHote, Chaine& ADomaine) {
  ANomHote.clear();
  ADomaine.clear();
  char nom[256] = {};
  if (::gethostname(nom, sizeof(nom) - 1) != 0) {
    SetLastError(errno);
    return false;
  }
  const std::string complet = nom;
  const size_t point = complet.find('.');
  ANomHote = DepuisUtf8(complet.substr(0, point));
  if (point != std::string::npos) ADomaine = DepuisUtf8(complet.substr(point + 1));
  return true;
}

Chaine CheminExecutable() {
  std::string tampon(1024, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", tampon.data(), tampon.size());
    if (n < 0) return Chaine();
    if (static_cast<size_t>(n) < tampon.size()) {
      tampon.resize(static_cast<size_t>(n));
      return DepuisCheminNatif(tampon);
    }
    tampon.resize(tampon.size() * 2);
  }
}

Chaine RepertoireTemporaireSysteme() {
  Chaine dossier;
  if (!LireVariableEnvironnement(u"TMPDIR", dossier) || dossier.empty()) dossier = u"/tmp";
  dossier = AvecBarresObliques(dossier);
  if (dossier.back() != u'/') dossier += u'/';
  return dossier;
}

Chaine NomExecutableSansExtension() {
  Chaine nom = CheminExecutable();
  const size_t separateur = nom.find_last_of(u"/\\");
  if (separateur != Chaine::npos) nom.erase(0, separateur + 1);
  const size_t point = nom.rfind(u'.');
  if (point != Chaine::npos && point > 0) nom.erase(point);
  return nom;
}

bool ProcessusEnRoot() { return geteuid() == 0; }
