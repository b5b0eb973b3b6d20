// The base object seen by its callers: the construction steps in order, the
// tables by class, whole-base transactions, built-in row managers, the purge,
// services, the transaction manager and what the base frees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/CollectionSingletonsTransactionnels.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/Referencement.h"
#include "datacore/RequetesXi.h"
#include "datacore/tests/HookEssai.h"
#include "datacore/tests/TablesEssai.h"
#include "foundation/ParametresBase.h"
#include "platform/Exceptions.h"

namespace BaseXiTest {

namespace {

using TJournal = std::vector<std::string>;

std::string Joindre(const TJournal& AJournal) {
  std::string texte;
  for (const std::string& ligne : AJournal) texte += (texte.empty() ? "" : " ") + ligne;
  return texte;
}

// ---- Objects that note their life in a journal

class TParametresEssai : public TParametresBase {
 public:
  explicit TParametresEssai(TJournal* AJournal) : FJournal(AJournal) {}
  ~TParametresEssai() override { FJournal->push_back("~Parametres"); }
  void Initialiser() override {}
  void ExecuterOperation(uint32_t, TDictionnaireParametres&) override {}
  TJournal* FJournal;
};

class TRequetesEssai : public TRequetesXi {
 public:
  TRequetesEssai(TJournal* AJournal, std::string ANom) : FJournal(AJournal), FNom(std::move(ANom)) {}
  ~TRequetesEssai() override { FJournal->push_back("~" + FNom); }
  TJournal* FJournal;
  std::string FNom;
};

class TRequetesVisuEssai : public TRequetesVisu {
 public:
  explicit TRequetesVisuEssai(TJournal* AJournal) : FJournal(AJournal) {}
  ~TRequetesVisuEssai() override { FJournal->push_back("~RequetesVisu"); }
  TJournal* FJournal;
};

// A transactional singleton holding one number.
class TSingletonEssai : public TObjetTransactionnel {
  MK_CLASSE(TSingletonEssai);

 public:
  explicit TSingletonEssai(TJournal* AJournal = nullptr) : FJournal(AJournal) {}
  ~TSingletonEssai() override {
    if (FJournal != nullptr) FJournal->push_back("~Singleton");
  }
  void SetValeur(int AValeur) {
    AvantModification();
    FValeur = AValeur;
  }
  void Initialiser() override { FValeur = -1; }
  void RestaurerDepuis(const TObjetTransactionnel& ABackup) override {
    FValeur = static_cast<const TSingletonEssai&>(ABackup).FValeur;
  }
  int FValeur = 0;

 protected:
  TObjetTransactionnel* CreerSauvegarde() const override {
    auto* copie = new TSingletonEssai();
    copie->FValeur = FValeur;
    return copie;
  }

 private:
  TJournal* FJournal;
};
MK_DEFINIR_CLASSE(TSingletonEssai, TObjetTransactionnel, nullptr)

class TObjetPossede : public TObject {
 public:
  explicit TObjetPossede(TJournal* AJournal) : FJournal(AJournal) {}
  ~TObjetPossede() override { FJournal->push_back("~Possede"); }
  TJournal* FJournal;
};

class TGestionnaireEssai : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireEssai(TJournal* AJournal, std::string ANom, TXiClasseT* ATable = nullptr)
      : FJournal(AJournal), FNom(std::move(ANom)), FTable(ATable) {}
  ~TGestionnaireEssai() override { FJournal->push_back("~" + FNom); }
  void PreparerArticlesInitiaux(bool AFlag) override {
    FJournal->push_back(FNom + ".Preparer(" + std::to_string(AFlag) + ")");
    if (FLeverPreparer) throw Exception(u"préparation impossible");
  }
  void CreerArticlesInitiaux(bool AFlag) override {
    FJournal->push_back(FNom + ".Creer(" + std::to_string(AFlag) + ")");
    if (FLeverCreer) throw Exception(u"création impossible");
    if (FTable != nullptr) {
      TypeClasseT c = Classe(u"Intégrée", 0);
      FTable->Creer(c);
    }
  }
  void CompleterArticlesInitiaux(uint32_t ANbAvant) override {
    FJournal->push_back(FNom + ".Completer(" + std::to_string(ANbAvant) + ")");
  }
  TJournal* FJournal;
  std::string FNom;
  TXiClasseT* FTable;
  bool FLeverPreparer = false;
  bool FLeverCreer = false;
};

// ---- Tables that note the steps the base runs on them

class TBaseXiEssai;

class TXiClasseJ : public TXiClasseT {
  MK_CLASSE(TXiClasseJ);

