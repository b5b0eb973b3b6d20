#include "platform/FichiersSousRacine.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/CheminsSysteme.h"
#include "platform/DescripteurFichier.h"
#include "platform/ErreurSysteme.h"
#include "platform/OperationsFichiers.h"

namespace FichiersSousRacine {

namespace {

constexpr int kDossier = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int kDossierSansLien = kDossier | O_NOFOLLOW;

bool Echec(int ACode) {
  SetLastError(ACode);
  return false;
}

using Descripteur = TDescripteurFichier;

// The parts of a relative name, as the system takes them.
std::vector<std::string> Parties(ChaineVue ANom) {
  std::vector<std::string> parties;
  size_t debut = 0;
  for (size_t i = 0; i <= ANom.size(); ++i) {
    if (i < ANom.size() && !EstSeparateur(ANom[i])) continue;
    const ChaineVue partie = ANom.substr(debut, i - debut);
    if (!partie.empty() && partie != u".") parties.push_back(CheminNatif(partie));
    debut = i + 1;
  }
  return parties;
}

// The folder that holds the last part of ANom, opened beneath the root
// without following any link; with ACreer the missing folders are made on
// the way. AParties receives the parts; AEchec how many parts were opened
// when it failed.
Descripteur OuvrirDossierDuNom(ChaineVue ARacine, ChaineVue ANom, bool ACreer, std::vector<std::string>& AParties,
                               size_t& AEchec) {
  AEchec = 0;
  if (!NomAdmis(ANom)) {
    Echec(EINVAL);
    return Descripteur();
  }
  AParties = Parties(ANom);
  if (AParties.empty() || ARacine.empty()) {
    Echec(EINVAL);
    return Descripteur();
  }
  Descripteur dossier(::open(CheminNatif(ARacine).c_str(), kDossier));
  if (!dossier.Valide()) {
    Echec(errno);
    return Descripteur();
  }
  for (size_t i = 0; i + 1 < AParties.size(); ++i) {
    AEchec = i + 1;
    int suivant = ::openat(dossier.Valeur(), AParties[i].c_str(), kDossierSansLien);
    if (suivant < 0 && errno == ENOENT && ACreer) {
      if (::mkdirat(dossier.Valeur(), AParties[i].c_str(), 0777) != 0 && errno != EEXIST) {
        Echec(errno);
        return Descripteur();
      }
      suivant = ::openat(dossier.Valeur(), AParties[i].c_str(), kDossierSansLien);
    }
    if (suivant < 0) {
      Echec(errno);
      return Descripteur();
    }
    dossier = Descripteur(suivant);
  }
  AEchec = 0;
  return dossier;
}

Descripteur OuvrirDossierDuNom(ChaineVue ARacine, ChaineVue ANom, std::vector<std::string>& AParties) {
  size_t echec = 0;
  return OuvrirDossierDuNom(ARacine, ANom, false, AParties, echec);
}

// The names of a folder's entries, "." and ".." left out, in byte order.
bool NomsDuDossier(int ADossier, std::vector<std::string>& ANoms) {
  const int copie = ::fcntl(ADossier, F_DUPFD_CLOEXEC, 0);
  if (copie < 0) return Echec(errno);
  DIR* flux = ::fdopendir(copie);
  if (flux == nullptr) {
    const int erreur = errno;
    ::close(copie);
    return Echec(erreur);
  }
  ::rewinddir(flux);
  errno = 0;
  while (const dirent* entree = ::readdir(flux)) {
    const std::string nom = entree->d_name;
    if (nom != "." && nom != "..") ANoms.push_back(nom);
  }
  const int erreur = errno;
  ::closedir(flux);
  if (erreur != 0) return Echec(erreur);
  std::sort(ANoms.begin(), ANoms.end());
  return true;
}

void PurgerDossier(int ADossier, const Chaine& APrefixe, const std::function<bool(const Chaine&)>& AGarder) {
  std::vector<std::string> noms;
  if (!NomsDuDossier(ADossier, noms)) return;
  for (const std::string& nom : noms) {
    struct stat etat {};
    if (::fstatat(ADossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const Chaine relatif = APrefixe + DepuisCheminNatif(nom);
    if (S_ISDIR(etat.st_mode)) {
      const Descripteur sous(::openat(ADossier, nom.c_str(), kDossierSansLien));
      if (!sous.Valide()) continue;
      PurgerDossier(sous.Valeur(), relatif + u"\\", AGarder);
      // Refused while something is left in it, which is what is wanted.
      ::unlinkat(ADossier, nom.c_str(), AT_REMOVEDIR);
    } else if (!AGarder(relatif)) {
      ::unlinkat(ADossier, nom.c_str(), 0);
    }
  }
}

bool ViderDossier(int ADossier) {
  std::vector<std::string> noms;
  if (!NomsDuDossier(ADossier, noms)) return false;
  bool tout = true;
  for (const std::string& nom : noms) {
    struct stat etat {};
    if (::fstatat(ADossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
      tout = Echec(errno);
      continue;
    }
    if (S_ISDIR(etat.st_mode)) {
      const Descripteur sous(::openat(ADossier, nom.c_str(), kDossierSansLien));
      if (!sous.Valide() || !ViderDossier(sous.Valeur())) {
        tout = sous.Valide() ? false : Echec(errno);
        continue;
      }
      if (::unlinkat(ADossier, nom.c_str(), AT_REMOVEDIR) != 0) tout = Echec(errno);
    } else if (::unlinkat(ADossier, nom.c_str(), 0) != 0) {
      tout = Echec(errno);
    }
  }
  return tout;
}

}  // namespace

bool NomAdmis(ChaineVue ANom) {
  if (ANom.empty() || EstCheminEnracine(ANom)) return false;
  for (const Char c : ANom)
    if (c < 32 || c == 127) return false;
  const std::vector<std::string> parties = Parties(ANom);
  return !parties.empty() && std::find(parties.begin(), parties.end(), "..") == parties.end();
}

bool CreerRepertoiresDuFichier(ChaineVue ARacine, ChaineVue ANom, Chaine& ARepertoire) {
  ARepertoire.clear();
  if (!ARacine.empty() && !CreerRepertoires(ARacine)) {
    ARepertoire = Chaine(ARacine);
    return false;
  }
  std::vector<std::string> parties;
  size_t echec = 0;
  if (OuvrirDossierDuNom(ARacine, ANom, true, parties, echec).Valide()) return true;
  const int32_t erreur = GetLastError();
  Chaine repertoire(ARacine);
  for (size_t i = 0; i < echec; ++i) repertoire = AvecSeparateurFinal(repertoire) + DepuisCheminNatif(parties[i]);
  ARepertoire = repertoire;
  SetLastError(erreur);
  return false;
}

bool EcrireFichier(ChaineVue ARacine, ChaineVue ANom, const void* AOctets, size_t ATaille, bool ANouveau) {
  std::vector<std::string> parties;
  const Descripteur dossier = OuvrirDossierDuNom(ARacine, ANom, parties);
  if (!dossier.Valide()) return false;
  const int drapeaux = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (ANouveau ? O_EXCL : O_TRUNC);
  Descripteur fichier(::openat(dossier.Valeur(), parties.back().c_str(), drapeaux, 0666));
  if (!fichier.Valide()) return Echec(errno);
  if (!EcrireTout(fichier.Valeur(), static_cast<const uint8_t*>(AOctets), ATaille)) return Echec(errno);
  // A delayed write error shows at the close.
  if (!fichier.Fermer()) return Echec(errno);
  return true;
}

bool LireFichier(ChaineVue ARacine, ChaineVue ANom, std::vector<uint8_t>& AOctets) {
  AOctets.clear();
  std::vector<std::string> parties;
  const Descripteur dossier = OuvrirDossierDuNom(ARacine, ANom, parties);
  if (!dossier.Valide()) return false;
  const Descripteur fichier(
      ::openat(dossier.Valeur(), parties.back().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fichier.Valide()) return Echec(errno);
  struct stat etat {};
  if (::fstat(fichier.Valeur(), &etat) != 0) return Echec(errno);
  if (!S_ISREG(etat.st_mode)) return Echec(EINVAL);
  uint8_t tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fichier.Valeur(), tampon, sizeof tampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Echec(errno);
    }
    if (n == 0) return true;
    AOctets.insert(AOctets.end(), tampon, tampon + n);
  }
}

bool Existe(ChaineVue ARacine, ChaineVue ANom) {
  std::vector<std::string> parties;
  const Descripteur dossier = OuvrirDossierDuNom(ARacine, ANom, parties);
  if (!dossier.Valide()) return false;
  struct stat etat {};
  if (::fstatat(dossier.Valeur(), parties.back().c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) return Echec(errno);
  return true;
}

bool Renommer(ChaineVue ARacine, ChaineVue AAncien, ChaineVue ANouveau) {
  std::vector<std::string> anciennes;
  std::vector<std::string> nouvelles;
  const Descripteur dossierAncien = OuvrirDossierDuNom(ARacine, AAncien, anciennes);
  if (!dossierAncien.Valide()) return false;
  const Descripteur dossierNouveau = OuvrirDossierDuNom(ARacine, ANouveau, nouvelles);
  if (!dossierNouveau.Valide()) return false;
  if (::renameat2(dossierAncien.Valeur(), anciennes.back().c_str(), dossierNouveau.Valeur(), nouvelles.back().c_str(),
                  RENAME_NOREPLACE) != 0)
    return Echec(errno);
  return true;
}

bool Supprimer(ChaineVue ARacine, ChaineVue ANom) {
  std::vector<std::string> parties;
  const Descripteur dossier = OuvrirDossierDuNom(ARacine, ANom, parties);
  if (!dossier.Valide()) return false;
  if (::unlinkat(dossier.Valeur(), parties.back().c_str(), 0) != 0) return Echec(errno);
  return true;
}

bool ListerFichiers(ChaineVue ARacine, std::vector<Chaine>& ANoms) {
  ANoms.clear();
  const Descripteur dossier(::open(CheminNatif(ARacine).c_str(), kDossier));
  if (!dossier.Valide()) return Echec(errno);
  std::vector<std::string> noms;
  if (!NomsDuDossier(dossier.Valeur(), noms)) return false;
  for (const std::string& nom : noms) {
    struct stat etat {};
    if (::fstatat(dossier.Valeur(), nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(etat.st_mode))
      ANoms.push_back(DepuisCheminNatif(nom));
  }
  return true;
}

void Purger(ChaineVue ARacine, const std::function<bool(const Chaine&)>& AGarder) {
  if (ARacine.empty()) return;
  const Descripteur dossier(::open(CheminNatif(ARacine).c_str(), kDossier));
  if (dossier.Valide()) PurgerDossier(dossier.Valeur(), Chaine(), AGarder);
}

bool Vider(ChaineVue ARacine) {
  const Descripteur dossier(::open(CheminNatif(ARacine).c_str(), kDossier));
  if (!dossier.Valide()) return Echec(errno);
  return ViderDossier(dossier.Valeur());
}

}  // namespace FichiersSousRacine
