#pragma once
// The labels offered for opinions on pupils' orientations. A label exists
// once (compared without regard to case). Main thread only.
// The row record shares its name with the council's opinion enumeration
// (Type_AvisOrientation.h): it lives in this unit's namespace, and callers
// name it TableTrv_AvisOrientation::TypeAvisOrientation.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

namespace TableTrv_AvisOrientation {

struct TypeAvisOrientation {
  uint32_t Ident;
  Chaine Libelle;
};
MK_TYPEINFO_RECORD(TypeAvisOrientation, MK_CHAMP(TypeAvisOrientation, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeAvisOrientation, Libelle, &TypeInfo_String));

}  // namespace TableTrv_AvisOrientation

template <>
struct TTypeInfoArticle<TableTrv_AvisOrientation::TypeAvisOrientation> {
  static constexpr const TTypeInfo* Valeur = &TableTrv_AvisOrientation::TypeInfo_TypeAvisOrientation;
};

class TXiAvisOrientation_Base : public TXiClientServeur<TableTrv_AvisOrientation::TypeAvisOrientation> {
  MK_CLASSE(TXiAvisOrientation_Base);

 public:
  TXiAvisOrientation_Base();

  TIndexComparaison<TableTrv_AvisOrientation::TypeAvisOrientation>* FIndexLibelle;  // 1, unique
};

class TXiAvisOrientation : public TXiAvisOrientation_Base {
  MK_CLASSE(TXiAvisOrientation);

 public:
  TXiAvisOrientation();
};
