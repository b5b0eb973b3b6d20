#include "storage/common/ArrayOfObject.h"

#include "foundation/ArrayDeImpl.h"
#include "foundation/ParametresTypes.h"

template class TArrayDe<TMethodesObject, TParametreObject>;

MK_DEFINIR_ARRAY(TArrayOfObject, TBaseArrayOfObject)

void TArrayOfObject::InsererA(TObject* AObjet, int32_t AIndex) {
  if (AIndex < 0 || AIndex > FNombre) return;
  TBaseArrayOfObject::InsererA(AObjet, AIndex);
}

bool TArrayOfObject::ChercherModeCourant(TObject* AObjet, int32_t& AIndex, bool AEnAvant, int32_t ADepart) const {
  return Chercher(AObjet, FModeComparaison, AEnAvant, ADepart, AIndex, FParamComparaison);
}

void DeclarerArrayOfObject() { TArrayOfObject::GetMetaInfoClasse(); }
