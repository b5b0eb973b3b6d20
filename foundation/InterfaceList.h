#pragma once
// TInterfaceList: an ordered list of counted interface references, owned by
// whoever created it. Not guarded: one thread at a time.
#include <cstdint>
#include <vector>

#include "foundation/Interface.h"
#include "platform/Classe.h"

class TInterfaceList : public TObject {
  MK_CLASSE(TInterfaceList);

 public:
  // Appends AInterface and returns its index.
  int32_t Add(const IPtr<IInterface>& AInterface);
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // Raises EListError for an index out of range.
  const IPtr<IInterface>& Items(int32_t AIndex) const;
  // The index of the first item holding the object of AInterface, or -1.
  int32_t IndexOf(const IPtr<IInterface>& AInterface) const;
  // Removes the first item holding the object of AInterface; returns the
  // index it had, or -1 when absent.
  int32_t Remove(const IPtr<IInterface>& AInterface);
  void Clear();

 private:
  std::vector<IPtr<IInterface>> FItems;
};
