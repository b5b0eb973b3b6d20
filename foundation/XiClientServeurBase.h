#pragma once
// What the foundation knows of the tables of the data-model core: a
// client/server table (its rows have a number in memory and an ident that
// is the same on the main server) and the net table that stores it, under
// whose name a serialisation context knows it. The data-model core's
// IXiClientServeur and its net tables implement these.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class INetXiBase;

class IXiClientServeurBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5C0F64E2-8B7D-4E4B-9A83-2F1D7E6B9C41}"_guid;
  // The net table that stores this table.
  virtual IPtr<INetXiBase> GetNetXi() = 0;
  // The ident of the row of ANumero; 0 when the row is absent or the table
  // has no ident index. Never raises.
  virtual uint32_t GetIdentDeNumero(uint32_t ANumero) = 0;
  // The ident of the row of ANumero; number 0 gives 0; an absent row raises
  // the table's missing-article error.
  virtual uint32_t GetIdentDeNumeroAvecException(uint32_t ANumero) = 0;
  // The number of the row holding AIdent; ident 0 gives 0; no such row
  // raises the table's missing-article error.
  virtual uint32_t GetNumeroDIdentAvecException(uint32_t AIdent) = 0;

 protected:
  ~IXiClientServeurBase() = default;
};

class INetXiBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A0E3C7D9-41F2-4B6E-8C15-7B9D2E4F6A30}"_guid;
  // The name under which serialisation contexts know this net table.
  virtual Chaine GetNom() = 0;
  // The client/server table it stores.
  virtual IPtr<IXiClientServeurBase> GetXiClientServeur() = 0;

 protected:
  ~INetXiBase() = default;
};
