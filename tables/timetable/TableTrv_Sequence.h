#pragma once
// The named sequences of the timetable grid: a code (unique, compared
// without regard to case), the place at which the sequence starts and its
// length in places. Main thread only.
// The row record shares its name with the sequence labels of the timetable
// label settings (ParametresTrv_Libelle.h): it lives in this unit's
// namespace, and callers name it TableTrv_Sequence::TypeSequence.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

namespace TableTrv_Sequence {

struct TypeSequence {
  uint32_t Ident;
  Chaine CodeSequence;
  uint32_t PlaceDebut;
  // Length in places.
  uint32_t DureeSequence;
};
MK_TYPEINFO_RECORD(TypeSequence, MK_CHAMP(TypeSequence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSequence, CodeSequence, &TypeInfo_String),
                   MK_CHAMP(TypeSequence, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSequence, DureeSequence, &TypeInfo_Cardinal));

}  // namespace TableTrv_Sequence

template <>
struct TTypeInfoArticle<TableTrv_Sequence::TypeSequence> {
  static constexpr const TTypeInfo* Valeur = &TableTrv_Sequence::TypeInfo_TypeSequence;
};

class TXiSequence_Base : public TXiClientServeur<TableTrv_Sequence::TypeSequence> {
  MK_CLASSE(TXiSequence_Base);

 public:
  TXiSequence_Base();

  TIndexComparaison<TableTrv_Sequence::TypeSequence>* FIndexCodeSequence;  // 1, unique
};

class TXiSequence : public TXiSequence_Base {
  MK_CLASSE(TXiSequence);

 public:
  TXiSequence();
};