 public:
  TXiClasseJ(TJournal* AJournal, std::function<bool()> AToutesAssociees)
      : FJournal(AJournal), FToutesAssociees(std::move(AToutesAssociees)) {}
  ~TXiClasseJ() override { FJournal->push_back("~Classes"); }
  void DeclarerReferences() override {
    FJournal->push_back(std::string("Refs:Classes assoc=") + (FToutesAssociees() ? "toutes" : "non"));
  }
  void DeclarerValeursInterdites() override { FJournal->push_back("Interdites:Classes"); }
  TJournal* FJournal;
  std::function<bool()> FToutesAssociees;
};
MK_DEFINIR_CLASSE(TXiClasseJ, TXiClasseT, nullptr)

class TXiEleveJ : public TXiEleveT {
  MK_CLASSE(TXiEleveJ);

 public:
  TXiEleveJ(TJournal* AJournal, TXiClasseT* AClasses) : TXiEleveT(AClasses, true), FJournal(AJournal) {}
  ~TXiEleveJ() override { FJournal->push_back("~Eleves"); }
  void DeclarerReferences() override {
    TXiEleveT::DeclarerReferences();
    FJournal->push_back("Refs:Eleves");
  }
  void DeclarerValeursInterdites() override { FJournal->push_back("Interdites:Eleves"); }
  TJournal* FJournal;
};
MK_DEFINIR_CLASSE(TXiEleveJ, TXiEleveT, nullptr)

class TXiLienJ : public TXiLienT {
  MK_CLASSE(TXiLienJ);

 public:
  explicit TXiLienJ(TJournal* AJournal) : FJournal(AJournal) {}
  ~TXiLienJ() override { FJournal->push_back("~Liens"); }
  void DeclarerReferences() override {
    TXiLienT::DeclarerReferences();
    FJournal->push_back("Refs:Liens");
  }
  TJournal* FJournal;
};
MK_DEFINIR_CLASSE(TXiLienJ, TXiLienT, nullptr)

// A school-like base: one parameter block, classes, pupils (referring to
// classes) and links by kind (classes or pupils), two query objects and a
// transactional singleton.
class TBaseXiEssai : public TBaseXi {
  MK_CLASSE(TBaseXiEssai);

 public:
  TBaseXiEssai(int32_t ANumeroBase, TJournal* AJournal) : TBaseXi(ANumeroBase), FJournal(AJournal) {
    FJournal->push_back("Create");
    FSingleton = new TSingletonEssai(AJournal);
    Singletons()->Ajouter(FSingleton);
  }

  bool ToutesAssociees() const {
    for (int32_t i = 0; i < NbTables(); ++i)
      if (GetTableParRang(i)->AssocParGenreValeurEtTable() != AssocParGenreValeurEtTable()) return false;
    return true;
  }

  TJournal* FJournal;
  TSingletonEssai* FSingleton;
  TXiClasseJ* FClasses = nullptr;
  TXiEleveJ* FEleves = nullptr;
  TXiLienJ* FLiens = nullptr;
  std::vector<TClass> FAPurger;

