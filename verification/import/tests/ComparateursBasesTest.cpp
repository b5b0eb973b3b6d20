#include "verification/import/ComparateursBases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/BaseXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/InfosChamps.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Pays.h"
#include "verification/import/TranslateurReference.h"

namespace ComparateursBasesTest {

namespace {

std::vector<std::string> Noms(const TypeEnsembleString& AEnsemble) {
  std::vector<std::string> noms;
  for (const Chaine& nom : AEnsemble.VersTableau()) noms.push_back(VersUtf8(nom));
  return noms;
}

// The product's base object without data: every table, in the product's order.
std::unique_ptr<TBaseXiVlm> BaseVide(int32_t ANumero) {
  return std::unique_ptr<TBaseXiVlm>(TBaseXi::Creer<TBaseXiVlm>(ANumero));
}

enum class Niveau { Commun, Trv, VLM, Import };

std::unique_ptr<TComparateurBases> Comparateur(Niveau ANiveau, TBaseXi* ASource, TBaseXi* ADestination) {
  switch (ANiveau) {
    case Niveau::Commun:
      return TComparateurBases::Creer(ASource, ADestination);
    case Niveau::Trv:
      return TComparateurBasesTrv::Creer(ASource, ADestination);
    case Niveau::VLM:
      return TComparateurBasesVLM::Creer(ASource, ADestination);
    case Niveau::Import:
      break;
  }
  return TComparateurBasesImportTessarin::Creer(ASource, ADestination);
}

struct CasChamps {
  Niveau niveau;
  const char* table;
  std::vector<std::string> nonCompares;
  std::vector<std::string> aAfficher;
};

const std::vector<std::string> kCommuns{"EstExtrait", "EstExtraite", "Ident", "Ordre"};
const std::vector<std::string> kIdent{"Ident"};

const CasChamps kCasChamps[] = {
    // A table that no level declares: the common names alone.
    {Niveau::Import, "TXiPays", kCommuns, kIdent},
    {Niveau::Commun, "TXiProfesseur", kCommuns, kIdent},
    {Niveau::Trv, "TXiProfesseur", kCommuns, {"Ident", "Nom", "Prenom"}},
    {Niveau::Import, "TXiProfesseur", kCommuns, {"Ident", "Nom", "Prenom"}},
    {Niveau::Trv, "TXiResponsable", kCommuns, {"Ident", "Nom", "Prenoms"}},
    {Niveau::Trv, "TXiMatiere", kCommuns, {"Ident", "Libelle"}},
    {Niveau::Commun, "TXiAuthentifiant", kCommuns, kIdent},
    {Niveau::Trv, "TXiAuthentifiant", {"DateModifMDP", "EstExtrait", "EstExtraite", "Ident", "Ordre"}, kIdent},
    // The product's level adds its own to the school layer's.
    {Niveau::Trv, "TXiEleve", kCommuns, kIdent},
    {Niveau::VLM, "TXiEleve", kCommuns, {"Ident", "Nom", "Prenom"}},
    {Niveau::VLM, "TXiClasse", kCommuns, {"Ident", "Nom"}},
    {Niveau::VLM, "TXiMatiere", kCommuns, {"Ident", "Libelle"}},
    {Niveau::Trv, "TXiDevoir", kCommuns, kIdent},
    {Niveau::Import,
     "TXiDevoir",
     {"EstExtrait", "EstExtraitListe", "EstExtraitPeriode", "EstExtraite", "Ident", "Ordre"},
     {"Coefficient", "DateCreation", "DateDevoir", "EcartInf", "EcartSup", "Ident", "Moyenne", "NumeroService"}},
    {Niveau::VLM,
     "TXiService",
     kCommuns,
     {"GenreService", "Ident", "NumeroClasse", "NumeroGroupe", "NumeroMatiere", "NumeroProfesseur"}},
};

TXiClientServeur_* TableDeNom(TBaseXi& ABase, const char* ANom) {
  for (int32_t i = 0; i < ABase.NbTables(); ++i)
    if (VersUtf8(ABase.GetTableParRang(i)->ClassName()) == ANom) return ABase.GetTableParRang(i);
  return nullptr;
}

}  // namespace

TEST(ComparateursBases, ChampsDeclaresParNiveau) {
  const std::unique_ptr<TBaseXiVlm> source = BaseVide(71);
  const std::unique_ptr<TBaseXiVlm> destination = BaseVide(72);
  for (const CasChamps& cas : kCasChamps) {
    const std::unique_ptr<TComparateurBases> comparateur = Comparateur(cas.niveau, source.get(), destination.get());
    TXiClientServeur_* table = TableDeNom(*source, cas.table);
    ASSERT_NE(table, nullptr) << cas.table;
    TypeEnsembleString champs;
    comparateur->GetChampsNonCompares(table->GetClasseTable(), champs);
    EXPECT_EQ(Noms(champs), cas.nonCompares) << cas.table << " niveau " << static_cast<int>(cas.niveau);
    comparateur->GetChampsAAfficher(table->GetClasseTable(), champs);
    EXPECT_EQ(Noms(champs), cas.aAfficher) << cas.table << " niveau " << static_cast<int>(cas.niveau);
  }
}

// The names are compared as spelled with the records' own: a misspelt name
// would leave its field compared, or describe nothing.
TEST(ComparateursBases, ChampsDeclaresExistentDansLesArticles) {
  const std::unique_ptr<TBaseXiVlm> source = BaseVide(71);
  const std::unique_ptr<TBaseXiVlm> destination = BaseVide(72);
  const std::unique_ptr<TComparateurBases> comparateur =
      Comparateur(Niveau::Import, source.get(), destination.get());
  for (const CasChamps& cas : kCasChamps) {
    TXiClientServeur_* table = TableDeNom(*source, cas.table);
    ASSERT_NE(table, nullptr) << cas.table;
    TypeEnsembleString champs;
    comparateur->GetChampsAAfficher(table->GetClasseTable(), champs);
    TypeEnsembleString nonCompares;
    comparateur->GetChampsNonCompares(table->GetClasseTable(), nonCompares);
    champs.Union(nonCompares);
    for (const Chaine& nom : champs.VersTableau()) {
      // The common names hold for every table, whether its record has them or not.
      if (nom != u"Ident" && std::find(kCommuns.begin(), kCommuns.end(), VersUtf8(nom)) != kCommuns.end()) continue;
      const TInfoChamp* champ = table->GetInfosChamps()->GetInfoChamp(nom);
      ASSERT_NE(champ, nullptr) << cas.table << " " << VersUtf8(nom);
      EXPECT_EQ(champ->NomChamp(), nom) << cas.table;
    }
  }
}

TEST(ComparateursBases, UnComparateurParTableCommune) {
  const std::unique_ptr<TBaseXiVlm> source = BaseVide(71);
  const std::unique_ptr<TBaseXiVlm> destination = BaseVide(72);
  for (const Niveau niveau : {Niveau::Commun, Niveau::VLM, Niveau::Import}) {
    const std::unique_ptr<TComparateurBases> comparateur = Comparateur(niveau, source.get(), destination.get());
    EXPECT_EQ(comparateur->NbComparateurs(), source->NbTables()) << static_cast<int>(niveau);
    for (int32_t i = 0; i < source->NbTables(); ++i) {
      TXiClientServeur_* table = source->GetTableParRang(i);
      TComparateurTableXi* deLaTable = comparateur->GetComparateur(table->GetClasseTable());
      ASSERT_NE(deLaTable, nullptr) << VersUtf8(table->ClassName());
      EXPECT_EQ(deLaTable->XiSrc(), table);
      EXPECT_EQ(deLaTable->XiDest(), destination->GetTableParRang(i));
      const bool import = dynamic_cast<TComparateurTableXiImportTessarin*>(deLaTable) != nullptr;
      EXPECT_EQ(import, niveau == Niveau::Import) << VersUtf8(table->ClassName());
    }
  }
}

namespace {

// A base object of two tables or one: a table that one base holds and the
// other does not.
class TBaseEssai : public TBaseXi {
 public:
  TBaseEssai(int32_t ANumero, std::vector<std::function<TXiClientServeur_*()>> ATables)
      : TBaseXi(ANumero), FTables(std::move(ATables)) {}

