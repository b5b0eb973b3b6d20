#pragma once
// Test stand-ins for the school-year block and the holiday reader: a program
// folder of its own (empty, or holding a given "vacances.xml") with the clock
// fixed, a persistence that writes down what the block asks of it, the whole
// state of a block as text, and a transactional base whose "PARAMBASE" datum
// holds the groups "GRL" and "ANNEE" and keeps each recorded operation as the
// bytes of its "MP" command.
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetParametresBase.h"
#include "datacore/SessionDeTravail.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/ParametresTrv_Grille.h"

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

// "avant " for each announcement, "? " for each recording question and
// "opN[KEY=value,...] " for each operation (value: c unsigned, i signed,
// b Boolean, d date "yyyy-mm-dd", m week set "[1..3]", s text).
class TPersistanceAnneeEssai : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  struct TOperation {
    uint32_t Numero;
    std::vector<IPtr<ICustomParametre>> Valeurs;
    bool Option;
  };

  TPersistanceAnneeEssai() : TObjetInterfacable(true) {}

  void AvantModification() override { FJournal += "avant "; }
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                            bool AOption) override;
  bool SansEnregistrement() override {
    FJournal += "? ";
    return FSansEnregistrement;
  }

  bool FSansEnregistrement = false;
  std::string FJournal;
  std::vector<TOperation> FOperations;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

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
  IPtr<TPersistanceAnneeEssai> Persistance;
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

class TNetBaseAnneeEssai : public TNetBaseTrans {
  MK_CLASSE(TNetBaseAnneeEssai);

 public:
  TNetBaseAnneeEssai(TBaseXiAnneeEssai* ABaseXi, TNetSessionDeTravailClass AClasseSession);
  // Keeps the operation as its "MP" command in the command-file form, in hex.
  void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                               TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;

  std::vector<std::string> FCommandes;
};

class TSessionSuivieAnnee : public TNetSessionDeTravail {
 public:
  TSessionSuivieAnnee(TMulticastEventsManager* AEvenements, IInterface* AConteneur, TNetBase* ANetBase);
  bool SuiviActif() override { return true; }
  void SurChangement(ISessionDeTravail*) { ++FChangements; }
  int32_t FChangements = 0;
};

// A school base object with its grid and year (defaults applied) and its
// transactional base.
class TContexteAnnee {
 public:
  TContexteAnnee();
  ~TContexteAnnee();
  TContexteAnnee(const TContexteAnnee&) = delete;
  TContexteAnnee& operator=(const TContexteAnnee&) = delete;

  TCommandeModificationParametreBase* LireCommande(const std::string& AHex);
  TSessionSuivieAnnee* Session();

  TBaseXiAnneeEssai* BaseXi;
  TNetBaseAnneeEssai* Base;
  TParametresAnnee* Annee;
};
