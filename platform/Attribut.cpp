#include "platform/Attribut.h"

#include "platform/TypeInfo.h"

MK_DEFINIR_CLASSE(TCustomAttribute, TObject, nullptr)

const TAttributType* ChercherAttribut(const TTypeInfo* ATypeInfo, TClass AClasseAttribut) {
  if (ATypeInfo == nullptr || ATypeInfo->Attributs == nullptr) return nullptr;
  for (int32_t i = 0; i < ATypeInfo->NombreAttributs; ++i) {
    const TAttributType& attribut = ATypeInfo->Attributs[i];
    if (attribut.Attribut != nullptr && attribut.Attribut()->HeriteDe(AClasseAttribut)) return &attribut;
  }
  return nullptr;
}
