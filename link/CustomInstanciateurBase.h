#pragma once
// TCustomInstanciateurBase: the base of the instanciators that the list of
// open bases asks for the couple (base object, persistent base) of a base
// number. It keeps the published base (the persistent base of number 0 once
// its files are read) and gives the instanciator's interlocutor a
// serialisation context over it, so that the orders exchanged with that
// party translate article references through the published base.
// Counted (created free-when-unreferenced); each persistent base it creates
// holds it as its personalisation. Main thread only.
#include "datacore/I_InstanciateurBase.h"
#include "datacore/PersonnalisationNetBase.h"
#include "foundation/ObjetInterfacable.h"

class IInterlocuteur;

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public IInstanciateurBase,
                                 public IPersonnalisationNetBase {
  MK_CLASSE(TCustomInstanciateurBase);

 public:
  // AAvecNetBasePubliee: the interlocutor also serves the published base.
  // No instanciator of this program sets it: the interlocutors here only
  // translate references through the published base.
  explicit TCustomInstanciateurBase(bool AAvecNetBasePubliee);

  // ---- IInstanciateurBase
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override = 0;
  // Exception "Aucune base n'est publiée" when none is.
  TNetBase* GetBasePubliee() override;
  // The same base again changes nothing; another base while one is
  // published raises Exception "Impossible de publier deux bases". Gives the
  // interlocutor a context over the new base, or clears it for nil.
  void SetBasePubliee(TNetBase* ANetBase) override;

  // ---- IPersonnalisationNetBase
  // Nothing.
  void AvantLectureBase(TNetBase* ANetBase) override;
  // The base of number 0 becomes the published base.
  void ApresLectureBase(TNetBase* ANetBase) override;
  // The published base, when it is ANetBase, is withdrawn.
  void AvantFermetureBase(TNetBase* ANetBase) override;
  // Nothing.
  void SurDechargementBase(TNetBase* ANetBase) override;
  // No registry (nil).
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;

  // The interlocutor through which the bases' remote services are reached;
  // empty when there is none.
  virtual void GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) = 0;

  bool AvecNetBasePubliee() const { return FAvecNetBasePubliee; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  bool FAvecNetBasePubliee;
  TNetBase* FNetBasePubliee = nullptr;
};