 protected:
  void CreerParametres() override {
    FJournal->push_back("CreerParametres");
    AjouterParametres(new TParametresEssai(FJournal));
  }
  void CreerTables() override {
    FJournal->push_back("CreerTables");
    FClasses = new TXiClasseJ(FJournal, [this] { return ToutesAssociees(); });
    AjouterTable(FClasses);
    FEleves = new TXiEleveJ(FJournal, FClasses);
    AjouterTable(FEleves);
    FLiens = new TXiLienJ(FJournal);
    AjouterTable(FLiens);
  }
  void DeclarerTablesDeGenre() override {
    FJournal->push_back("DeclarerTablesDeGenre");
    AssocParGenreValeurEtTable()->Declarer(&TypeInfo_TypeGenreRessourceT, grClasse, FClasses);
    AssocParGenreValeurEtTable()->Declarer(&TypeInfo_TypeGenreRessourceT, grEleve, FEleves);
  }
  void CreerRequetes() override {
    FJournal->push_back("CreerRequetes");
    AjouterRequetes(new TRequetesEssai(FJournal, "Requetes"));
  }
  void CreerRequetesVisu() override {
    FJournal->push_back("CreerRequetesVisu");
    AjouterRequetes(new TRequetesVisuEssai(FJournal));
  }
  void GetClassesTablesAPurger(std::vector<TClass>& AClasses) override { AClasses = FAPurger; }
};
MK_DEFINIR_CLASSE(TBaseXiEssai, TBaseXi, nullptr)

// A base whose tables a test gives.
class TBaseXiSimple : public TBaseXi {
  MK_CLASSE(TBaseXiSimple);

 public:
  TBaseXiSimple(int32_t ANumeroBase, std::function<void(TBaseXiSimple&)> ACreerTables)
      : TBaseXi(ANumeroBase), FCreerTables(std::move(ACreerTables)) {}

 protected:
  void CreerTables() override { FCreerTables(*this); }

 private:
  std::function<void(TBaseXiSimple&)> FCreerTables;
};
MK_DEFINIR_CLASSE(TBaseXiSimple, TBaseXi, nullptr)

class TXiClasseDeriveeT : public TXiClasseT {
  MK_CLASSE(TXiClasseDeriveeT);
};
MK_DEFINIR_CLASSE(TXiClasseDeriveeT, TXiClasseT, nullptr)

class TXiClasseDeriveeBisT : public TXiClasseT {
  MK_CLASSE(TXiClasseDeriveeBisT);
};
MK_DEFINIR_CLASSE(TXiClasseDeriveeBisT, TXiClasseT, nullptr)

// A transaction manager that notes what the base asks of it.
class TGestionnaireTransactionsEssai : public TObjetInterfacable, public IBaseTrans {
 public:
  TGestionnaireTransactionsEssai() : TObjetInterfacable(true) {}
  void DebuterTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) override {
    FDemandes.push_back(ASimulation);
    ATransaction = nullptr;
  }
  bool EnSimulation() override { return FSimulation; }
  std::vector<bool> FDemandes;
  bool FSimulation = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TGestionnaireTransactionsEssai, IBaseTrans>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A service and its proxy.
class IServiceEssai : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{0B7D2E44-9C15-4F3A-8E26-51A0C3D7B9E8}"_guid;
  virtual int Valeur() = 0;

