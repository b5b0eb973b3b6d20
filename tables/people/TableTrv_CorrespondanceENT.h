#pragma once
// The correspondence between the logins of this system (kept scrambled) and
// the identifiers of the regional digital workspace, per kind of person: one
// row per (kind, login, workspace identifier). Main thread only.
#include <cstdint>

#include "foundation/LoginCrypte.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeGenreRessourceCorrespondanceENT : uint8_t { GRCE_Personnel, GRCE_Eleve, GRCE_Professeur, GRCE_Responsable };
MK_TYPEINFO_ENUMERATION(TypeGenreRessourceCorrespondanceENT, u"GRCE_Personnel", u"GRCE_Eleve", u"GRCE_Professeur",
                        u"GRCE_Responsable");

struct TypeCorrespondanceENT {
  uint32_t Ident;
  TypeLoginCrypte IdentVIRAMEL;
  TypeGenreRessourceCorrespondanceENT GenreRessource;
  Chaine IdentENT;
};
MK_TYPEINFO_RECORD(TypeCorrespondanceENT, MK_CHAMP(TypeCorrespondanceENT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCorrespondanceENT, IdentVIRAMEL, &TypeInfo_TypeLoginCrypte),
                   MK_CHAMP(TypeCorrespondanceENT, GenreRessource, &TypeInfo_TypeGenreRessourceCorrespondanceENT),
                   MK_CHAMP(TypeCorrespondanceENT, IdentENT, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeCorrespondanceENT);

class TXiCorrespondanceENT_Base : public TXiClientServeur<TypeCorrespondanceENT> {
  MK_CLASSE(TXiCorrespondanceENT_Base);

 public:
  TXiCorrespondanceENT_Base();

  // Unique: GenreRessource, IdentVIRAMEL, IdentENT.
  TIndexComparaison<TypeCorrespondanceENT>* FIndexGenreLoginENT;
};

class TXiCorrespondanceENT : public TXiCorrespondanceENT_Base {
  MK_CLASSE(TXiCorrespondanceENT);

 public:
  TXiCorrespondanceENT();
};
