#pragma once
// The other party of the order exchanges of the link with the main server:
// designated on both sides by its identifier, it carries the serialisation
// context in which that party's orders and parameters are read and written.
// The shell keeps interlocutors without knowing how they send; the link
// implements this interface.
#include <cstdint>

#include "foundation/Interface.h"

class IInterlocuteur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{FC24E1D1-4367-48D9-8965-88F8FDD4CD52}"_guid;
  virtual void GetContexteSerialisation(IPtr<IInterface>& AContexte) = 0;
  virtual void SetContexteSerialisation(const IPtr<IInterface>& AContexte) = 0;
  virtual int32_t Identifiant() = 0;

 protected:
  ~IInterlocuteur() = default;
};