 protected:
  ~IServiceEssai() = default;
};
class IAutreServiceEssai : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{61C4F0A8-2D3B-4E97-A5B1-7E08D9C2F436}"_guid;

 protected:
  ~IAutreServiceEssai() = default;
};
class TProxyEssai : public TObjetInterfacable, public IServiceEssai {
 public:
  TProxyEssai() : TObjetInterfacable(true) {}
  int Valeur() override { return 42; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TProxyEssai, IServiceEssai>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class BaseXiEssai : public ::testing::Test {
 protected:
  BaseXiEssai() : FBase(TBaseXi::Creer<TBaseXiEssai>(3, &FJournal)) { FJournal.clear(); }
  ~BaseXiEssai() override { delete FBase; }

  uint32_t CreerClasse(const char16_t* ANom, int32_t ARang) {
    TypeClasseT c = Classe(ANom, ARang);
    return FBase->FClasses->Creer(c);
  }
  uint32_t CreerEleve(const char16_t* ANom, uint32_t AClasse) {
    TypeEleveT e = Eleve(ANom, u"Léa", u"Lyon", 0, AClasse);
    return FBase->FEleves->Creer(e);
  }
  std::string Etat() {
    return "classes " + EtatXi(*FBase->FClasses) + " eleves " + EtatXi(*FBase->FEleves) +
           " singleton=" + std::to_string(FBase->FSingleton->FValeur);
  }
  std::string NomClasse(uint32_t ANumero) {
    TypeClasseT c;
    FBase->FClasses->LireArticle(ANumero, c);
    return Utf8(c.Nom);
  }

  TJournal FJournal;
  TBaseXiEssai* FBase;
};

}  // namespace

// ---------------------------------------------------------------- construction

TEST(BaseXi, ConstructionDansLOrdreDesEtapes) {
  TJournal journal;
  TBaseXiEssai* base = TBaseXi::Creer<TBaseXiEssai>(2, &journal);
  // Every table receives the associations before any declares its references.
  EXPECT_EQ(Joindre(journal),
            "Create CreerParametres CreerTables DeclarerTablesDeGenre Refs:Classes assoc=toutes Refs:Eleves "
            "Refs:Liens CreerRequetes CreerRequetesVisu");
  EXPECT_TRUE(base->Construite());
  EXPECT_EQ(base->NumeroBase(), 2);
  EXPECT_EQ(base->NbParametres(), 1);
  EXPECT_EQ(base->GetParametresParRang(0)->Publisher(), base->Publisher());
  EXPECT_EQ(base->NbRequetes(), 2);
  EXPECT_TRUE(base->GetRequetesParRang(1)->InheritsFrom(TRequetesVisu::StaticClass()));
  ASSERT_EQ(base->NbTables(), 3);
  EXPECT_EQ(base->GetTableParRang(0), base->FClasses);
  EXPECT_EQ(base->GetTableParRang(2), base->FLiens);
  // The references by kind were declared through the base's associations.
  EXPECT_EQ(base->FLiens->Referencements().size(), 2u);
  EXPECT_EQ(base->FClasses->ReferencementsEntrants().size(), 2u);
  EXPECT_THROW(base->Construire(), EInvalidOperation);
  delete base;
}

TEST(BaseXi, DestructionDansLOrdre) {
  TJournal journal;
  TBaseXiEssai* base = TBaseXi::Creer<TBaseXiEssai>(0, &journal);
  base->DeclarerGestionnaireArticlesInitiaux(TXiClasseJ::StaticClass(), new TGestionnaireEssai(&journal, "Gest"));
  base->AjouterObjetPossede(new TObjetPossede(&journal));
  journal.clear();
  delete base;
  EXPECT_EQ(Joindre(journal),
            "~Gest ~Singleton ~Requetes ~RequetesVisu ~Classes ~Eleves ~Liens ~Parametres ~Possede");
}

TEST(BaseXi, UneEtapeQuiEchoueLibereLaBase) {
  TJournal journal;
  auto creerTables = [&journal](TBaseXiSimple& ABase) {
    ABase.AjouterRequetes(new TRequetesEssai(&journal, "Requetes"));
    throw Exception(u"table impossible");
  };
  EXPECT_THROW(TBaseXi::Creer<TBaseXiSimple>(1, creerTables), Exception);
  EXPECT_EQ(Joindre(journal), "~Requetes");
}

// ---------------------------------------------------------------- tables by class

TEST(BaseXi, DeuxTablesDeLaMemeClasse) {
  TXiClasseT* premiere = nullptr;
  TXiClasseT* seconde = nullptr;
  TBaseXiSimple* base = TBaseXi::Creer<TBaseXiSimple>(0, [&](TBaseXiSimple& ABase) {
    premiere = new TXiClasseT();
    seconde = new TXiClasseT();
    ABase.AjouterTable(premiere);
    ABase.AjouterTable(seconde);
  });
  EXPECT_EQ(base->GetTable(TXiClasseT::StaticClass()), seconde);
  EXPECT_EQ(base->NbTables(), 2);
  EXPECT_EQ(base->GetTableParRang(0), premiere);
  EXPECT_EQ(base->GetTableParRang(1), seconde);
  EXPECT_EQ(base->GetTable(TXiEleveT::StaticClass()), nullptr);
  EXPECT_EQ(base->GetTable(nullptr), nullptr);
  EXPECT_THROW(base->GetTableParRang(2), EListError);
  EXPECT_THROW(base->GetTableParRang(-1), EListError);
  delete base;
}

TEST(BaseXi, TableHeriteeDuPremierDescendant) {
  TXiClasseDeriveeT* derivee = nullptr;
  TXiClasseDeriveeBisT* deriveeBis = nullptr;
  TXiLienT* liens = nullptr;
  TBaseXiSimple* base = TBaseXi::Creer<TBaseXiSimple>(0, [&](TBaseXiSimple& ABase) {
    liens = new TXiLienT();
    derivee = new TXiClasseDeriveeT();
    deriveeBis = new TXiClasseDeriveeBisT();
    ABase.AjouterTable(liens);
    ABase.AjouterTable(derivee);
    ABase.AjouterTable(deriveeBis);
  });
  // No table of exactly that class: GetTable answers nil, the inherited
  // lookup the first descendant in creation order, again from the cache.
  EXPECT_EQ(base->GetTable(TXiClasseT::StaticClass()), nullptr);
  EXPECT_EQ(base->GetTableHeritee(TXiClasseT::StaticClass()), derivee);
  EXPECT_EQ(base->GetTableHeritee(TXiClasseT::StaticClass()), derivee);
  EXPECT_EQ(base->GetTableHeritee(TXiClasseDeriveeBisT::StaticClass()), deriveeBis);
  EXPECT_EQ(base->GetTableHeritee(TXiClientServeur_::StaticClass()), liens);
  EXPECT_EQ(base->GetTableHeritee(TXi::StaticClass()), liens);
  EXPECT_EQ(base->GetTableHeritee(TXiEleveT::StaticClass()), nullptr);
  EXPECT_EQ(base->GetTableHeritee(TBaseXi::StaticClass()), nullptr);
  EXPECT_EQ(base->GetTableHeritee(nullptr), nullptr);
  // A table of the exact class registered later comes first.
  auto* exacte = new TXiClasseT();
  base->AjouterTable(exacte);
  EXPECT_EQ(base->GetTableHeritee(TXiClasseT::StaticClass()), exacte);
  delete base;
}

// ---------------------------------------------------------------- transactions over all tables

TEST_F(BaseXiEssai, RollbackRestaureToutesLesTablesEtLesSingletons) {
  CreerClasse(u"6A", 1);
  CreerClasse(u"5B", 2);
  CreerEleve(u"Martin", 1);
  FBase->FSingleton->SetValeur(7);
  const std::string avant = Etat();

  TypeTransactionBaseXi transaction;
  FBase->DebuterTransactionTables(transaction);
  ASSERT_EQ(transaction.Transactions.size(), 3u);
  EXPECT_EQ(transaction.Transactions[0].Table, FBase->FClasses);
  EXPECT_EQ(transaction.Transactions[1].Table, FBase->FEleves);
  EXPECT_EQ(transaction.Transactions[2].Table, FBase->FLiens);
  EXPECT_EQ(transaction.Singletons, FBase->Singletons());

  CreerClasse(u"4C", 3);
  FBase->FEleves->Supprimer(1);
  CreerEleve(u"Petit", 2);
  FBase->FSingleton->SetValeur(9);
  EXPECT_EQ(Etat(), "classes articles=[1, 2, 3] libres=[] eleves articles=[1] libres=[] singleton=9");

  FBase->RollbackTransactionTables(transaction);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(transaction.EstVide());
  for (int32_t i = 0; i < FBase->NbTables(); ++i) EXPECT_FALSE(FBase->GetTableParRang(i)->EnTransaction());
  EXPECT_FALSE(FBase->FSingleton->EnTransaction());
}

TEST_F(BaseXiEssai, CommitGardeLesChangements) {
  CreerClasse(u"6A", 1);
  TypeTransactionBaseXi transaction;
  FBase->DebuterTransactionTables(transaction);
  CreerClasse(u"5B", 2);
  CreerEleve(u"Martin", 2);
  FBase->FSingleton->SetValeur(3);
  FBase->CommitTransactionTables(transaction);
  EXPECT_EQ(Etat(), "classes articles=[1, 2] libres=[] eleves articles=[1] libres=[] singleton=3");
  EXPECT_TRUE(transaction.EstVide());
  EXPECT_FALSE(FBase->FClasses->EnTransaction());
  EXPECT_FALSE(FBase->FSingleton->EnTransaction());
  // An emptied record commits and rolls back nothing.
  FBase->CommitTransactionTables(transaction);
  FBase->RollbackTransactionTables(transaction);
  EXPECT_EQ(Etat(), "classes articles=[1, 2] libres=[] eleves articles=[1] libres=[] singleton=3");
}

TEST_F(BaseXiEssai, TransactionsImbriquees) {
  FBase->FSingleton->SetValeur(1);
  TypeTransactionBaseXi externe;
  TypeTransactionBaseXi interne;
  FBase->DebuterTransactionTables(externe);
  CreerClasse(u"6A", 1);
  FBase->FSingleton->SetValeur(2);
  FBase->DebuterTransactionTables(interne);
  CreerClasse(u"5B", 2);
  FBase->FSingleton->SetValeur(3);
  // The inner rollback undoes only the inner level, singleton included.
  FBase->RollbackTransactionTables(interne);
  EXPECT_EQ(Etat(), "classes articles=[1] libres=[] eleves articles=[] libres=[] singleton=2");
  EXPECT_EQ(NomClasse(1), "6A");
  FBase->RollbackTransactionTables(externe);
  EXPECT_EQ(Etat(), "classes articles=[] libres=[] eleves articles=[] libres=[] singleton=1");
}

TEST_F(BaseXiEssai, TransactionInterneValideePuisExterneAnnulee) {
  TypeTransactionBaseXi externe;
  TypeTransactionBaseXi interne;
  FBase->DebuterTransactionTables(externe);
  FBase->DebuterTransactionTables(interne);
  CreerClasse(u"6A", 1);
  FBase->FSingleton->SetValeur(5);
  FBase->CommitTransactionTables(interne);
  EXPECT_EQ(Etat(), "classes articles=[1] libres=[] eleves articles=[] libres=[] singleton=5");
  FBase->RollbackTransactionTables(externe);
  EXPECT_EQ(Etat(), "classes articles=[] libres=[] eleves articles=[] libres=[] singleton=0");
}

TEST_F(BaseXiEssai, AbandonVideLeRecordSansTerminer) {
  TypeTransactionBaseXi transaction;
  FBase->DebuterTransactionTables(transaction);
  CreerClasse(u"6A", 1);
  FBase->AbandonnerTransactionTables(transaction);
  EXPECT_TRUE(transaction.EstVide());
  // The tables' levels stay open: whoever abandons the record ends them.
  EXPECT_TRUE(FBase->FClasses->EnTransaction());
  EXPECT_EQ(EtatXi(*FBase->FClasses), "articles=[1] libres=[]");
  FBase->FClasses->Rollback();
  FBase->FEleves->Rollback();
  FBase->FLiens->Rollback();
  FBase->Singletons()->Rollback();
  EXPECT_EQ(EtatXi(*FBase->FClasses), "articles=[] libres=[]");
}

TEST_F(BaseXiEssai, InitialiserTablesVideToutEtInitialiseLesSingletons) {
  CreerClasse(u"6A", 1);
  CreerEleve(u"Martin", 1);
  FBase->FSingleton->SetValeur(4);
  FBase->InitialiserTables();
  EXPECT_EQ(Etat(), "classes articles=[] libres=[] eleves articles=[] libres=[] singleton=-1");
}

TEST_F(BaseXiEssai, ValeursInterditesDansLOrdreDesTables) {
  FBase->DeclarerValeursInterditesTables();
  EXPECT_EQ(Joindre(FJournal), "Interdites:Classes Interdites:Eleves");
}

// ---------------------------------------------------------------- built-in rows

TEST_F(BaseXiEssai, GestionnaireDUneClasse) {
  CreerClasse(u"6A", 1);
  auto* gestionnaire = new TGestionnaireEssai(&FJournal, "G", FBase->FClasses);
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiClasseJ::StaticClass(), gestionnaire);
  EXPECT_EQ(FBase->GetGestionnaireArticlesInitiaux(TXiClasseJ::StaticClass()), gestionnaire);

