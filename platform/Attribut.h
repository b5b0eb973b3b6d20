#pragma once
// Custom attributes of types: a type's information (platform/TypeInfo.h) may
// list attributes, each naming its attribute class and pointing to the value
// that the attribute is built from. The attribute classes derive from
// TCustomAttribute and say what that value is.
#include "platform/Classe.h"

struct TAttributType;
struct TTypeInfo;

class TCustomAttribute : public TObject {
  MK_CLASSE(TCustomAttribute);
};

// The first attribute of ATypeInfo whose class is AClasseAttribut or one of
// its descendants, in declaration order; null when there is none or when
// ATypeInfo is null.
const TAttributType* ChercherAttribut(const TTypeInfo* ATypeInfo, TClass AClasseAttribut);
