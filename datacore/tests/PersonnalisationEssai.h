#pragma once
// The personalisation of a base built by hand (tests, fuzz targets): it gives
// the base the formatter registry TListe, as the program's instanciators
// give theirs, and does nothing at the hooks. Created free-when-unreferenced.
#include "datacore/PersonnalisationNetBase.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/ObjetInterfacable.h"

template <class TListe>
class TPersonnalisationRegistreEssai : public TObjetInterfacable, public IPersonnalisationNetBase {
 public:
  TPersonnalisationRegistreEssai() : TObjetInterfacable(true) {}
  void AvantLectureBase(TNetBase*) override {}
  void ApresLectureBase(TNetBase*) override {}
  void AvantFermetureBase(TNetBase*) override {}
  void SurDechargementBase(TNetBase*) override {}
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    AListe = IPtr<IListeNetFormatterClass>(new TListe());
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersonnalisationRegistreEssai, IPersonnalisationNetBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The grades product's registry, as the server's bases have it.
using TPersonnalisationViraMelEssai = TPersonnalisationRegistreEssai<TListeNetFormatterClassViraMel>;
