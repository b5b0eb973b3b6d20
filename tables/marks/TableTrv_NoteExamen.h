#pragma once
// The mark of a pupil in one subject of an exam, at most one per pupil and
// subject, with the grading period it belongs to (0 none). Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Note.h"

class TXiEleve;
class TXiMetaMatiere;
class TXiPeriodeNotation;

struct TypeNoteExamen {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroMetaMatiere;
  uint32_t NumeroPeriodeNotation;  // 0 none
  TypeNote Note;
};
MK_TYPEINFO_RECORD(TypeNoteExamen, MK_CHAMP(TypeNoteExamen, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteExamen, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteExamen, NumeroMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteExamen, NumeroPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteExamen, Note, &TypeInfo_Word));
MK_DECLARER_ARTICLE(TypeNoteExamen);

class TXiNoteExamen_Base : public TXiClientServeur<TypeNoteExamen> {
  MK_CLASSE(TXiNoteExamen_Base);

 public:
  TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiPeriodeNotation* APeriodesNotation);

  // Pupil and subject not null; the period 0 allowed.
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiMetaMatiere* FMetaMatieres;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison<TypeNoteExamen>* FIndexEleveMetaMatiere;  // 1, unique
  TIndexComparaison<TypeNoteExamen>* FIndexMetaMatiere;
  TIndexComparaison<TypeNoteExamen>* FIndexPeriode;
};

class TXiNoteExamen : public TXiNoteExamen_Base {
  MK_CLASSE(TXiNoteExamen);

 public:
  TXiNoteExamen(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiPeriodeNotation* APeriodesNotation);
};
