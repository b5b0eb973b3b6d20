#include "domain/TXiMoyenneSousMatiere.h"

#include <cassert>

namespace {

bool MemeCleMoyenneSousMatiere(const TypeMoyenneSousMatiere& A, const TypeMoyenneSousMatiere& B) {
  return A.NumeroMatiere == B.NumeroMatiere && A.NumeroSousMatiere == B.NumeroSousMatiere &&
         A.NumeroGroupe == B.NumeroGroupe && A.NumeroProfesseur == B.NumeroProfesseur;
}

}  // namespace

TypeMoyenneSousMatiere* TXiMoyenneSousMatiere::Chercher(const TypeMoyenneSousMatiere& ACle) {
  for (TypeMoyenneSousMatiere& ligne : FLignes)
    if (MemeCleMoyenneSousMatiere(ligne, ACle)) return &ligne;
  return nullptr;
}

TypeMoyenneSousMatiere* TXiMoyenneSousMatiere::Creer(const TypeMoyenneSousMatiere& ARecord) {
  assert(Chercher(ARecord) == nullptr && "a sub-subject averages row is unique by its key");
  FLignes.push_back(ARecord);
  return &FLignes.back();
}
