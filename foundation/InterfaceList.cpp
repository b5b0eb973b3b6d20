#include "foundation/InterfaceList.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TInterfaceList, TObject, nullptr)

int32_t TInterfaceList::Add(const IPtr<IInterface>& AInterface) {
  FItems.push_back(AInterface);
  return Count() - 1;
}

const IPtr<IInterface>& TInterfaceList::Items(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw EListError(Format(LoadResString(rsIndiceListeHorsLimites), {AIndex}));
  return FItems[static_cast<size_t>(AIndex)];
}

int32_t TInterfaceList::IndexOf(const IPtr<IInterface>& AInterface) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == AInterface.get()) return static_cast<int32_t>(i);
  return -1;
}

int32_t TInterfaceList::Remove(const IPtr<IInterface>& AInterface) {
  const int32_t indice = IndexOf(AInterface);
  if (indice >= 0) {
    // Released after the list is consistent again: the object may be freed.
    IPtr<IInterface> retire = std::move(FItems[static_cast<size_t>(indice)]);
    FItems.erase(FItems.begin() + indice);
  }
  return indice;
}

void TInterfaceList::Clear() {
  auto items = std::move(FItems);
  FItems.clear();
}
