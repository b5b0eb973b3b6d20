#pragma once
// Providers of the built-in rows of a table. The base object runs the
// manager declared for a table's class after the table is loaded or
// cleared; the storage layer gives one descendant per table with built-in
// rows. Errors of a manager never reach the base's caller.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"

class IGestionnaireArticlesInitiaux : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7C1E5D93-28B4-4A6F-B3C0-E4A9D61F2B85}"_guid;
  // The flag's meaning belongs to the caller; the base only passes it on.
  virtual void PreparerArticlesInitiaux(bool AFlag) = 0;
  virtual void CreerArticlesInitiaux(bool AFlag) = 0;
  // ANbArticlesAvant: the table's article count before the two steps above.
  virtual void CompleterArticlesInitiaux(uint32_t ANbArticlesAvant) = 0;

 protected:
  ~IGestionnaireArticlesInitiaux() = default;
};

// Reference counted: create with `new T(true)`. Every step does nothing here.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public IGestionnaireArticlesInitiaux {
  MK_CLASSE(TGestionnaireArticlesInitiaux);

 public:
  explicit TGestionnaireArticlesInitiaux(bool ALiberationAuto = true) : TObjetInterfacable(ALiberationAuto) {}

  void PreparerArticlesInitiaux(bool AFlag) override;
  void CreerArticlesInitiaux(bool AFlag) override;
  void CompleterArticlesInitiaux(uint32_t ANbArticlesAvant) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
