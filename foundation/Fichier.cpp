#include "foundation/Fichier.h"

#include <algorithm>
#include <vector>

#include "foundation/CheminFichier.h"
#include "platform/CheminsSysteme.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/InfosFichiers.h"
#include "platform/OperationsFichiers.h"
#include "platform/ParcoursRepertoire.h"

MK_DEFINIR_CLASSE(TFile, TClasseNonInstanciable, nullptr)

namespace {

// The first entry matching APath, as the system's search finds it.
bool PremiereEntree(const Chaine& APath, TInfosEntree& AInfos) {
  const Chaine chemin = AvecBarresObliques(APath);
  const size_t barre = chemin.find_last_of(u'/');
  const Chaine dossier = barre == Chaine::npos ? Chaine() : chemin.substr(0, barre + 1);
  const Chaine nom = barre == Chaine::npos ? chemin : chemin.substr(barre + 1);
  if (!ContientJokers(nom)) return LireInfosEntree(chemin, AInfos);
  std::vector<TEntreeRepertoire> entrees;
  if (!ListerRepertoire(dossier, nom, entrees) || entrees.empty()) return false;
  return LireInfosEntree(dossier + entrees.front().Nom, AInfos);
}

}  // namespace

bool TFile::Delete(const Chaine& APath) { return SupprimerFichier(APath); }

bool TFile::Exists(const Chaine& APath) {
  TInfosEntree infos;
  if (!LireInfosEntree(APath, infos, false)) return false;
  if (infos.EstRepertoire) return false;
  if (!infos.EstLienSymbolique) return true;
  TInfosEntree cible;
  return LireInfosEntree(APath, cible) && !cible.EstRepertoire && PeutOuvrirEnLecture(APath);
}

TDateTime TFile::CreationTime(const Chaine& APath) {
  TInfosEntree infos;
  return PremiereEntree(APath, infos) ? infos.Creation : 0;
}

TDateTime TFile::LastWriteTime(const Chaine& APath) {
  TInfosEntree infos;
  return PremiereEntree(APath, infos) ? infos.DerniereEcriture : 0;
}

int64_t TFile::GetSize(const Chaine& APath) {
  TInfosEntree infos;
  return PremiereEntree(APath, infos) ? infos.Taille : 0;
}

Chaine TFile::ExpandName(const Chaine& APath) {
  const bool aUnDossier = APath.find_first_of(u"/\\") != Chaine::npos || CommenceParLecteur(APath);
  return aUnDossier ? AvecBarresObliques(APath) : CheminComplet(APath);
}

bool TFile::SameFile(const Chaine& AFichier1, const Chaine& AFichier2) {
  if (!Exists(AFichier1) || !Exists(AFichier2)) return false;
  try {
    TFileStream premier(AFichier1, TFileStream::fmOpenRead);
    TFileStream second(AFichier2, TFileStream::fmOpenRead);
    if (premier.GetSize() != second.GetSize()) return false;
    std::vector<uint8_t> a(64 * 1024), b(64 * 1024);
    for (;;) {
      const int32_t lusA = premier.Read(a.data(), static_cast<int32_t>(a.size()));
      const int32_t lusB = second.Read(b.data(), static_cast<int32_t>(b.size()));
      if (lusA != lusB || !std::equal(a.begin(), a.begin() + lusA, b.begin())) return false;
      if (lusA == 0) return true;
    }
  } catch (const EStreamError&) {
    // A file that cannot be read is not known to be the same.
    return false;
  }
}

Chaine TFile::ReplaceIllegalChars(const Chaine& APath, Char AReplaceTo, const Chaine& AExtraIllegal) {
  static constexpr ChaineVue kInterdits = u"\\/:*?\"<>|";
  Chaine resultat = APath;
  for (Char& c : resultat) {
    if (kInterdits.find(c) != ChaineVue::npos || AExtraIllegal.find(c) != Chaine::npos) c = AReplaceTo;
  }
  return resultat;
}

bool TFile::EstCheminUNC(const Chaine& APath) {
  return APath.size() >= 2 && EstSeparateur(APath[0]) && EstSeparateur(APath[1]);
}

Chaine TFile::NomFichierTemporaire(const Chaine& APathRep, const Chaine& APrefixe, const Chaine& AExtension) {
  const Chaine dossier = APathRep.empty() ? TPath::RepertoireTemporaire() : APathRep;
  Chaine nom;
  if (!CreerFichierUnique(dossier, APrefixe, nom)) return Chaine();
  if (AExtension.empty()) return nom;
  if (!SupprimerFichier(nom)) return Chaine();
  if (AExtension[0] != u'.') nom += u'.';
  return nom + AExtension;
}
