#pragma once
// Test stand-ins for the school-year block and the holiday reader, over the
// shared ones of the parameter blocks: a program folder of its own (empty,
// or holding a given "vacances.xml") with the clock fixed, the year's
// journal format, the whole state of a block as text, and a transactional
// base whose "PARAMBASE" datum holds the groups "GRL" and "ANNEE".
#include <string>

#include "datacore/BaseXi.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/reference/tests/ParametresEssai.h"

// The fixture file of the tests ("data/vacances.xml").
std::string FichierVacancesEssai();

// While it lives: the clock at AMaintenant and the program's folder a new
// empty temporary folder; both are given back at the end.
class TEnvironnementAnnee {
 public:
  explicit TEnvironnementAnnee(TDateTime AMaintenant);
  ~TEnvironnementAnnee();
  TEnvironnementAnnee(const TEnvironnementAnnee&) = delete;
  TEnvironnementAnnee& operator=(const TEnvironnementAnnee&) = delete;

  // Writes "vacances.xml" in the program's folder.
  void EcrireVacances(const std::string& AContenu) const;
  // Copies the fixture file there.
  void CopierVacancesEssai() const;

 private:
  std::string FDossier;
};

// The values of an operation as the year's journal writes them, for
// TPersistanceParametresEssai: "KEY=value,..." (value: c unsigned, i signed,
// b Boolean, d date "yyyy-mm-dd", m week set "[1..3]", s text).
std::string DecrireValeursAnnee(TOpenArray<IPtr<ICustomParametre>> AValeurs);
// Every stored and derived field of the block.
std::string EtatAnnee(const TParametresAnnee& AAnnee);
// "2026-09-07".
std::string TexteDate(TDateTime ADate);

// A grid and a year with their defaults, the year followed by the stand-in
// persistence.
struct TAnneeSuivie {
  TAnneeSuivie();
  ~TAnneeSuivie();
  TAnneeSuivie(const TAnneeSuivie&) = delete;
  TAnneeSuivie& operator=(const TAnneeSuivie&) = delete;

  TParametresGrille Grille;
  TParametresAnnee Annee;
  IPtr<TPersistanceParametresEssai> Persistance;
};

class TBaseXiAnneeEssai : public TBaseXi {
  MK_CLASSE(TBaseXiAnneeEssai);

 public:
  explicit TBaseXiAnneeEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TParametresGrille* Grille = nullptr;  // owned by the base
  TParametresAnnee* Annee = nullptr;    // owned by the base

 protected:
  void CreerParametres() override;
  void CreerTables() override {}
};

// A school base object with its grid and year (defaults applied) and its
// transactional base.
class TContexteAnnee : public TContexteParametresEssai {
 public:
  TContexteAnnee();

  TParametresAnnee* Annee;
};
