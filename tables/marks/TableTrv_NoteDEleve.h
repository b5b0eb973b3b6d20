#pragma once
// The pupils' marks: one row per pupil and assessment, holding a number or
// one of the special codes of the mark format (absent, exempted, not marked,
// unfit, not handed in, no mark). No built-in row, no restriction. Main
// thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Note.h"

class TXiDevoir;
class TXiEleve;

struct TypeNoteDEleve {
  uint32_t Ident;
  TypeNote Note;
  uint32_t NumeroEleve;   // required
  uint32_t NumeroDevoir;  // required
};
MK_TYPEINFO_RECORD(TypeNoteDEleve, MK_CHAMP(TypeNoteDEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteDEleve, Note, &TypeInfo_Word),
                   MK_CHAMP(TypeNoteDEleve, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteDEleve, NumeroDevoir, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeNoteDEleve);

class TXiNoteDEleve_Base : public TXiClientServeur<TypeNoteDEleve> {
  MK_CLASSE(TXiNoteDEleve_Base);

 public:
  TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves);

  void DeclarerReferences() override;

  TXiDevoir* FDevoirs;
  TXiEleve* FEleves;
  TIndexComparaison<TypeNoteDEleve>* FIndexDevoirEleve;  // unique
  TIndexComparaison<TypeNoteDEleve>* FIndexEleveDevoir;  // non-unique
};

class TXiNoteDEleve : public TXiNoteDEleve_Base {
  MK_CLASSE(TXiNoteDEleve);

 public:
  TXiNoteDEleve(TXiDevoir* ADevoirs, TXiEleve* AEleves);

  // The pupil's mark row on the assessment; 0 when none.
  uint32_t NumeroNote(uint32_t ANumeroDevoir, uint32_t ANumeroEleve);
  TypeListeCardinal NumerosNotesDeDevoir(uint32_t ANumeroDevoir);
  TypeListeCardinal NumerosNotesDEleve(uint32_t ANumeroEleve);
  // The pupils who have a mark row on the assessment, by pupil number.
  TypeListeCardinal NumerosElevesDeDevoir(uint32_t ANumeroDevoir);
  // The latest date, strictly after ADate, of the pupil's assessments whose
  // mark is not absent; 0 when none.
  TDateTime DateDernierDevoirNonAbsentApres(uint32_t ANumeroEleve, TDateTime ADate);
  // The latest date between the two dates (both included) of the pupil's
  // assessments, whatever the mark; 0 when none.
  TDateTime DateDernierDevoirDansIntervalle(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
};
