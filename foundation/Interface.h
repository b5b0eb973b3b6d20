#pragma once
// Interfaces and interface references.
// An interface is an abstract class deriving virtually from IInterface, with its
// identity in `static constexpr TGUID IID`. An interface that extends another
// derives from it virtually too, and so does a class implementing an interface
// that another of its interfaces extends: each interface then stands once in
// the object, and every interface pointer of the object converts to the same
// IInterface, its identity. QueryInterface(IID, Obj) stores in
// *Obj a pointer to the interface of that IID (an `I*` cast to void*) with one
// reference taken. IPtr<I> holds one counted reference.
// Interfaces have a protected, non-virtual destructor: an object is never
// deleted through one of its interfaces, and an interface part keeps its method
// table while the object that owns it is being destroyed.
#include <cstdint>
#include <utility>

#include "platform/Guid.h"

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

class IInterface {
 public:
  static constexpr TGUID IID = "{00000000-0000-0000-C000-000000000046}"_guid;
  virtual HRESULT QueryInterface(const TGUID& AIID, void** AObj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() noexcept = 0;

 protected:
  ~IInterface() = default;
};

struct AdopterReference {};
constexpr AdopterReference Adopter{};

template <class I>
class IPtr {
 public:
  IPtr() noexcept = default;
  IPtr(std::nullptr_t) noexcept {}
  IPtr(I* AInterface) noexcept : FPtr(AInterface) {
    if (FPtr) FPtr->_AddRef();
  }
  // Takes over a reference already counted (what QueryInterface hands out).
  IPtr(I* AInterface, AdopterReference) noexcept : FPtr(AInterface) {}
  IPtr(const IPtr& A) noexcept : IPtr(A.FPtr) {}
  IPtr(IPtr&& A) noexcept : FPtr(std::exchange(A.FPtr, nullptr)) {}
  template <class J>
  IPtr(const IPtr<J>& A) noexcept : IPtr(static_cast<I*>(A.get())) {}
  ~IPtr() {
    if (FPtr) FPtr->_Release();
  }
  IPtr& operator=(IPtr A) noexcept {
    std::swap(FPtr, A.FPtr);
    return *this;
  }
  I* get() const noexcept { return FPtr; }
  I* operator->() const noexcept { return FPtr; }
  I& operator*() const noexcept { return *FPtr; }
  explicit operator bool() const noexcept { return FPtr != nullptr; }
  void reset() noexcept { IPtr().swap(*this); }
  void swap(IPtr& A) noexcept { std::swap(FPtr, A.FPtr); }
  // Gives up the reference without releasing it.
  I* detach() noexcept { return std::exchange(FPtr, nullptr); }
  friend bool operator==(const IPtr& A, const IPtr& B) noexcept { return A.FPtr == B.FPtr; }
  friend bool operator==(const IPtr& A, std::nullptr_t) noexcept { return A.FPtr == nullptr; }

 private:
  I* FPtr = nullptr;
};

// QueryInterface for I; nil when AObjet is nil or lacks I.
template <class I>
IPtr<I> Supports(IInterface* AObjet) {
  void* p = nullptr;
  if (AObjet != nullptr && AObjet->QueryInterface(I::IID, &p) == S_OK && p != nullptr)
    return IPtr<I>(static_cast<I*>(p), Adopter);
  return nullptr;
}
template <class I, class J>
IPtr<I> Supports(const IPtr<J>& AObjet) {
  return Supports<I>(static_cast<IInterface*>(AObjet.get()));
}
template <class I, class J>
bool Supports(const IPtr<J>& AObjet, IPtr<I>& AResultat) {
  AResultat = Supports<I>(static_cast<IInterface*>(AObjet.get()));
  return static_cast<bool>(AResultat);
}

// The interface cast "as": raises EIntfCastError "Interface non supportée"
// when the object lacks I; nil stays nil.
void ExigerInterface(IInterface* AObjet, const TGUID& AIID, void** AObj);
template <class I>
IPtr<I> InterfaceComme(IInterface* AObjet) {
  if (AObjet == nullptr) return nullptr;
  void* p = nullptr;
  ExigerInterface(AObjet, I::IID, &p);
  return IPtr<I>(static_cast<I*>(p), Adopter);
}
template <class I, class J>
IPtr<I> InterfaceComme(const IPtr<J>& AObjet) {
  return InterfaceComme<I>(static_cast<IInterface*>(AObjet.get()));
}

// The identity of an object behind an interface: its IInterface.
IPtr<IInterface> Identite(IInterface* AObjet);
