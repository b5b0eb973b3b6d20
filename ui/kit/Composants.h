#pragma once
// TComponent: the kit's owned objects. A component frees, at its own end,
// the components it owns (the last created first); a component freed before
// its owner leaves the owner's list. Main thread only.
#include <vector>

#include "platform/Classe.h"

class TComponent : public TObject {
  MK_CLASSE(TComponent);

 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  int32_t ComponentCount() const { return static_cast<int32_t>(FComposants.size()); }
  TComponent* Components(int32_t AIndex) const { return FComposants.at(static_cast<size_t>(AIndex)); }

  Chaine Name;

 private:
  TComponent* FOwner;
  std::vector<TComponent*> FComposants;
};

// A class's virtual constructor with an owner.
using TComponentClass = TComponent* (*)(TComponent* AOwner);
