#pragma once
// Test stand-ins for the transactional single-file base: a parameter block of
// two settings (operation 1: the number, key ""; operation 2: the label, key
// "LI") with its storage (name, canary, number, canary, label), the product's
// "PARAMBASE" datum that writes each companion, the stored table of the test
// classes in the single file (the 24-byte stored record of NetEssai.h), a base
// object with the block and the classes, and a single-file base (".bmf")
// whose files are written by the single-file layout formatter.
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/CommandeArticle.h"
#include "datacore/NetBaseMonoFichier.h"
#include "datacore/NetParametresBase.h"
#include "datacore/tests/NetEssai.h"
#include "datacore/tests/TablesEssai.h"

class TParametresEssaiBT : public TParametresBase {
  MK_CLASSE(TParametresEssaiBT);

 public:
  static constexpr uint32_t cOperationNombre = 1;
  static constexpr uint32_t cOperationLibelle = 2;

  void Initialiser() override;
  // Replays operations 1 and 2 through the setters; writes them down.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;
  // The setter protocol: compare, announce, store, record.
  void SetNombre(uint32_t ANombre);
  void SetLibelle(const Chaine& ALibelle);

  uint32_t FNombre = 0;
  Chaine FLibelle;
  std::string FJournal;
};

class TNetParametresEssaiBT : public TNetParametresBase {
  MK_CLASSE(TNetParametresEssaiBT);

 public:
  using TNetParametresBase::TNetParametresBase;
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;
  // Makes the next Ecrire raise.
  bool FEcritureEnErreur = false;
};

class TNetDonneeParametresEssaiBT : public TNetDonneeParametresBase {
  MK_CLASSE(TNetDonneeParametresEssaiBT);

 public:
  using TNetDonneeParametresBase::TNetDonneeParametresBase;
  void LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
};

class TNetXiClasseBT : public TNetXiMonoFichier {
  MK_CLASSE(TNetXiClasseBT);

 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;
  void GetOptionsStockage(TypeOptionsStockage& AOptions) override;
  void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) override;
  void StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur, uint32_t ANumero,
                         uint8_t AGenre) override;
};

class TBaseXiBT : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  TParametresEssaiBT* FParametres = nullptr;
  TXiClasseT* FClasses = nullptr;

 protected:
  void CreerParametres() override;
  void CreerTables() override;
};

class TListeNetFormatterClassBT : public TListeNetFormatterClass {
 protected:
  void Declarer() override;
};

class TInstanciateurBT : public TObjetInterfacable, public IPersonnalisationNetBase {
 public:
  TInstanciateurBT() : TObjetInterfacable(true) {}
  void AvantLectureBase(TNetBase*) override {}
  void ApresLectureBase(TNetBase*) override {}
  void AvantFermetureBase(TNetBase*) override {}
  void SurDechargementBase(TNetBase*) override {}
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TNetFichierParametresBT : public TNetFichierParametres {
 public:
  TNetFichierParametresBT(TNetBase* ANetBase, TCustomFormatterClass AClasseFormatter)
      : TNetFichierParametres(ANetBase, AClasseFormatter, u".bmf") {}
};

class TNetBaseBT : public TNetBaseMonoFichier {
 public:
  TNetBaseBT(TBaseXiBT* ABaseXi, IInterface* AInstanciateur, uint32_t ANumeroBase = 0,
             TNetSessionDeTravailClass AClasseSession = nullptr);

  TypeVersion GetVersionProgramme() override;
  // A header read whole that the base does not refuse is one of its own
  // files, as a product base answers.
  int32_t VerifierVersionFichier(int32_t ACodeEntete, IPtr<IResultat>& AErreur,
                                 const TypeVersion& AVersionFichier) override {
    const int32_t reponse = TNetBaseMonoFichier::VerifierVersionFichier(ACodeEntete, AErreur, AVersionFichier);
    return reponse == 0 && ACodeEntete == 1 ? 1 : reponse;
  }
  // The "PARAMBASE" datum with the block's companion "ESSAI", then the
  // classes "Classes".
  void RecenserNetXi() override;
  // Writes the operations down ("ESSAI:1:n=7 ").
  void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                               TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) override;

  TNetXiClasseBT* NetXiClasses();
  TNetDonneeParametresEssaiBT* NetDonneeParametres();
  TNetParametresEssaiBT* NetParametres();

  TBaseXiBT* FBaseXiBT;
  std::string FEnregistrements;
};

// A work session that tracks changes.
class TSessionSuivieBT : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool SuiviActif() override { return true; }
};

// A base object, its single-file base (registrations made) and the
// instanciator; the base is freed first.
class TContexteBT {
 public:
  explicit TContexteBT(uint32_t ANumeroBase = 0, TNetSessionDeTravailClass AClasseSession = nullptr);
  ~TContexteBT();
  TContexteBT(const TContexteBT&) = delete;
  TContexteBT& operator=(const TContexteBT&) = delete;

  // Creates a class through the table (its delegate gives the ident).
  uint32_t CreerClasse(const char16_t* ANom, int32_t ARang);
  // The classes as "ident:Nom:Rang" in ident order, separated by blanks.
  std::string Classes() const;

  IPtr<TInstanciateurBT> Instanciateur;
  TBaseXiBT* BaseXi;
  TNetBaseBT* Base;
};

// The version of the test program, of its data and of its files.
TypeVersion VersionBT();
// A new article command for the class record (the command owns the article).
TCommandeModificationArticle* CommandeClasse(TNetXi* ANetXi, uint8_t AGenre, const TypeClasseT& AClasse);
