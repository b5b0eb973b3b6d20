#pragma once
// Test stand-ins for the forecast, resource and marking blocks: a persistence
// that writes down what a block asks of it, the whole state of each block as
// text (to compare a block with its replayed copy), and a transactional base
// whose "PARAMBASE" datum holds the stored groups "PRV", "RESS" and "NOT" and
// which keeps each recorded operation as the bytes of its "MP" command.
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetParametresBase.h"
#include "tables/reference/ParametresTrv_Notation.h"
#include "tables/reference/ParametresTrv_Previsionnel.h"
#include "tables/reference/ParametresTrv_Ressources.h"
#include "tables/reference/tests/ParametresTrv_GrilleEssai.h"

// Writes down "avant " for each announcement, "? " for each recording
// question and "opN[KEY=value,...] " for each operation (value: c unsigned,
// i signed, b Boolean, r real, d date-time, s"text"), "!" after an operation
// whose flag is set, and keeps the operations.
class TPersistanceParametresEssai : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  struct TOperation {
    uint32_t Numero;
    std::vector<IPtr<ICustomParametre>> Valeurs;
    bool Option;
  };

  TPersistanceParametresEssai() : TObjetInterfacable(true) {}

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
std::string DecrireParametres(TOpenArray<IPtr<ICustomParametre>> AValeurs);
// Replays the operations, in order, on the block.
void RejouerOperations(const std::vector<TPersistanceParametresEssai::TOperation>& AOperations,
                       TParametresBase& ABloc);

// Every stored field of a block.
std::string EtatPrevisionnel(const TParametresPrevisionnel& ABloc);
std::string EtatRessources(const TParametresRessources& ABloc);
std::string EtatNotation(const TParametresNotation& ABloc);

// A block with its defaults and the stand-in persistence.
template <class TBloc>
struct TBlocSuivi {
  TBlocSuivi() : Persistance(new TPersistanceParametresEssai()) {
    Bloc.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
  }
  ~TBlocSuivi() { Bloc.SetPersistance(nullptr); }
  TBlocSuivi(const TBlocSuivi&) = delete;
  TBlocSuivi& operator=(const TBlocSuivi&) = delete;

  TBloc Bloc;
  IPtr<TPersistanceParametresEssai> Persistance;
};

// A string as the binary formatter writes it: 32-bit byte count, UTF-8, in hex.
std::string HexTexte(const std::string& ATexte);

class TBaseXiParametresEssai : public TBaseXi {
  MK_CLASSE(TBaseXiParametresEssai);

 public:
  explicit TBaseXiParametresEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  // Owned by the base.
  TParametresPrevisionnel* Previsionnel = nullptr;
  TParametresRessources* Ressources = nullptr;
  TParametresNotation* Notation = nullptr;

 protected:
  void CreerParametres() override;
  // No table: the three blocks alone.
  void CreerTables() override {}
};

class TNetBaseParametresEssai : public TNetBaseTrans {
  MK_CLASSE(TNetBaseParametresEssai);

 public:
  // Registers the "PARAMBASE" datum with the companions "PRV", "RESS", "NOT".
  TNetBaseParametresEssai(TBaseXiParametresEssai* ABaseXi, TNetSessionDeTravailClass AClasseSession);
  // Keeps the operation as its "MP" command in the command-file form, in hex.
  void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                               TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;

  std::vector<std::string> FCommandes;
};

// A base object with the three blocks (defaults in place) and its
// transactional base, whose work session counts its changes; the base is
// freed first.
class TContexteParametres {
 public:
  TContexteParametres();
  ~TContexteParametres();
  TContexteParametres(const TContexteParametres&) = delete;
  TContexteParametres& operator=(const TContexteParametres&) = delete;

  // The command read back from its hex form in this base, then executed; the
  // error it reports, if any.
  IPtr<IResultat> ExecuterCommande(const std::string& AHex);
  TSessionSuivieGrille* Session();

  TBaseXiParametresEssai* BaseXi;
  TNetBaseParametresEssai* Base;
  TParametresPrevisionnel* Previsionnel;
  TParametresRessources* Ressources;
  TParametresNotation* Notation;
};