  // Flag False: the three steps, the completion with the count taken before.
  FBase->InitialiserArticlesInitiaux(TXiClasseJ::StaticClass(), false);
  EXPECT_EQ(Joindre(FJournal), "G.Preparer(0) G.Creer(0) G.Completer(1)");
  EXPECT_EQ(FBase->FClasses->NbArticles(), 2u);

  // Flag True: no completion.
  FJournal.clear();
  FBase->InitialiserArticlesInitiaux(TXiClasseJ::StaticClass(), true);
  EXPECT_EQ(Joindre(FJournal), "G.Preparer(1) G.Creer(1)");

  // A class without manager, a manager without table of exactly its class.
  FJournal.clear();
  FBase->InitialiserArticlesInitiaux(TXiEleveJ::StaticClass(), false);
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiClasseT::StaticClass(), new TGestionnaireEssai(&FJournal, "H"));
  FBase->InitialiserArticlesInitiaux(TXiClasseT::StaticClass(), false);
  EXPECT_EQ(Joindre(FJournal), "");

  // Declaring nil removes the manager (and releases it).
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiClasseT::StaticClass(), nullptr);
  EXPECT_EQ(Joindre(FJournal), "~H");
  EXPECT_EQ(FBase->GetGestionnaireArticlesInitiaux(TXiClasseT::StaticClass()), nullptr);
}

