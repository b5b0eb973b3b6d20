#pragma once
// The AHE entries: a code with a short and a long label, of the
// establishment or of the academy, possibly from the administrative import.
// One row per code and label. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"

// Scoped: its value names are too common to be global.
enum class TypeGenreAHE : uint8_t { Etablissement, Academie };
MK_TYPEINFO_ENUMERATION(TypeGenreAHE, u"Etablissement", u"Academie");

struct TypeAHE {
  uint32_t Ident;
  Chaine Code;
  Chaine Libelle;
  Chaine LibelleLong;
  TypeGenreAHE Genre;
  Boolean DepuisGEP;  // the entry came from the administrative import
};
MK_TYPEINFO_RECORD(TypeAHE, MK_CHAMP(TypeAHE, Ident, &TypeInfo_Cardinal), MK_CHAMP(TypeAHE, Code, &TypeInfo_String),
                   MK_CHAMP(TypeAHE, Libelle, &TypeInfo_String), MK_CHAMP(TypeAHE, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeAHE, Genre, &TypeInfo_TypeGenreAHE),
                   MK_CHAMP(TypeAHE, DepuisGEP, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeAHE);

class TXiAHE_Base : public TXiClientServeur<TypeAHE> {
  MK_CLASSE(TXiAHE_Base);

 public:
  TXiAHE_Base();

  TIndexComparaison<TypeAHE>* FIndexCodeLibelle;   // 1, unique
  TIndexComparaison<TypeAHE>* FIndexLibelleGenre;  // 2
};

class TXiAHE : public TXiAHE_Base {
  MK_CLASSE(TXiAHE);

 public:
  TXiAHE();
};
