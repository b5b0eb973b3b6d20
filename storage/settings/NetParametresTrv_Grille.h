#pragma once
// The stored group "GRL" of the school base: the timetable grid (sequences
// per day, places per sequence, sequence duration, first day, open days,
// canteen period and services, breaks, free half-days, absence split place).
// Bases below 20.0.0.0 have no split place: the end of the canteen period
// takes its place. A stored grid larger than the grid can hold is refused
// before any value reaches the block, since the labels group and every
// reader of the grid size their tables by it.
// Owned by the base's "PARAMBASE" datum; main thread only.
#include "storage/settings/NetParametresBaseTrv.h"

class TParametresGrille;

class TNetParametresGrille : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresGrille);

 public:
  TNetParametresGrille(TNetBase* ANetBase, TParametresGrille* AParametres);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

  // Gives the grid a stored pair of sizes, sequences per day first unless
  // the grid could not hold them with its current places per sequence. A
  // pair that the grid cannot hold (TParametresGrille::TailleAdmise) raises
  // EReadError "Grille trop grande : %0:d places par séquence, %1:d
  // séquences par jour" and leaves the grid unchanged.
  static void AppliquerTailleLue(TParametresGrille* AGrille, uint32_t APlacesParSequence, uint32_t ASequencesParJour);

 private:
  TParametresGrille* FBloc;  // not owned
};
