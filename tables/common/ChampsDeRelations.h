#pragma once
// The other side of a relation table's articles: for each article number,
// the number its field AChamp holds (a teacher, an internship, ...), in the
// order of the articles. The finders "the Xs of a Y" of the relation tables
// are then a key search followed by this read.
//   return ChampsDeRelations(*this, NumerosRelationsDeStage(ANumeroStage), &TypeRelationStageProfesseur::NumeroProfesseur);
#include <cstdint>

#include "platform/TableauDynamique.h"

template <class TTable, class TRelation>
TCardinalDynArray ChampsDeRelations(const TTable& ATable, const TCardinalDynArray& ARelations,
                                    uint32_t TRelation::*AChamp) {
  TCardinalDynArray numeros(ARelations.Length());
  uint32_t* champs = numeros.Modifiable();
  for (int32_t i = 0; i < ARelations.Length(); ++i)
    champs[i] = static_cast<const TRelation*>(ATable.RecordDeNumero(ARelations[i]))->*AChamp;
  return numeros;
}