TEST_F(BaseXiEssai, GestionnairesDeToutesLesTablesMalgreUneErreur) {
  auto* eleves = new TGestionnaireEssai(&FJournal, "E");
  auto* classes = new TGestionnaireEssai(&FJournal, "C");
  auto* liens = new TGestionnaireEssai(&FJournal, "L");
  classes->FLeverCreer = true;
  // Declared in another order than the tables': they run in table order.
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiLienJ::StaticClass(), liens);
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiEleveJ::StaticClass(), eleves);
  FBase->DeclarerGestionnaireArticlesInitiaux(TXiClasseJ::StaticClass(), classes);
  EXPECT_NO_THROW(FBase->InitialiserArticlesInitiaux(nullptr, false));
  EXPECT_EQ(Joindre(FJournal),
            "C.Preparer(0) C.Creer(0) E.Preparer(0) E.Creer(0) E.Completer(0) L.Preparer(0) L.Creer(0) "
            "L.Completer(0)");

  FJournal.clear();
  classes->FLeverCreer = false;
  eleves->FLeverPreparer = true;
  EXPECT_NO_THROW(FBase->InitialiserArticlesInitiaux(TXiEleveJ::StaticClass(), true));
  EXPECT_NO_THROW(FBase->InitialiserArticlesInitiaux(nullptr, true));
  EXPECT_EQ(Joindre(FJournal), "E.Preparer(1) C.Preparer(1) C.Creer(1) E.Preparer(1) L.Preparer(1) L.Creer(1)");
}

