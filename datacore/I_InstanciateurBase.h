#pragma once
// The base instanciator that the application installs in the list of open
// bases: it creates the couple (base object, persistent base) of a base
// number and keeps which persistent base is the published one.
// Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TBaseXi;
class TNetBase;

class IInstanciateurBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{306B57BD-4EEB-472F-A0ED-86CC50A73444}"_guid;
  // Creates the base object and the persistent base of ANumeroBase; the
  // caller owns both.
  virtual void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) = 0;
  // The published persistent base; raises Exception "Aucune base n'est
  // publiée" when none is.
  virtual TNetBase* GetBasePubliee() = 0;
  // Publishes ANetBase; raises Exception "Impossible de publier deux bases"
  // when another base is already published.
  virtual void SetBasePubliee(TNetBase* ANetBase) = 0;

 protected:
  ~IInstanciateurBase() = default;
};
