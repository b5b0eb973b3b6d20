#pragma once
// The subjects that make up each alignment of the next-year forecast: one row
// per (subject, alignment) pair, a subject being listed at most once in an
// alignment. Forecast services are aligned through these rows. Once a base is
// read no row may name the empty subject. No restriction, no built-in row.
// Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiAlignementPrevisionnel;
class TXiMatiere;

struct TypeAlignementMatierePrevisionnel {
  uint32_t Ident;
  uint32_t NumeroMatiere;         // TXiMatiere
  uint32_t NumeroAlignementPrev;  // TXiAlignementPrevisionnel
};
MK_TYPEINFO_RECORD(TypeAlignementMatierePrevisionnel,
                   MK_CHAMP(TypeAlignementMatierePrevisionnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlignementMatierePrevisionnel, NumeroMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAlignementMatierePrevisionnel, NumeroAlignementPrev, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeAlignementMatierePrevisionnel);

class TXiAlignementMatierePrevisionnel_Base : public TXiClientServeur<TypeAlignementMatierePrevisionnel> {
  MK_CLASSE(TXiAlignementMatierePrevisionnel_Base);

 public:
  TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres);

  void DeclarerReferences() override;
  // The empty subject, as the subject table holds it when the values are
  // declared (after a base is read), is refused.
  void DeclarerValeursInterdites() override;

  // The subject rows of the alignment, by subject.
  TypeListeCardinal NumerosAlignementsMatiereDAlignement(uint32_t ANumeroAlignementPrev);
  // The rows of the subject in every alignment, by alignment.
  TypeListeCardinal NumerosAlignementsMatiereDeMatiere(uint32_t ANumeroMatiere);
  // The row of that subject in that alignment, 0 when none.
  uint32_t NumeroAlignementMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrev);

  TXiAlignementPrevisionnel* FAlignements;
  TXiMatiere* FMatieres;
  TIndexComparaison<TypeAlignementMatierePrevisionnel>* FIndexMatiereAlignement;  // unique
  TIndexComparaison<TypeAlignementMatierePrevisionnel>* FIndexAlignementMatiere;  // non-unique
};

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
  MK_CLASSE(TXiAlignementMatierePrevisionnel);

 public:
  TXiAlignementMatierePrevisionnel(TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres);
};
