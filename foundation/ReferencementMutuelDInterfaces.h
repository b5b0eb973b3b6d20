#pragma once
// Mutual interface references: a group of objects, each known by a GUID,
// reach one another's interfaces without counted references between them, so
// that no cycle of counts keeps them alive. Each object holds a counted
// reference to its own link only and declares its interface on it
// (SetInterfaceLiee); it reaches a partner with GetInterfaceDe(partner's GUID).
// The links find each other through a shared table that frees itself when its
// last link goes. Single-threaded.
//
//   auto* table = new TReferencementMutuelDInterfaces;
//   IPtr<ILienInterfaces> lien;
//   table->GetLien(kGuidA, lien);   // kept by object A
//   lien->SetInterfaceLiee(objetA);
//   lien->GetInterfaceDe(kGuidB, partenaire);   // B's interface, or nil
#include <cstdint>
#include <unordered_map>

#include "foundation/ObjetInterfacable.h"

class ILienInterfaces : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AD4279C9-5EB6-4632-A027-22506A81D04F}"_guid;
  // The interface declared on this link, with a reference taken (nil if none).
  virtual void GetInterfaceLiee(IPtr<IInterface>& AInterface) = 0;
  // Kept without counting: the owner of the link declares itself.
  virtual void SetInterfaceLiee(IInterface* AInterface) = 0;
  virtual void GetInterfaceDe(const TGUID& AGuid, IPtr<IInterface>& AInterface) = 0;
  virtual void SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) = 0;

 protected:
  ~ILienInterfaces() = default;
};

// The shared table: one uncounted entry per existing link. Created by the
// group's first object with `new`; once a link exists, the links own it (the
// last one to go frees it).
class TReferencementMutuelDInterfaces : public TObject {
  MK_CLASSE(TReferencementMutuelDInterfaces);

 public:
  TReferencementMutuelDInterfaces() = default;
  TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
  TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;

  // The link of AGuid, created (and registered) when there is none; handed
  // out with a reference taken.
  void GetLien(const TGUID& AGuid, IPtr<ILienInterfaces>& ALien);
  // Adds ALien under AGuid (EListError "Doublons non autorisés" when AGuid is
  // taken); nil removes AGuid.
  void Enregistrer(const TGUID& AGuid, ILienInterfaces* ALien);
  int32_t NombreLiens() const { return static_cast<int32_t>(FAssociations.size()); }

 private:
  friend class TLienInterfaces;
  ILienInterfaces* LienDe(const TGUID& AGuid) const;

  std::unordered_map<TGUID, ILienInterfaces*, HashGUID> FAssociations;
};

// A link, created free-when-unreferenced; it registers itself in the table at
// creation and removes itself when destroyed.
class TLienInterfaces : public TObjetInterfacable, public ILienInterfaces {
  MK_CLASSE(TLienInterfaces);

 public:
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid);
  ~TLienInterfaces() override;

  void GetInterfaceLiee(IPtr<IInterface>& AInterface) override;
  void SetInterfaceLiee(IInterface* AInterface) override;
  void GetInterfaceDe(const TGUID& AGuid, IPtr<IInterface>& AInterface) override;
  void SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TReferencementMutuelDInterfaces* FReferencement;  // not counted
  TGUID FGuid;
  IInterface* FInterfaceLiee = nullptr;  // not counted
};