 protected:
  void CreerTables() override {
    for (const auto& creer : FTables) AjouterTable(creer());
  }

 private:
  std::vector<std::function<TXiClientServeur_*()>> FTables;
};

TXiClientServeur_* Pays() { return new TXiPays(); }
TXiClientServeur_* Civilites() { return new TXiCivilite(); }

struct CasTablesCommunes {
  const char* nom;
  std::vector<std::function<TXiClientServeur_*()>> source;
  std::vector<std::function<TXiClientServeur_*()>> destination;
  bool paysCommun;       // the import pairs by class
  bool civilitesCommun;  // ...
  bool paysParPosition;  // the common level pairs by position
};

const CasTablesCommunes kCasTablesCommunes[] = {
    {"les deux tables partout", {Pays, Civilites}, {Pays, Civilites}, true, true, true},
    {"civilites dans le carnet seul", {Pays, Civilites}, {Pays}, true, false, true},
    {"civilites dans la base scolaire seule", {Pays}, {Pays, Civilites}, true, false, true},
    // By class, the import pairs them whatever their positions; by position,
    // two tables of other classes are never paired.
    {"ordres differents", {Civilites, Pays}, {Pays, Civilites}, true, true, false},
};

}  // namespace

TEST(ComparateursBases, TableAbsenteDUneDesBases) {
  for (const CasTablesCommunes& cas : kCasTablesCommunes) {
    std::unique_ptr<TBaseEssai> source(TBaseXi::Creer<TBaseEssai>(73, cas.source));
    std::unique_ptr<TBaseEssai> destination(TBaseXi::Creer<TBaseEssai>(74, cas.destination));
    const std::unique_ptr<TComparateurBasesImportTessarin> import =
        TComparateurBasesImportTessarin::Creer(source.get(), destination.get());
    TComparateurTableXiImportTessarin* pays = import->GetComparateurImport(TXiPays::StaticClass());
    EXPECT_EQ(pays != nullptr, cas.paysCommun) << cas.nom;
    EXPECT_EQ(import->GetComparateurImport(u"TXiPays"), pays) << cas.nom;
    if (pays != nullptr) {
      EXPECT_EQ(pays->XiSrc(), source->GetTable(TXiPays::StaticClass())) << cas.nom;
      EXPECT_EQ(pays->XiDest(), destination->GetTable(TXiPays::StaticClass())) << cas.nom;
    }
    TComparateurTableXiImportTessarin* civilites = import->GetComparateurImport(TXiCivilite::StaticClass());
    EXPECT_EQ(civilites != nullptr, cas.civilitesCommun) << cas.nom;
    EXPECT_EQ(import->GetComparateurImport(u"TXiCivilite"), civilites) << cas.nom;
    EXPECT_EQ(import->GetComparateurImport(u"TXiEleve"), nullptr) << cas.nom;

    const std::unique_ptr<TComparateurBases> commun = TComparateurBases::Creer(source.get(), destination.get());
    EXPECT_EQ(commun->GetComparateur(TXiPays::StaticClass()) != nullptr, cas.paysParPosition) << cas.nom;
    if (TComparateurTableXi* parPosition = commun->GetComparateur(TXiCivilite::StaticClass()))
      EXPECT_EQ(parPosition->XiSrc()->GetClasseTable(), parPosition->XiDest()->GetClasseTable()) << cas.nom;
  }
}

TEST(ComparateursBases, LImportPartageUnTranslateurBijectif) {
  const std::unique_ptr<TBaseXiVlm> source = BaseVide(71);
  const std::unique_ptr<TBaseXiVlm> destination = BaseVide(72);
  const std::unique_ptr<TComparateurBasesImportTessarin> import =
      TComparateurBasesImportTessarin::Creer(source.get(), destination.get());
  TTranslateurReference* translateur = import->TranslateurReferences();
  ASSERT_NE(translateur, nullptr);
  const TClass pays = TXiPays::StaticClass();
  EXPECT_TRUE(translateur->AjouterReference(pays, 1, 5));
  EXPECT_FALSE(translateur->AjouterReference(pays, 2, 5)) << "one-to-one";
  // Every import comparator records into it: what one records, the other reads.
  TComparateurTableXiImportTessarin* comparateurPays = import->GetComparateurImport(pays);
  ASSERT_NE(comparateurPays, nullptr);
  EXPECT_TRUE(comparateurPays->EnregistrerCorrespondance(pays, 3, 6));
  uint32_t numero = 0;
  EXPECT_TRUE(translateur->GetReference(pays, 3, numero));
  EXPECT_EQ(numero, 6u);
  TComparateurTableXiImportTessarin* civilites = import->GetComparateurImport(TXiCivilite::StaticClass());
  ASSERT_NE(civilites, nullptr);
  EXPECT_FALSE(civilites->EnregistrerCorrespondance(pays, 4, 6)) << "6 taken through the other comparator";
  // The import comparator keeps the table's own fields left out.
  EXPECT_EQ(Noms(comparateurPays->ChampsNonCompares()), kCommuns);
}

}  // namespace ComparateursBasesTest
