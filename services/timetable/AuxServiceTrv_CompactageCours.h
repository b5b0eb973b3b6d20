#pragma once
// Course compaction: the fractions of a course (courses that share its
// IdentifiantCours over disjoint weeks) that have become identical again
// except for their weeks are merged back into it, and the compaction lock
// of a base, which a multi-step operation holds so that no fraction it is
// still working on gets merged meanwhile.
//
// The lock's counter belongs to the base object: it is owned by the base and
// attached to it, so it goes with the base and a base made later never sees
// it, whatever its address. A base without counter is unlocked.
//
// Main thread only, like every change to the base.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "platform/TableauDynamique.h"

class TBaseXi;
class TBaseXiTrv;
class TServiceLocal;
struct TypeCours;

namespace VerrouCompactage {

// The base's counter grows by ASens (negative to unlock), never going below
// 0.
void Ajouter(TBaseXi& ABase, int32_t ASens);
int32_t Compteur(const TBaseXi& ABase);
// While the counter is above 0.
bool EstVerrouille(const TBaseXi& ABase);

}  // namespace VerrouCompactage

// One more lock on the base for the guard's life: +1 when made, -1 when it
// goes, also when an exception passes.
class TGardeVerrouCompactage {
 public:
  explicit TGardeVerrouCompactage(TBaseXi& ABase);
  ~TGardeVerrouCompactage();
  TGardeVerrouCompactage(const TGardeVerrouCompactage&) = delete;
  TGardeVerrouCompactage& operator=(const TGardeVerrouCompactage&) = delete;

 private:
  TBaseXi& FBase;
};

namespace AuxServiceTrv_CompactageCours {

// The weeks of the base's three place frequencies (every week, fortnight 1,
// fortnight 2) together.
TypeDomaine SemainesDesFrequences(const TBaseXiTrv& ABase);
// ADomaine within weeks 1 to 52, or every week when it covers every week of
// the frequencies (a base without frequencies leaves it as it is).
TypeDomaine DomaineComplete(const TBaseXiTrv& ABase, const TypeDomaine& ADomaine);

// The root courses to compact for ACours: when its first element is 0,
// every normal course that is simple or a parent and not EnEchec (a child
// standing for its parent); otherwise the root of each existing course
// given (the parent of a child, the course itself otherwise).
TypeEnsembleCardinal CoursARecompacter(TBaseXiTrv& ABase, TOpenArray<uint32_t> ACours);

// Compacts the courses of one base through the course service AService
// (its low-level operations, its list's course API and its transactions).
class TCompactageCours {
 public:
  explicit TCompactageCours(TServiceLocal& AService);

  // Merges into ACours, while one is found, the first fraction compatible
  // with it; each merge in its own transaction, undone (and compaction of
  // the course stopped) when the fraction's deletion is refused. Nothing
  // for a course that does not exist.
  void Compacter(uint32_t ACours);

 private:
  // Whether the two courses may be merged, their children aside.
  bool SontCompatibles(const TypeCours& AC, uint32_t ANumeroC, const TypeCours& AF, uint32_t ANumeroF) const;
  // The first fraction of ACours that can be merged into it, its children
  // included; 0 when none.
  uint32_t ChercherFraction(uint32_t ACours, const TypeCours& AC) const;
  bool RelationsCompatibles(const TypeCours& AC, uint32_t ANumeroC, const TypeCours& AF, uint32_t ANumeroF) const;
  // A fraction of AFils (a child of C) whose parent is AFraction and that is
  // compatible with it; 0 when none.
  uint32_t FractionDeFils(uint32_t AFils, const TypeCours& AEnfant, uint32_t AFraction) const;
  // AF's links and weeks added to AC (written); no deletion.
  void Fusionner(uint32_t AC, uint32_t AF);
  // Whether the merge went through (False: F's deletion refused, nothing
  // changed).
  bool FusionnerEtSupprimer(uint32_t AC, const TypeCours& ACours, uint32_t AF);

  TServiceLocal& FService;
  TBaseXiTrv& FBase;
};

}  // namespace AuxServiceTrv_CompactageCours
