#include "platform/Classe.h"

bool TClassInfo::HeriteDe(const TClassInfo* AClasse) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->Parent)
    if (c == AClasse) return true;
  return false;
}

TClass TObject::StaticClass() {
  static const TClassInfo info{u"TObject", nullptr, nullptr};
  return &info;
}

TClass TObject::ClassType() const { return TObject::StaticClass(); }

Chaine TObject::ClassName() const { return ClassType()->Nom; }

bool TObject::InheritsFrom(TClass AClasse) const { return ClassType()->HeriteDe(AClasse); }
