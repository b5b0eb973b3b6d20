#pragma once
// The alignments of the next-year forecast: several subjects (hence several
// forecast services) put in the same time slot. An alignment has a main
// subject and a display colour; its subjects are the rows of
// TXiAlignementMatierePrevisionnel. No restriction, no built-in row. Main
// thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiMatiere;

struct TypeAlignementPrevisionnel {
  uint32_t Ident;
  // The main subject (TXiMatiere).
  uint32_t NumeroMatiere;
  // A colour (TColor): 0x00BBGGRR.
  int32_t Couleur;
};
MK_TYPEINFO_RECORD(TypeAlignementPrevisionnel, MK_CHAMP(TypeAlignementPrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlignementPrevisionnel, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlignementPrevisionnel, Couleur, &TypeInfo_Integer));
MK_DECLARER_ARTICLE(TypeAlignementPrevisionnel);

class TXiAlignementPrevisionnel_Base : public TXiClientServeur<TypeAlignementPrevisionnel> {
  MK_CLASSE(TXiAlignementPrevisionnel_Base);

 public:
  explicit TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres);

  void DeclarerReferences() override;

  // The alignments whose main subject is the subject, ascending.
  TypeListeCardinal NumerosAlignementsDeMatiere(uint32_t ANumeroMatiere);

  TXiMatiere* FMatieres;
  TIndexComparaison<TypeAlignementPrevisionnel>* FIndexMatiere;  // non-unique
};

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
  MK_CLASSE(TXiAlignementPrevisionnel);

 public:
  explicit TXiAlignementPrevisionnel(TXiMatiere* AMatieres);

  // The colour of an alignment that holds exactly one service (clNone),
  // whatever the table holds: the base verification checks and restores it.
  static constexpr int32_t CouleurAlignementAServiceUnique() { return 0x1FFFFFFF; }
};
