#pragma once
// Test stand-ins for the grid block: a persistence that writes down what the
// block asks of it, the whole state of a block as text (to compare a block
// with its replayed copy), and a transactional base whose "PARAMBASE" datum
// holds the grid's stored group "GRL" and which keeps each recorded
// operation as the bytes of its "MP" command.
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetParametresBase.h"
#include "tables/reference/ParametresTrv_Grille.h"

// Writes down "avant " for each announcement, "? " for each recording
// question and "opN[KEY=value,...] " for each operation (value: c unsigned,
// i signed, b Boolean, r real), and keeps the operations.
class TPersistanceGrilleEssai : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  struct TOperation {
    uint32_t Numero;
    std::vector<IPtr<ICustomParametre>> Valeurs;
    bool Option;
  };

  TPersistanceGrilleEssai() : TObjetInterfacable(true) {}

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

// "KEY=c3" and the like, joined by commas.
std::string DecrireValeurs(TOpenArray<IPtr<ICustomParametre>> AValeurs);
// The values of an operation keyed by their names, as a peer's command
// carries them.
void RemplirDictionnaire(const std::vector<IPtr<ICustomParametre>>& AValeurs, TDictionnaireParametres& ADictionnaire);
// Every stored and derived field of the block.
std::string EtatGrille(const TParametresGrille& AGrille);
// A block with the defaults and the stand-in persistence.
struct TGrilleSuivie {
  TGrilleSuivie();
  ~TGrilleSuivie();
  TGrilleSuivie(const TGrilleSuivie&) = delete;
  TGrilleSuivie& operator=(const TGrilleSuivie&) = delete;

  TParametresGrille Grille;
  IPtr<TPersistanceGrilleEssai> Persistance;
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

class TNetBaseGrilleEssai : public TNetBaseTrans {
  MK_CLASSE(TNetBaseGrilleEssai);

 public:
  // Registers the "PARAMBASE" datum with the companion "GRL" of the grid.
  TNetBaseGrilleEssai(TBaseXiGrilleEssai* ABaseXi, TNetSessionDeTravailClass AClasseSession);
  // Keeps the operation as its "MP" command in the command-file form, in hex.
  void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                               TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;

  std::vector<std::string> FCommandes;
};

// A work session that tracks changes and counts its change events.
class TSessionSuivieGrille : public TNetSessionDeTravail {
 public:
  TSessionSuivieGrille(TMulticastEventsManager* AEvenements, IInterface* AConteneur, TNetBase* ANetBase);
  bool SuiviActif() override { return true; }
  void SurChangement(ISessionDeTravail*) { ++FChangements; }
  int32_t FChangements = 0;
};

// A school base object with its grid (defaults applied) and its
// transactional base; the base is freed first.
class TContexteGrille {
 public:
  TContexteGrille();
  ~TContexteGrille();
  TContexteGrille(const TContexteGrille&) = delete;
  TContexteGrille& operator=(const TContexteGrille&) = delete;

  // The command read back from its hex form in this base.
  TCommandeModificationParametreBase* LireCommande(const std::string& AHex);
  TSessionSuivieGrille* Session();

  TBaseXiGrilleEssai* BaseXi;
  TNetBaseGrilleEssai* Base;
  TParametresGrille* Grille;
};
