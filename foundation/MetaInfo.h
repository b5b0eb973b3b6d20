#pragma once
// The meta-information registry: one program-wide entry per class and per
// declared value type, found by GUID, by class or by name, through which
// whatever is written by name is created again when read (an entry carries its
// instanciator as an extension). Names are compared in capitals, by the full
// locale-aware case mapping.
//
// Classes get their entry on first use, named after the class in capitals;
// value types declare theirs with GetMetaInfo (a fixed GUID, a name and other
// names). The registry is shared by every thread: callers that may run while
// another thread uses it bracket their lookups with EntrerSectionCritique and
// SortirSectionCritique (re-entrant); the lookups do not lock by themselves.
#include <unordered_map>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/ObjetInterfacableExtensible.h"
#include "platform/TableauDynamique.h"

class IMetaInfo : public virtual IInterfaceExtensible {
 public:
  static constexpr TGUID IID = "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}"_guid;
  virtual Chaine GetNom() = 0;

 protected:
  ~IMetaInfo() = default;
};

class IMetaInfoClasse : public virtual IMetaInfo {
 public:
  static constexpr TGUID IID = "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}"_guid;
  virtual TClass GetClasse() = 0;
  // The entry of the parent class; nil for the root class.
  virtual void GetMetaInfoParent(IPtr<IMetaInfoClasse>& AMetaInfo) = 0;

 protected:
  ~IMetaInfoClasse() = default;
};

// Implemented by every object that can be written as an object: answers the
// entry of the object's class.
class IAvecMetaInfoClasse : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}"_guid;
  virtual void GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) = 0;

 protected:
  ~IAvecMetaInfoClasse() = default;
};

// The GUID of an entry, internal to the registry.
class IGuidMetaInfo : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}"_guid;
  virtual void GetGuid(TGUID& AGuid) = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GuidConnu() = 0;
  virtual void SetGuidConnu(bool AGuidConnu) = 0;

 protected:
  ~IGuidMetaInfo() = default;
};

// An entry; freed when unreferenced. Its lookup also finds its extensions.
class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual IMetaInfo,
                  public IGuidMetaInfo,
                  public IAvecMetaInfoClasse {
  MK_CLASSE(TMetaInfo);

 public:
  TMetaInfo(const TGUID& AGuid, bool AGuidConnu, const Chaine& ANom);

  Chaine GetNom() override;
  void GetGuid(TGUID& AGuid) override;
  void SetGuid(const TGUID& AGuid) override;
  bool GuidConnu() override;
  void SetGuidConnu(bool AGuidConnu) override;
  // The entry of this entry's own class.
  void GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TGUID FGuid;
  bool FGuidConnu;
  Chaine FNom;
};

// The entry of a class; no GUID until one is asked for.
class TMetaInfoClasse : public TMetaInfo, public IMetaInfoClasse {
  MK_CLASSE(TMetaInfoClasse);

 public:
  TMetaInfoClasse(const Chaine& ANom, const IPtr<IMetaInfoClasse>& AMetaInfoParent, TClass AClasse);

  TClass GetClasse() override;
  void GetMetaInfoParent(IPtr<IMetaInfoClasse>& AMetaInfo) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TClass FClasse;
  IPtr<IMetaInfoClasse> FMetaInfoParent;
};

class TListeMetaInfo : public TObject {
  MK_CLASSE(TListeMetaInfo);

 public:
  // The entry of AGuid; when there is none yet, a new entry named ANom, also
  // found under each of AAutresNoms. An existing entry is answered unchanged.
  void GetMetaInfo(const TGUID& AGuid, const Chaine& ANom, TOpenArray<Chaine> AAutresNoms,
                   IPtr<IMetaInfo>& AMetaInfo);
  // The entry of AClasse, created with those of its ancestors when missing;
  // nil for a null class.
  void GetMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfo);
  // The single entry of that name (any case); nil when none or several.
  void GetMetaInfoParNom(const Chaine& ANom, IPtr<IMetaInfo>& AMetaInfo);
  // The entry's GUID, a new one assigned on the first request. Raises
  // EIntfCastError "Interface non supportée" for a nil entry or one that is
  // not of this registry.
  void GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid);

 private:
  std::vector<IPtr<IMetaInfo>>& ListeDuNom(const Chaine& ANom);

  std::unordered_map<Chaine, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, IPtr<IMetaInfo>, HashGUID> FAssocGuidInterface;
};

// The program-wide registry, created on first use and freed by the exit
// finalisers.
class TSingletonMetaInfo : public TClasseFinalisable {
  MK_CLASSE(TSingletonMetaInfo);

 public:
  static void GetMetaInfo(const TGUID& AGuid, const Chaine& ANom,
                          TOpenArray<Chaine> AAutresNoms, IPtr<IMetaInfo>& AMetaInfo);
  static void GetMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfo);
  static void GetMetaInfoParNom(const Chaine& ANom, IPtr<IMetaInfo>& AMetaInfo);
  static void GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid);
  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();
  static void Finaliser();

 private:
  static TListeMetaInfo& Liste();
};
