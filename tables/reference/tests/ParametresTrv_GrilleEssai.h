#pragma once
// Test stand-ins for the grid block, over the shared ones of the parameter
// blocks: the whole state of a block as text (to compare a block with its
// replayed copy), a block with its defaults kept with the recording
// persistence, and the grid in a transactional base.
#include <string>

#include "datacore/BaseXi.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/reference/tests/ParametresEssai.h"

// The grid's values are numbers and Booleans only: it writes down any other
// as "?".
class TPersistanceGrilleEssai : public TPersistanceParametresEssai {
 public:
  TPersistanceGrilleEssai() : TPersistanceParametresEssai(DecrireParametresNumeriques) {}
};
using TSessionSuivieGrille = TSessionSuivieParametres;

// Every stored and derived field of the block.
std::string EtatGrille(const TParametresGrille& AGrille);
// A block with the defaults and the stand-in persistence.
struct TGrilleSuivie : TBlocSuivi<TParametresGrille, TPersistanceGrilleEssai> {
  TGrilleSuivie() { Bloc.Initialiser(); }

  TParametresGrille& Grille = Bloc;
};

class TBaseXiGrilleEssai : public TBaseXi {
  MK_CLASSE(TBaseXiGrilleEssai);

 public:
  explicit TBaseXiGrilleEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TParametresGrille* Grille = nullptr;  // owned by the base

 protected:
  void CreerParametres() override;
  // No table: the grid alone.
  void CreerTables() override {}
};

// A school base object with its grid (defaults applied) and its
// transactional base, whose "PARAMBASE" datum holds the grid's stored group
// "GRL".
class TContexteGrille : public TContexteParametresEssai {
 public:
  TContexteGrille();

  TParametresGrille* Grille;
};
