#pragma once
// What a persistent base asks of the instanciator that created it: the
// registry of its formatter classes (asked once, at the base's creation) and
// the hooks around filling and emptying its base object. The base finds this
// interface on the instanciator it is given; an instanciator without it
// gives no registry and is told nothing. Main thread only.
#include "foundation/ListeNetFormatterClass.h"

class TNetBase;

class IPersonnalisationNetBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}"_guid;
  // The base object is about to be filled by a read.
  virtual void AvantLectureBase(TNetBase* ANetBase) = 0;
  // The base object has been filled.
  virtual void ApresLectureBase(TNetBase* ANetBase) = 0;
  // The base closes or is unloaded (after SurDechargementBase).
  virtual void AvantFermetureBase(TNetBase* ANetBase) = 0;
  // The base object is being emptied.
  virtual void SurDechargementBase(TNetBase* ANetBase) = 0;
  virtual void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) = 0;

 protected:
  ~IPersonnalisationNetBase() = default;
};
