#include "tables/types/Type_NatureLienExterne.h"

namespace Type_NatureLienExterne {

void ViderLienExterne(TypeLienExterne& ALien) {
  ALien.NatureDocument = DJ_Fichier;
  ALien.LibellePublie.clear();
  ALien.AdressePhysique.clear();
  ALien.NumeroFichierExterne = 0;
}

bool EstLienFichier(const TypeLienExterne& ALien) { return ALien.NatureDocument == DJ_Fichier; }

}  // namespace Type_NatureLienExterne
