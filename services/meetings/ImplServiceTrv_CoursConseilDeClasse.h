#pragma once
// The narrow changes of a class council's course: unplaced, locked,
// unlocked, or given a state, a place and a duration. Only a council course
// (StatutCours ConseilDeClasse) is changed; any other course is left as it
// is, silently. Every write goes through the low-level course access, so
// each change is announced under "conseil" before and after, in its own
// transaction; a change whose condition does not hold writes and announces
// nothing. Registered only while its list holds no proxy of the interface
// yet (mask 10). Main thread only.
#include <cstdint>

#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"

// The place of a council that is not placed.
inline constexpr uint32_t cPlaceConseilNonPose = 0xFFFF;

class TServiceCoursConseilDeClasse final : public TServiceAccesCoursDirect, public IServiceCoursConseilDeClasse {
  MK_CLASSE(TServiceCoursConseilDeClasse);

 public:
  TServiceCoursConseilDeClasse(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // A failed or placed council becomes to place, on no place (65535); a
  // locked one, or one already to place, stays as it is.
  void Depositionner(uint32_t ANumeroCours) override;
  // Depositionner over the array, no transaction of its own; reported as a
  // modification, its successes not counted.
  IPtr<IResultat> DepositionnerTableau(TOpenArray<uint32_t> ATableauCours, TypeOptionOperationTableau AOption) override;
  // Impose becomes Pose; any other state is left.
  void Deverrouiller(uint32_t ANumeroCours) override;
  // Pose becomes Impose; any other state is left.
  void Verrouiller(uint32_t ANumeroCours) override;
  // The state, the place (kept only for a placed or locked council, else no
  // place) and the duration, stamped now.
  void ModifieEtatPlaceEtDuree(uint32_t ANumeroCours, TypeEtatCours AEtatConseil, uint32_t APlace,
                               uint32_t ADuree) override;
  // Rewrites the council; the write stamps it with the time of the write,
  // which is what the course keeps.
  void ModifierDerniereModif(uint32_t ANumeroCours, TDateTime ADerniereModif) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The course must exist (0 refused: "Article inexistant"); when it is a
  // council and AChangement (TypeCours&) answers True, it is rewritten.
  template <class TChangement>
  void ChangerConseil(uint32_t ANumeroCours, TChangement&& AChangement);
};
