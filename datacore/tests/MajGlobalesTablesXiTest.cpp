// The updater of program-wide variables pointing to bases and tables: a
// variable of one base number, an array of bases and an array of tables of
// one class, as the list of open bases adds and removes bases.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/MajGlobalesTablesXi.h"
#include "datacore/tests/TablesEssai.h"
#include "platform/Exceptions.h"

namespace MajGlobalesTablesXiTest {

namespace {

class TBaseXiClasses : public TBaseXi {
  MK_CLASSE(TBaseXiClasses);

 public:
  TBaseXiClasses(int32_t ANumeroBase, bool AAvecClasses) : TBaseXi(ANumeroBase), FAvecClasses(AAvecClasses) {}
  TXiClasseT* FClasses = nullptr;

 protected:
  void CreerTables() override {
    if (FAvecClasses) {
      FClasses = new TXiClasseT();
      AjouterTable(FClasses);
    }
    AjouterTable(new TXiLienT());
  }

 private:
  bool FAvecClasses;
};
MK_DEFINIR_CLASSE(TBaseXiClasses, TBaseXi, nullptr)

class TBaseXiAutre : public TBaseXi {
  MK_CLASSE(TBaseXiAutre);

 public:
  explicit TBaseXiAutre(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}

 protected:
  void CreerTables() override {}
};
MK_DEFINIR_CLASSE(TBaseXiAutre, TBaseXi, nullptr)

// The program's variables, kept here instead of globals.
struct TGlobales {
  TBaseXi* Base0 = nullptr;
  TBaseXi* Base1 = nullptr;
  TBaseXiClasses* BaseClasses1 = nullptr;
  std::vector<TBaseXi*> Bases;
  std::vector<TXiClasseT*> Classes;
  std::vector<TXiLienT*> Liens;
  int NbDeclarations = 0;
};

class TMajGlobalesEssai : public TMajGlobalesTablesXi {
 public:
  explicit TMajGlobalesEssai(TGlobales* AGlobales) : FGlobales(AGlobales) {}

 protected:
  void DeclarerGlobales() override {
    ++FGlobales->NbDeclarations;
    DeclarerGlobale(0, &FGlobales->Base0);
    DeclarerGlobale(1, &FGlobales->Base1);
    DeclarerGlobale(1, &FGlobales->BaseClasses1);
    DeclarerTableauBases(&FGlobales->Bases);
    DeclarerTableauTables(&FGlobales->Classes);
    DeclarerTableauTables(&FGlobales->Liens);
  }

 private:
  TGlobales* FGlobales;
};

}  // namespace

TEST(MajGlobalesTablesXi, DeclarationsALaCreation) {
  TGlobales globales;
  IPtr<IMajGlobalesTablesXi> maj = TMajGlobalesTablesXi::Creer<TMajGlobalesEssai>(&globales);
  EXPECT_EQ(globales.NbDeclarations, 1);
  auto* objet = dynamic_cast<TMajGlobalesTablesXi*>(maj.get());
  ASSERT_NE(objet, nullptr);
  const std::vector<TypeGlobaleXi>& liste = objet->Globales();
  ASSERT_EQ(liste.size(), 6u);
  EXPECT_EQ(liste[0].Infos, 0);
  EXPECT_EQ(liste[1].Infos, 1);
  EXPECT_EQ(liste[3].Infos, cGlobaleTableauBases);
  EXPECT_EQ(liste[4].Infos, cGlobaleTableauTables);
  EXPECT_EQ(liste[4].ClasseXi, TXiClasseT::StaticClass());
  EXPECT_EQ(liste[5].ClasseXi, TXiLienT::StaticClass());
  EXPECT_EQ(liste[3].Pointeur, &globales.Bases);
}

TEST(MajGlobalesTablesXi, SelecteursVariableTableauxDeBasesEtDeTables) {
  TGlobales globales;
  IPtr<IMajGlobalesTablesXi> maj = TMajGlobalesTablesXi::Creer<TMajGlobalesEssai>(&globales);
  TBaseXiClasses* base1 = TBaseXi::Creer<TBaseXiClasses>(1, true);
  TBaseXiClasses* base3 = TBaseXi::Creer<TBaseXiClasses>(3, false);
  TBaseXiAutre* base0 = TBaseXi::Creer<TBaseXiAutre>(0);

  maj->MettreAJour(1, base1);
  EXPECT_EQ(globales.Base0, nullptr);
  EXPECT_EQ(globales.Base1, base1);
  EXPECT_EQ(globales.BaseClasses1, base1);
  EXPECT_EQ(globales.Bases, (std::vector<TBaseXi*>{nullptr, base1}));
  EXPECT_EQ(globales.Classes, (std::vector<TXiClasseT*>{nullptr, base1->FClasses}));
  ASSERT_EQ(globales.Liens.size(), 2u);
  EXPECT_EQ(globales.Liens[1], base1->GetTable(TXiLienT::StaticClass()));

  // A base without a table of the class leaves nil at its number.
  maj->MettreAJour(3, base3);
  EXPECT_EQ(globales.Bases, (std::vector<TBaseXi*>{nullptr, base1, nullptr, base3}));
  EXPECT_EQ(globales.Classes, (std::vector<TXiClasseT*>{nullptr, base1->FClasses}));
  EXPECT_EQ(globales.Liens.size(), 4u);

  // A base of another class: the typed variable of its number stays nil.
  maj->MettreAJour(0, base0);
  EXPECT_EQ(globales.Base0, base0);
  EXPECT_EQ(globales.Bases[0], base0);
  EXPECT_EQ(globales.Base1, base1);

  // The base goes: its variable and its entries are cleared, the others stay.
  maj->MettreAJour(1, nullptr);
  EXPECT_EQ(globales.Base1, nullptr);
  EXPECT_EQ(globales.BaseClasses1, nullptr);
  EXPECT_EQ(globales.Bases, (std::vector<TBaseXi*>{base0, nullptr, nullptr, base3}));
  EXPECT_EQ(globales.Classes, (std::vector<TXiClasseT*>{nullptr, nullptr}));
  EXPECT_EQ(globales.Liens[1], nullptr);
  EXPECT_EQ(globales.Base0, base0);

  // Clearing a number beyond the arrays changes nothing.
  maj->MettreAJour(9, nullptr);
  EXPECT_EQ(globales.Bases.size(), 4u);

  EXPECT_THROW(maj->MettreAJour(-1, base0), EArgumentException);
  delete base0;
  delete base1;
  delete base3;
}

TEST(MajGlobalesTablesXi, NumeroDeBaseNegatifRefuse) {
  struct TMauvaiseDeclaration : TMajGlobalesTablesXi {
    void DeclarerGlobales() override { DeclarerGlobale(-1, &FBase); }
    TBaseXi* FBase = nullptr;
  };
  EXPECT_THROW(TMajGlobalesTablesXi::Creer<TMauvaiseDeclaration>(), EArgumentException);
}

}  // namespace MajGlobalesTablesXiTest
