#pragma once
// The external link that a teacher's attached document, or an
// establishment's document, carries: a web address, or a file kept by the
// server (its content in an external-file row).
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypeNatureLienExterne : uint8_t { DJ_URL, DJ_Fichier };
MK_TYPEINFO_ENUMERATION(TypeNatureLienExterne, u"DJ_URL", u"DJ_Fichier");

struct TypeLienExterne {
  TypeNatureLienExterne NatureDocument;
  Chaine LibellePublie;  // the name shown to users
  // The web address of a DJ_URL link, the file name of a DJ_Fichier one.
  Chaine AdressePhysique;
  uint32_t NumeroFichierExterne;  // TXiFichierExterne, for a file; 0 = none
};
MK_TYPEINFO_RECORD(TypeLienExterne, MK_CHAMP(TypeLienExterne, NatureDocument, &TypeInfo_TypeNatureLienExterne),
                   MK_CHAMP(TypeLienExterne, LibellePublie, &TypeInfo_String),
                   MK_CHAMP(TypeLienExterne, AdressePhysique, &TypeInfo_String),
                   MK_CHAMP(TypeLienExterne, NumeroFichierExterne, &TypeInfo_Cardinal));

namespace Type_NatureLienExterne {

// An empty file link: DJ_Fichier, no names, no external file.
void ViderLienExterne(TypeLienExterne& ALien);
bool EstLienFichier(const TypeLienExterne& ALien);

}  // namespace Type_NatureLienExterne
