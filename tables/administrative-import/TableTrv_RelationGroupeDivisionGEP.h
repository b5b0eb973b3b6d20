#pragma once
// The composition of the administrative import's divisions and groups (GEP):
// a division and one of its parts (tgr_ClassePartie: NumeroGroupe is the
// division, NumeroDivision the part), or a group and one of the divisions
// that compose it (tgr_GroupeComposante: NumeroGroupe is the group). The
// kind chooses, through the base's association of its values, the table of
// NumeroGroupe. One row per (kind, group, division). No restriction, no
// built-in row. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/administrative-import/Type_GenreRelationRessourceGEP.h"

class TXiDivisionGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeDivisionGEP {
  uint32_t Ident;
  TypeGenreRelationRessourceGEP GenreRelationRessourceGEP;
  // In the table of the kind; never 0.
  uint32_t NumeroGroupe;
  uint32_t NumeroDivision;  // never 0
};
MK_TYPEINFO_RECORD(TypeRelationGroupeDivisionGEP, MK_CHAMP(TypeRelationGroupeDivisionGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationGroupeDivisionGEP, GenreRelationRessourceGEP,
                            &TypeInfo_TypeGenreRelationRessourceGEP),
                   MK_CHAMP(TypeRelationGroupeDivisionGEP, NumeroGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationGroupeDivisionGEP, NumeroDivision, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationGroupeDivisionGEP);

class TXiRelationGroupeDivisionGEP_Base : public TXiClientServeur<TypeRelationGroupeDivisionGEP> {
  MK_CLASSE(TXiRelationGroupeDivisionGEP_Base);

 public:
  TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes);

  void DeclarerReferences() override;

  TXiDivisionGEP* FDivisions;
  TXiGroupeGEP* FGroupes;
  // Genre, Groupe, Division: unique.
  TIndexComparaison<TypeRelationGroupeDivisionGEP>* FIndexGenreGroupeDivision;
  // Genre, Division, Groupe: non-unique.
  TIndexComparaison<TypeRelationGroupeDivisionGEP>* FIndexGenreDivisionGroupe;
  TIndexComparaison<TypeRelationGroupeDivisionGEP>* FIndexDivision;  // non-unique
};

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
  MK_CLASSE(TXiRelationGroupeDivisionGEP);

 public:
  TXiRelationGroupeDivisionGEP(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes);

  // The rows of that kind and group, by division number.
  TypeListeCardinal NumerosRelationsDeGroupe(uint32_t ANumeroGroupe, TypeGenreRelationRessourceGEP AGenre);
  // Every row naming the division as NumeroDivision, whatever the kind.
  TypeListeCardinal NumerosRelationsDeDivision(uint32_t ANumeroDivision);
  // The parts of a division (its tgr_ClassePartie rows), ascending.
  TypeListeCardinal NumerosPartiesDeDivision(uint32_t ANumeroDivision);
  // The division of which ANumeroPartie is a part, 0 when none.
  uint32_t NumeroDivisionDePartie(uint32_t ANumeroPartie);
};