// ---------------------------------------------------------------- purge

// Refuses the deletion of one article.
class THookRefusSuppression : public THookXi {
 public:
  THookRefusSuppression(TXi* AXi, uint32_t ANumero) : THookXi(AXi), FNumero(ANumero) { AXi->AjouterHook(this); }
  bool AvantSuppression(uint32_t ANumero, const void*) override {
    FDemandes += std::to_string(ANumero) + " ";
    return ANumero != FNumero;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}
  uint32_t FNumero;
  std::string FDemandes;
};

TEST_F(BaseXiEssai, PurgeDesArticlesNonReferences) {
  CreerClasse(u"6A", 1);  // referred to by a pupil
  CreerClasse(u"5B", 2);  // free
  CreerClasse(u"4C", 3);  // free, but its deletion is refused
  CreerClasse(u"3D", 4);  // free
  CreerEleve(u"Martin", 1);
  CreerEleve(u"Petit", 0);  // unreferenced, but its table is not purged
  auto* refus = new THookRefusSuppression(FBase->FClasses, 3);
  // A class without table is passed over.
  FBase->FAPurger = {TXiClasseT::StaticClass(), TXiClasseJ::StaticClass()};

  EXPECT_NO_THROW(FBase->PurgerArticlesNonReferences());
  EXPECT_EQ(refus->FDemandes, "2 3 4 ");
  EXPECT_EQ(EtatXi(*FBase->FClasses), "articles=[1, 3] libres=[2]");
  EXPECT_EQ(EtatXi(*FBase->FEleves), "articles=[1, 2] libres=[]");
}

