#pragma once
// Post-read converter of grades bases older than 12, which had no sub-item
// evaluations: once the whole base is read, each competence evaluation
// whose competence has the identifier of a sub-item gets the matching
// sub-item evaluation, the two computer-skills pillars of those versions are
// deleted, and the competence reference drops what it no longer holds.
// Nothing is caught: the first failing service ends the work (the converter
// dictionary reports it), evaluations already made stay. Main thread only.
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"

class TBaseXiTrv;

class TConvertisseurRelEleveSousItemAvant12 : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurRelEleveSousItemAvant12);

 public:
  // Its name in the base's converter dictionary.
  static constexpr const char16_t* cNom = u"RelEleveSousItemAvant12";

  explicit TConvertisseurRelEleveSousItemAvant12(TBaseXiTrv* ABaseXi);
  void TraiterPostLecture() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;  // not owned
};
