#include "foundation/Repertoire.h"

#include <cerrno>
#include <mutex>
#include <vector>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "platform/CheminsSysteme.h"
#include "platform/Environnement.h"
#include "platform/ErreurSysteme.h"
#include "platform/InfosFichiers.h"
#include "platform/ListeChaines.h"
#include "platform/OperationsFichiers.h"
#include "platform/ParcoursRepertoire.h"

MK_DEFINIR_CLASSE(TDirectory, TClasseNonInstanciable, nullptr)

namespace {

std::mutex gVerrouRacine;
Chaine gRacineDonnees;

Chaine Joindre(const Chaine& ADossier, const Chaine& ANom) { return AvecSeparateurFinal(ADossier) + ANom; }

bool EstLien(const Chaine& AChemin) {
  TInfosEntree infos;
  return LireInfosEntree(AChemin, infos, false) && infos.EstLienSymbolique;
}

// AAvecVides: create the destination even when nothing goes into it.
bool CopierRecursif(const Chaine& ASource, const Chaine& ADestination, TProgressionCopie& AProgression,
                    bool AAvecVides) {
  std::vector<TEntreeRepertoire> entrees;
  if (!ListerRepertoire(ASource, u"*", entrees)) return false;
  bool reussi = true;
  bool destinationPrete = false;
  auto preparer = [&]() {
    if (!destinationPrete) destinationPrete = CreerRepertoires(ADestination);
    return destinationPrete;
  };
  if (AAvecVides && !preparer()) return false;
  for (const TEntreeRepertoire& entree : entrees) {
    const Chaine source = Joindre(ASource, entree.Nom);
    const Chaine destination = Joindre(ADestination, entree.Nom);
    if (entree.EstRepertoire) {
      if (entree.EstLienSymbolique) continue;
      reussi = CopierRecursif(source, destination, AProgression, AAvecVides) && reussi;
      continue;
    }
    if (!preparer()) return false;
    if (!CopierFichier(source, destination, true) && GetLastError() != EEXIST) reussi = false;
    if (AProgression) AProgression();
  }
  return reussi;
}

int32_t CompterFichiers(const Chaine& APath, bool ARecursif) {
  std::vector<TEntreeRepertoire> entrees;
  if (!ListerRepertoire(APath, u"*", entrees)) return 0;
  int32_t nombre = 0;
  for (const TEntreeRepertoire& entree : entrees) {
    if (!entree.EstRepertoire) {
      ++nombre;
    } else if (ARecursif && !entree.EstLienSymbolique) {
      nombre += CompterFichiers(Joindre(APath, entree.Nom), true);
    }
  }
  return nombre;
}

}  // namespace

bool TDirectory::CreateDirectory(const Chaine& APath) {
  return !APath.empty() && CreerRepertoires(APath) && Exists(APath);
}

bool TDirectory::Exists(const Chaine& APath) {
  TInfosEntree infos;
  return LireInfosEntree(APath, infos) && infos.EstRepertoire;
}

bool TDirectory::Delete(const Chaine& APath, bool ARecursive) {
  if (EstLien(APath)) return TFile::Delete(APath);
  if (ARecursive && !DeleteContent(APath, u"*.*")) return false;
  return SupprimerRepertoire(APath);
}

bool TDirectory::DeleteContent(const Chaine& APath, const Chaine& AFiltre) {
  std::vector<TEntreeRepertoire> entrees;
  // A folder that cannot be listed has nothing that matched.
  if (!ListerRepertoire(APath, AFiltre, entrees)) return true;
  for (const TEntreeRepertoire& entree : entrees) {
    const Chaine chemin = Joindre(APath, entree.Nom);
    const bool supprime =
        entree.EstRepertoire && !entree.EstLienSymbolique ? Delete(chemin, true) : TFile::Delete(chemin);
    if (!supprime) return false;
  }
  return true;
}

std::unique_ptr<TStringList> TDirectory::GetFiles(const Chaine& APath, const Chaine& AMasque,
                                                  bool UniquementLesFichiers) {
  auto liste = std::make_unique<TStringList>();
  std::vector<TEntreeRepertoire> entrees;
  if (!ListerRepertoire(APath, AMasque, entrees)) return liste;
  for (const TEntreeRepertoire& entree : entrees) {
    if (!entree.EstRepertoire || (!UniquementLesFichiers && entree.Nom[0] != u'.')) liste->Add(entree.Nom);
  }
  return liste;
}

std::unique_ptr<TStringList> TDirectory::GetDirectories(const Chaine& APath) {
  auto liste = std::make_unique<TStringList>();
  std::vector<TEntreeRepertoire> entrees;
  if (!ListerRepertoire(APath, u"*", entrees)) return liste;
  for (const TEntreeRepertoire& entree : entrees) {
    if (entree.EstRepertoire) liste->Add(entree.Nom);
  }
  return liste;
}

int32_t TDirectory::FilesCount(const Chaine& APath) { return CompterFichiers(APath, false); }

int32_t TDirectory::AllFilesCount(const Chaine& APath, bool ARecursif) { return CompterFichiers(APath, ARecursif); }

bool TDirectory::CopyDirectory(const Chaine& ADirectory, const Chaine& APath, TProgressionCopie AProgression,
                               bool AAvecRecopieDesRepertoireVide) {
  if (!Exists(ADirectory)) return false;
  return CopierRecursif(ADirectory, APath, AProgression, AAvecRecopieDesRepertoireVide);
}

Chaine TDirectory::RacineDonnees() {
  {
    std::lock_guard<std::mutex> verrou(gVerrouRacine);
    if (!gRacineDonnees.empty()) return gRacineDonnees;
  }
  Chaine racine;
  if (LireVariableEnvironnement(u"MK_RACINE_DONNEES", racine) && !racine.empty()) {
    return AvecSeparateurFinal(CheminComplet(racine));
  }
  return DisqueVolumeInformations::RepertoireApplication();
}

void TDirectory::FixerRacineDonnees(const Chaine& ARacine) {
  std::lock_guard<std::mutex> verrou(gVerrouRacine);
  gRacineDonnees = ARacine.empty() ? Chaine() : AvecSeparateurFinal(CheminComplet(ARacine));
}

Chaine TDirectory::SpecialFolder(int32_t ACSIDL_Folder) {
  switch (ACSIDL_Folder) {
    case CSIDL_COMMON_APPDATA: return RacineDonnees() + u"commun/";
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA: return RacineDonnees() + u"utilisateur/";
    case CSIDL_PERSONAL:
    case CSIDL_COMMON_DOCUMENTS: return RacineDonnees() + u"documents/";
    default: return Chaine();
  }
}