TEST_F(BaseXiEssai, PurgeSansClasseNeFaitRien) {
  CreerClasse(u"6A", 1);
  FBase->PurgerArticlesNonReferences();
  EXPECT_EQ(EtatXi(*FBase->FClasses), "articles=[1] libres=[]");
}

// ---------------------------------------------------------------- services and transaction manager

TEST_F(BaseXiEssai, Services) {
  EXPECT_EQ(FBase->GetService<IServiceEssai>(), nullptr);
  TListeProxiesServicesInvocables services;
  FBase->SetServices(&services);
  EXPECT_EQ(FBase->Services(), &services);
  EXPECT_EQ(FBase->GetService<IServiceEssai>(), nullptr);

  services.RecenserProxy(IServiceEssai::IID, static_cast<IServiceEssai*>(new TProxyEssai()));
  IPtr<IServiceEssai> service = FBase->GetService<IServiceEssai>();
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Valeur(), 42);

  // A proxy registered under a service it does not offer answers nothing.
  services.RecenserProxy(IAutreServiceEssai::IID, static_cast<IServiceEssai*>(new TProxyEssai()));
  EXPECT_EQ(FBase->GetService<IAutreServiceEssai>(), nullptr);

  FBase->SetServices(&services);
  EXPECT_EQ(FBase->Services(), &services);
  FBase->SetServices(nullptr);
  EXPECT_EQ(FBase->GetService<IServiceEssai>(), nullptr);
}

TEST_F(BaseXiEssai, GestionnaireDeTransactions) {
  IPtr<ITransactionBase> transaction;
  EXPECT_FALSE(FBase->EnSimulation());
  EXPECT_THROW(FBase->DebuterTransaction(false, transaction), EInvalidOperation);

  auto* gestionnaire = new TGestionnaireTransactionsEssai();
  FBase->SetGestionnaireTransactions(gestionnaire);
  EXPECT_EQ(FBase->GestionnaireTransactions(), static_cast<IBaseTrans*>(gestionnaire));
  FBase->DebuterTransaction(true, transaction);
  FBase->DebuterTransaction(false, transaction);
  EXPECT_EQ(gestionnaire->FDemandes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(FBase->EnSimulation());
  gestionnaire->FSimulation = true;
  EXPECT_TRUE(FBase->EnSimulation());
  FBase->SetGestionnaireTransactions(nullptr);
  EXPECT_FALSE(FBase->EnSimulation());
}

// ---------------------------------------------------------------- attached objects

TEST_F(BaseXiEssai, ObjetsAttachesParClasse) {
  TObjetPossede premier(&FJournal);
  TObjetPossede second(&FJournal);
  EXPECT_EQ(FBase->GetObjetAttache(TObject::StaticClass()), nullptr);
  FBase->AttacherObjet(TObject::StaticClass(), &premier);
  EXPECT_EQ(FBase->GetObjetAttache(TObject::StaticClass()), &premier);
  FBase->AttacherObjet(TObject::StaticClass(), &second);
  EXPECT_EQ(FBase->GetObjetAttache(TObject::StaticClass()), &second);
  // Attached objects are not the base's: nothing freed with it.
  delete FBase;
  FBase = nullptr;
  EXPECT_EQ(Joindre(FJournal), "~Singleton ~Requetes ~RequetesVisu ~Classes ~Eleves ~Liens ~Parametres");
}

}  // namespace BaseXiTest
