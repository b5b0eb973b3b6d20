#pragma once
// Test stand-ins shared by the parameter blocks' tests: a persistence that
// writes down what a block asks of it, a block kept with that persistence,
// the replay of recorded operations, a work session that counts its changes,
// and a transactional base whose "PARAMBASE" datum holds given blocks under
// their stored-group names and keeps each recorded operation as the bytes of
// its "MP" command.
#include <initializer_list>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetParametresBase.h"
#include "datacore/SessionDeTravail.h"

// "KEY=c3" and the like, joined by commas (value: c unsigned, i signed,
// b Boolean, r real, d date-time, s"text").
std::string DecrireParametres(TOpenArray<IPtr<ICustomParametre>> AValeurs);
// The same for the numbers and Booleans alone: any other value shows as "?".
std::string DecrireParametresNumeriques(TOpenArray<IPtr<ICustomParametre>> AValeurs);
using TDescriptionParametres = std::string (*)(TOpenArray<IPtr<ICustomParametre>> AValeurs);

// Writes down "avant " for each announcement, "? " for each recording
// question and "opN[values] " for each operation (the values as ADecrire
// writes them), "!" after an operation whose flag is set, and keeps the
// operations.
class TPersistanceParametresEssai : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  struct TOperation {
    uint32_t Numero;
    std::vector<IPtr<ICustomParametre>> Valeurs;
    bool Option;
  };

  explicit TPersistanceParametresEssai(TDescriptionParametres ADecrire = DecrireParametres)
      : TObjetInterfacable(true), FDecrire(ADecrire) {}

  void AvantModification() override { FJournal += "avant "; }
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;
  bool SansEnregistrement() override {
    FJournal += "? ";
    return FSansEnregistrement;
  }

  bool FSansEnregistrement = false;
  std::string FJournal;
  std::vector<TOperation> FOperations;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TDescriptionParametres FDecrire;
};

// The values of an operation keyed by their names, as a peer's command
// carries them.
void RemplirDictionnaire(const std::vector<IPtr<ICustomParametre>>& AValeurs, TDictionnaireParametres& ADictionnaire);
// Replays the operations, in order, on the block.
void RejouerOperations(const std::vector<TPersistanceParametresEssai::TOperation>& AOperations, TParametresBase& ABloc);

// A block, built by its default constructor, with the stand-in persistence
// (TPersistanceParametresEssai or a class derived from it).
template <class TBloc, class TPersistance = TPersistanceParametresEssai>
struct TBlocSuivi {
  TBlocSuivi() : Persistance(new TPersistance()) {
    Bloc.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
  }
  ~TBlocSuivi() { Bloc.SetPersistance(nullptr); }
  TBlocSuivi(const TBlocSuivi&) = delete;
  TBlocSuivi& operator=(const TBlocSuivi&) = delete;

  TBloc Bloc;
  IPtr<TPersistance> Persistance;
};

// A work session that tracks changes and counts its change events.
class TSessionSuivieParametres : public TNetSessionDeTravail {
 public:
  TSessionSuivieParametres(TMulticastEventsManager* AEvenements, IInterface* AConteneur, TNetBase* ANetBase);
  bool SuiviActif() override { return true; }
  void SurChangement(ISessionDeTravail*) { ++FChangements; }
  int32_t FChangements = 0;
};

class TNetBaseParametresEssai : public TNetBaseTrans {
  MK_CLASSE(TNetBaseParametresEssai);

 public:
  // A block and the name of its stored group.
  struct TGroupe {
    TParametresBase* Bloc;
    Chaine Nom;
  };

  // Registers the "PARAMBASE" datum with one companion per group, in order.
  TNetBaseParametresEssai(TBaseXi* ABaseXi, TNetSessionDeTravailClass AClasseSession,
                          std::initializer_list<TGroupe> AGroupes);
  // Keeps the operation as its "MP" command in the command-file form, in hex.
  void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                               TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;

  std::vector<std::string> FCommandes;
};

// A base object and its transactional base (work sessions of
// TSessionSuivieParametres), which the derived context attaches once its
// blocks are ready; the base is freed first.
class TContexteParametresEssai {
 public:
  ~TContexteParametresEssai();
  TContexteParametresEssai(const TContexteParametresEssai&) = delete;
  TContexteParametresEssai& operator=(const TContexteParametresEssai&) = delete;

  // The command read back from its hex form in this base (owned by the
  // caller).
  TCommandeModificationParametreBase* LireCommande(const std::string& AHex);
  // The same command, executed; the error it reports, if any.
  IPtr<IResultat> ExecuterCommande(const std::string& AHex);
  TSessionSuivieParametres* Session();

  TBaseXi* BaseXi;
  TNetBaseParametresEssai* Base = nullptr;

 protected:
  // Takes ABaseXi.
  explicit TContexteParametresEssai(TBaseXi* ABaseXi) : BaseXi(ABaseXi) {}
  void Attacher(std::initializer_list<TNetBaseParametresEssai::TGroupe> AGroupes);
};

// A real written with all its digits, so that states compare exactly.
std::string TexteReelEssai(double AValeur);
