#pragma once
// Post-read converter of the competence evaluations of grades bases below
// 12, which kept one evaluation per pupil, competence and grading period:
// while the table is read, the level of each period evaluation is collected
// under its key (pupil, competence, pillar validation; article numbers) and
// only the first record of a key is kept. Once the whole base is read, each
// kept evaluation receives the level that wins for its key and, when it has
// no date, the end date of the period that level came from. An evaluation
// without period wins over the period ones; among these, the period with
// the highest article number wins. Service failures are swallowed: the
// evaluation keeps its state. Owned by the base's converter dictionary; main
// thread only.
#include <cstdint>
#include <map>

#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/DateHeure.h"

class TBaseXiTrv;

struct TypeInfosEleveCompetenceKey {
  uint32_t NumeroEleve;
  uint32_t NumeroCompetence;
  uint32_t NumeroRelationElevePilier;
  bool operator<(const TypeInfosEleveCompetenceKey& AAutre) const;
};

struct TypeInfosEleveCompetencePeriode {
  uint32_t NumeroPeriode;  // a grading period, 0 for none
  uint32_t NumeroNiveauDAcquisition;
};

using TDictEleveCompetencePeriode = std::map<TypeInfosEleveCompetenceKey, TypeInfosEleveCompetencePeriode>;

class TConvertisseurEleveCompetenceAvantVlm12 : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurEleveCompetenceAvantVlm12);

 public:
  // Its name in the base's converter dictionary.
  static constexpr const char16_t* cNom = u"RelationEleveCompetenceAvantVlm12";

  explicit TConvertisseurEleveCompetenceAvantVlm12(TBaseXiTrv* ABaseXi);

  // A level of 0 never changes what the key holds.
  void AjouterEvaluation(uint32_t ANumeroEleve, uint32_t ANumeroCompetence, uint32_t ANumeroNiveauDAcquisition,
                         uint32_t ANumeroPeriode, uint32_t ANumeroRelationElevePilier);
  // False when the key was never added; else its level and the end date of
  // its period's official period (the continuous period for no period or a
  // period that is not official).
  bool GetEvaluation(uint32_t ANumeroEleve, uint32_t ANumeroCompetence, uint32_t ANumeroRelationElevePilier,
                     TDateTime& ADate, uint32_t& ANumeroNiveauDAcquisition) const;
  // Each evaluation of the table in article-number order.
  void ExecuterPostLecture();
  void TraiterPostLecture() override { ExecuterPostLecture(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;  // not owned
  TDictEleveCompetencePeriode FEvaluations;
};
