#pragma once
// TObjetInterfacable: the reference-counted object most classes derive from.
// It is used through interface references, as a plainly owned object, or
// aggregated into a container to which it hands its identity and its counting.
//
// Lifetime:
// - created free-when-unreferenced (ALiberationAuto), it destroys itself when a
//   release brings its count to 0;
// - otherwise its owner frees it (`delete`) or calls Liberer;
// - an object deleted while interface references remain runs its destructors at
//   once but keeps its memory, so that the late releases stay harmless; the
//   memory is returned by the release that brings the count back to 0;
// - an aggregated object destroyed while one of its releases is being handed to
//   its container (the container freeing what it aggregates when its own count
//   falls to 0) keeps its memory until that release has unwound.
// Counts are atomic: objects are handed between threads, one holder at a time.
// A destructor cannot raise in C++: the release that destroys an object never
// sees an exception from it.
#include <atomic>
#include <new>

#include "foundation/Interface.h"
#include "platform/Classe.h"

class IAvecConteneur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9F05F894-1D75-4419-9290-49726A62FAA8}"_guid;
  virtual bool AffecterConteneur(IInterface* AConteneur) = 0;

 protected:
  ~IAvecConteneur() = default;
};

class TObjetInterfacable : public TObject, public IAvecConteneur {
  MK_CLASSE(TObjetInterfacable);

 public:
  explicit TObjetInterfacable(bool ALiberationAuto = false);
  TObjetInterfacable(IInterface* AConteneur, bool ALiberationAuto);
  ~TObjetInterfacable() override;
  TObjetInterfacable(const TObjetInterfacable&) = delete;
  TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;

  // Runs the destructors; returns the memory only when no reference remains.
  void operator delete(TObjetInterfacable* AObjet, std::destroying_delete_t);

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override;
  int32_t _Release() noexcept override;
  bool AffecterConteneur(IInterface* AConteneur) override;

  // Frees the object now when nothing references it; otherwise makes it
  // free-when-unreferenced.
  void Liberer();

  // This object's own IInterface (not the container's).
  IInterface* CommeInterface() { return static_cast<IAvecConteneur*>(this); }

  int32_t NombreReferences() const { return FNombreReferences.load(); }
  IInterface* Conteneur() const { return FConteneur; }
  bool LiberationAuto() const { return FLiberationAuto; }
  bool Construit() const { return FConstruit; }
  bool EnDestruction() const { return FEnDestruction; }

 protected:
  // The object's own interface lookup: on success *AObj holds the interface of
  // AIID with one reference taken. Derived classes add theirs with
  // ChercherInterfaces<...> and fall back on their parent.
  virtual bool ChercherInterface(const TGUID& AIID, void** AObj);

  // A class whose constructor hands out references to the object itself builds
  // its base with AConstructionDifferee and calls MarquerConstruit at the end of
  // its own constructor: until then a release to 0 never destroys the object.
  // Other objects count as built once the base constructor has run.
  struct ConstructionDifferee {};
  TObjetInterfacable(IInterface* AConteneur, bool ALiberationAuto, ConstructionDifferee);
  void MarquerConstruit() { FConstruit = true; }

 private:
  void Detruire();
  // Returns the memory of an object whose destructors have run, once no
  // reference and no delegated release remain; true when it did.
  bool RendreMemoireSiInutilisee();

  std::atomic<int32_t> FNombreReferences{0};
  IInterface* FConteneur = nullptr;  // not counted
  bool FLiberationAuto = false;
  bool FConstruit = false;
  bool FEnDestruction = false;
  // Destructors have run and the memory was kept for late releases.
  std::atomic<bool> FMemoireConservee{false};
  std::atomic<void*> FAdresseMemoire{nullptr};
  std::atomic<int32_t> FNiveauLiberation{0};
};

// Answers the interface of AIID among Is... implemented by AObjet (one
// reference taken), or false.
template <class T, class... Is>
bool ChercherInterfaces(T* AObjet, const TGUID& AIID, void** AObj) {
  bool trouve = false;
  ((!trouve && AIID == Is::IID
        ? (*AObj = static_cast<void*>(static_cast<Is*>(AObjet)), trouve = true)
        : false),
   ...);
  if (trouve) static_cast<TObjetInterfacable*>(AObjet)->_AddRef();
  return trouve;
}
