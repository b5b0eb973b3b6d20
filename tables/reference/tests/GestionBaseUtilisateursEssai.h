#pragma once
// The users-base service over a base the test owns (nil: no base), for the
// tests of every layer that reach the users base through the registry.
#include "foundation/ObjetInterfacable.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"

class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public IGestionBaseUtilisateurs {
 public:
  explicit TGestionBaseUtilisateursEssai(TBaseXiUtilisateurs* ABaseXi, TNetBaseUtilisateurs* ANetBase = nullptr)
      : TObjetInterfacable(true), FBaseXi(ABaseXi), FNetBase(ANetBase) {}
  TBaseXiUtilisateurs* GetBaseUtilisateurs() override { return FBaseXi; }
  TNetBaseUtilisateurs* GetNetBaseUtilisateurs() override { return FNetBase; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionBaseUtilisateursEssai, IGestionBaseUtilisateurs>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiUtilisateurs* FBaseXi;
  TNetBaseUtilisateurs* FNetBase;
};
