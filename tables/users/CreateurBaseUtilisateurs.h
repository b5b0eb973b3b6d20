#pragma once
// The users-base instanciator of this program: it creates the couple (base
// object, persistent base) of the users base, declares its format version
// 3.0.1.1 "VIRAMEL" and lets the profiles table follow transactions with
// its current profile. The built-in articles of the users base (supervisor,
// guest, administration group, ...) are created through the remote services
// of the link: their managers are given to the base by the link, with
// TNetBaseUtilisateurs::SetGestionnairesArticlesInitiaux. The bases it
// creates read and write with the users base's formatter registry, which it
// gives them as their personalisation.
// Counted (created free-when-unreferenced); the bases it creates hold it.
// Main thread only.
#include <cstdint>

#include "datacore/PersonnalisationNetBase.h"
#include "foundation/MulticastEvent.h"
#include "foundation/ObjetInterfacable.h"

class TBaseXiUtilisateurs;
class TNetBaseUtilisateurs;

class TCreateurBaseUtilisateurs : public TObjetInterfacable, public IPersonnalisationNetBase {
  MK_CLASSE(TCreateurBaseUtilisateurs);

 public:
  TCreateurBaseUtilisateurs();

  // A new base object of ANumeroBase and its persistent base (binary
  // formatter, parameters file ".profils", no work session class, no
  // initial operations). Both belong to the caller, who frees the persistent
  // base first.
  // APersonnalisation: what the persistent base holds as its instanciator
  // (nil: this creator).
  void CreerBase(uint32_t ANumeroBase, TMulticastEventsManager* AEvenementsProgramme, TBaseXiUtilisateurs*& ABaseXi,
                 TNetBaseUtilisateurs*& ANetBase, IInterface* APersonnalisation = nullptr);

  // ---- IPersonnalisationNetBase: the registry; the hooks do nothing.
  void AvantLectureBase(TNetBase* ANetBase) override;
  void ApresLectureBase(TNetBase* ANetBase) override;
  void AvantFermetureBase(TNetBase* ANetBase) override;
  void SurDechargementBase(TNetBase* ANetBase) override;
  // A new TListeNetFormatterClassBaseUtilisateurs.
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
