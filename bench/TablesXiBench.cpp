// Benchmarks of the in-memory tables: creating, finding by index and walking
// a million articles, and a transaction of 100,000 changes rolled back. Each
// figure is measured twice in the same program on the same data: on the
// tables (…_Xi) and on an in-memory SQLite database whose text index uses the
// same French comparison (…_SQLite); the summary at the end gives both times
// and their ratio, and the memory per row of both sides.
// The lookups and a transaction of 30,000 mixed changes are also measured on
// 100,000, 1,000,000 and 10,000,000 rows (…/size), to show how they grow; the
// environment variable BENCH_TABLES_TAILLE_MAX caps the sizes (the 10 million
// rows take some 2.5 GB for both sides).
// Run by hand from an optimised build: build/<dir>/bench_TablesXiBench.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "datacore/XiClientServeurType.h"
#include "platform/Chaines.h"
#include "platform/GrandesPages.h"
#include "platform/TypeInfo.h"

namespace {

struct TypeDetailBench {
  int32_t Jour;
  double Coefficient;
};
MK_TYPEINFO_RECORD(TypeDetailBench, MK_CHAMP(TypeDetailBench, Jour, &TypeInfo_Integer),
                   MK_CHAMP(TypeDetailBench, Coefficient, &TypeInfo_Double));

struct TypeArticleBench {
  uint32_t Ident;
  Chaine Nom;
  int32_t Rang;
  TypeDetailBench Detail;
  uint32_t Valeur;
};
MK_TYPEINFO_RECORD(TypeArticleBench, MK_CHAMP(TypeArticleBench, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeArticleBench, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeArticleBench, Rang, &TypeInfo_Integer),
                   MK_CHAMP(TypeArticleBench, Detail, &TypeInfo_TypeDetailBench),
                   MK_CHAMP(TypeArticleBench, Valeur, &TypeInfo_Cardinal));

}  // namespace

MK_DECLARER_ARTICLE(TypeArticleBench);

namespace {

// A unique index on the name, a non-unique one on the rank.
class TXiBench : public TXiClientServeur<TypeArticleBench> {
 public:
  TXiBench() {
    FIndexNom = DeclarerIndex(true, {u"Nom"});
    FIndexRang = DeclarerIndex(false, {u"Rang"});
  }
  TIndexComparaison<TypeArticleBench>* FIndexNom;
  TIndexComparaison<TypeArticleBench>* FIndexRang;
};

constexpr int32_t kMillion = 1000000;

// The heap's bytes in use (small chunks and mapped ones) and the blocks the
// tables took in huge pages from the system, for the memory per row.
int64_t OctetsEnUsage() {
  const struct mallinfo2 infos = mallinfo2();
  return static_cast<int64_t>(infos.uordblks + infos.hblkhd + OctetsGrandesPagesTenus());
}

// The process's resident bytes.
int64_t OctetsResidents() {
  long pages = 0;
  long residentes = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &residentes) != 2) residentes = 0;
    std::fclose(statm);
  }
  return static_cast<int64_t>(residentes) * 4096;
}

// What building a data set added: heap bytes in use and resident bytes.
struct TMemoire {
  double Tas;
  double Resident;
};

// The memory per row of each side, by size, filled as the data sets are built.
std::map<std::string, TMemoire>& MemoireParLigne() {
  static std::map<std::string, TMemoire> memoire;
  return memoire;
}

// The sizes of the growth figures, at most BENCH_TABLES_TAILLE_MAX rows.
std::vector<int32_t> ListeTailles() {
  const char* max = std::getenv("BENCH_TABLES_TAILLE_MAX");
  const int64_t plafond = max != nullptr ? std::atoll(max) : 10 * kMillion;
  std::vector<int32_t> tailles;
  for (int32_t taille : {100000, kMillion, 10 * kMillion})
    if (taille <= plafond) tailles.push_back(taille);
  return tailles;
}

void Tailles(benchmark::internal::Benchmark* ABench) {
  for (int32_t taille : ListeTailles()) ABench->Arg(taille);
}

// Seven characters: held inside the text itself, no allocation per name.
// Below a million, "N" and six digits; from a million on, "N", a letter and
// five base-36 digits (digits before letters), which sort after them: the
// names grow with the key in the French order.
Chaine Nom(int32_t ACle) {
  Chaine nom = u"N000000";
  if (ACle < kMillion) {
    for (int32_t i = 6; i >= 1; --i, ACle /= 10) nom[static_cast<size_t>(i)] = static_cast<char16_t>(u'0' + ACle % 10);
    return nom;
  }
  auto chiffre = [](int32_t AValeur) {
    return static_cast<char16_t>(AValeur < 10 ? u'0' + AValeur : u'a' + (AValeur - 10));
  };
  int32_t reste = ACle - kMillion;
  for (int32_t i = 6; i >= 2; --i, reste /= 36) nom[static_cast<size_t>(i)] = chiffre(reste % 36);
  nom[1] = static_cast<char16_t>(u'a' + reste);
  return nom;
}

// Names arrive in key order (appended to the unique index); ranks in a
// scattered order (placed by one sort in the non-unique index).
void Remplir(TXiBench& AXi, int32_t ANombre) {
  TypeArticleBench article{};
  for (int32_t i = 0; i < ANombre; ++i) {
    article.Nom = Nom(i);
    article.Rang = static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % 1000);
    article.Detail = TypeDetailBench{i % 7, 1.5};
    article.Valeur = static_cast<uint32_t>(i);
    AXi.Creer(article);
  }
}

// One side's data set of ATaille rows, built at its first use: its rows
// (Remplir), then what its first reads would do (APreparer); what that adds
// to the memory is measured meanwhile.
template <class T, class TPreparer>
T& JeuDeDonnees(const char* ACote, int32_t ATaille, TPreparer APreparer) {
  static std::map<int32_t, std::unique_ptr<T>> jeux;
  std::unique_ptr<T>& jeu = jeux[ATaille];
  if (!jeu) {
    const int64_t tas = OctetsEnUsage();
    const int64_t resident = OctetsResidents();
    jeu = std::make_unique<T>();
    Remplir(*jeu, ATaille);
    APreparer(*jeu);
    MemoireParLigne()[std::string(ACote) + "/" + std::to_string(ATaille)] =
        TMemoire{static_cast<double>(OctetsEnUsage() - tas) / ATaille,
                 static_cast<double>(OctetsResidents() - resident) / ATaille};
  }
  return *jeu;
}

// The rank index sorted and the name prefixes computed.
TXiBench& TableDe(int32_t ATaille) {
  return JeuDeDonnees<TXiBench>("tables", ATaille, [](TXiBench& AXi) {
    TDynArray<uint32_t> numeros;
    AXi.FIndexRang->GetNumeros(numeros);
    TypeArticleBench cle{};
    cle.Nom = Nom(0);
    benchmark::DoNotOptimize(AXi.FIndexNom->NumeroPremierEgal(cle, 0));
    benchmark::DoNotOptimize(AXi.GetNumeroDIdent(1));
  });
}

TXiBench& TableDUnMillion() { return TableDe(kMillion); }

void BM_Creer1M_Xi(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TXiBench xi;
    Remplir(xi, kMillion);
    // The pending rank index is sorted at its first read.
    benchmark::DoNotOptimize(xi.FIndexRang->NumeroDeRang(1));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_Creer1M_Xi)->Unit(benchmark::kMillisecond)->Iterations(3);

// Names in a scattered order: each goes into the middle of the unique index.
void BM_Creer100kClesDesordonnees_Xi(benchmark::State& AEtat) {
  constexpr int32_t kNombre = 100000;
  for (auto _ : AEtat) {
    TXiBench xi;
    TypeArticleBench article{};
    for (int32_t i = 0; i < kNombre; ++i) {
      article.Nom = Nom(static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % kNombre));
      article.Rang = i % 1000;
      xi.Creer(article);
    }
    benchmark::DoNotOptimize(xi.NbArticles());
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kNombre);
}
BENCHMARK(BM_Creer100kClesDesordonnees_Xi)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChercherParNom_Xi(benchmark::State& AEtat) {
  const auto taille = static_cast<int32_t>(AEtat.range(0));
  TXiBench& xi = TableDe(taille);
  std::mt19937 alea(42);
  std::uniform_int_distribution<int32_t> cles(0, taille - 1);
  TypeArticleBench cle{};
  for (auto _ : AEtat) {
    cle.Nom = Nom(cles(alea));
    benchmark::DoNotOptimize(xi.FIndexNom->NumeroPremierEgal(cle, 0));
  }
}
BENCHMARK(BM_ChercherParNom_Xi)->Apply(Tailles);

// The first search by name after creating the rows in key order: it
// computes the sort-key prefixes that the appends left (tables only).
void BM_PremiereRechercheParNomApresCreation1M_Xi(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto xi = std::make_unique<TXiBench>();
    Remplir(*xi, kMillion);
    TypeArticleBench cle{};
    cle.Nom = Nom(kMillion / 2);
    AEtat.ResumeTiming();
    benchmark::DoNotOptimize(xi->FIndexNom->NumeroPremierEgal(cle, 0));
    AEtat.PauseTiming();
    xi.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_PremiereRechercheParNomApresCreation1M_Xi)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ChercherParIdent_Xi(benchmark::State& AEtat) {
  const auto taille = static_cast<int32_t>(AEtat.range(0));
  TXiBench& xi = TableDe(taille);
  std::mt19937 alea(42);
  std::uniform_int_distribution<uint32_t> idents(1, static_cast<uint32_t>(taille));
  for (auto _ : AEtat) benchmark::DoNotOptimize(xi.GetNumeroDIdent(idents(alea)));
}
BENCHMARK(BM_ChercherParIdent_Xi)->Apply(Tailles);

void BM_ChercherParRangAvecCurseur_Xi(benchmark::State& AEtat) {
  TXiBench& xi = TableDe(static_cast<int32_t>(AEtat.range(0)));
  TGestionCourant<TypeArticleBench>* curseur = xi.GestionCourant();
  std::mt19937 alea(42);
  std::uniform_int_distribution<int32_t> rangs(0, 999);
  for (auto _ : AEtat) {
    curseur->Contenu.Rang = rangs(alea);
    benchmark::DoNotOptimize(curseur->Chercher(xi.FIndexRang));
  }
}
BENCHMARK(BM_ChercherParRangAvecCurseur_Xi)->Apply(Tailles);

void BM_ParcourirIndexNom1M_Xi(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  for (auto _ : AEtat) {
    TParcoursIndex parcours;
    InitParcoursIndex(parcours, xi.FIndexNom);
    uint64_t somme = 0;
    while (xi.ParcoursSuivant(parcours)) somme += static_cast<TArticle<TypeArticleBench>*>(parcours.Article)->Contenu.Valeur;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_ParcourirIndexNom1M_Xi)->Unit(benchmark::kMillisecond);

void BM_ParcourirIndexRangAvecCurseur1M_Xi(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  TGestionCourant<TypeArticleBench>* curseur = xi.GestionCourant();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (bool ok = curseur->AccederAuPremier(xi.FIndexRang); ok; ok = curseur->Avancer(xi.FIndexRang))
      somme += curseur->Contenu.Valeur;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_ParcourirIndexRangAvecCurseur1M_Xi)->Unit(benchmark::kMillisecond);

void BM_ParcourirNumeros1M_Xi(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t numero : xi)
      somme += static_cast<const TypeArticleBench*>(xi.RecordDeNumero(numero))->Valeur;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_ParcourirNumeros1M_Xi)->Unit(benchmark::kMillisecond);

// 100,000 modifications of a field outside the keys, then rolled back.
void BM_Transaction100kModificationsAnnulee_Xi(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  constexpr uint32_t kChangements = 100000;
  TypeArticleBench article{};
  for (auto _ : AEtat) {
    xi.DebuterTransaction();
    for (uint32_t n = 1; n <= kChangements; ++n) {
      xi.LireArticle(n * 10, article);
      article.Valeur += 1;
      xi.Modifier(n * 10, article);
    }
    xi.Rollback();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kChangements);
}
BENCHMARK(BM_Transaction100kModificationsAnnulee_Xi)->Unit(benchmark::kMillisecond);

// The rows created by the mixed changes: names starting with "M", before
// every other.
TypeArticleBench NouvelArticle(uint32_t AN) {
  TypeArticleBench nouveau{0, Nom(static_cast<int32_t>(AN)), static_cast<int32_t>(AN % 1000), TypeDetailBench{0, 0.0},
                           AN};
  nouveau.Nom[0] = u'M';
  return nouveau;
}

// ANbTriples times, at the row n * APas: its rank moved on, the next row
// deleted, a row created; all rolled back.
void ChangementsMixtesAnnules(benchmark::State& AEtat, TXiBench& AXi, uint32_t ANbTriples, uint32_t APas) {
  TypeArticleBench article{};
  for (auto _ : AEtat) {
    AXi.DebuterTransaction();
    for (uint32_t n = 1; n <= ANbTriples; ++n) {
      AXi.LireArticle(n * APas, article);
      article.Rang = (article.Rang + 1) % 1000;
      AXi.Modifier(n * APas, article);
      AXi.Supprimer(n * APas + 1);
      TypeArticleBench nouveau = NouvelArticle(n);
      AXi.Creer(nouveau);
    }
    AXi.Rollback();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * ANbTriples * 3);
}

// 100,000 changes of every kind (modifications moving articles in the rank
// index, creations, deletions), then rolled back.
void BM_Transaction100kChangementsMixtesAnnulee_Xi(benchmark::State& AEtat) {
  ChangementsMixtesAnnules(AEtat, TableDUnMillion(), 33334, 29);
}
BENCHMARK(BM_Transaction100kChangementsMixtesAnnulee_Xi)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same kinds of change, 30,000 of them spread over the whole table
// whatever its size, rolled back.
constexpr uint32_t kTiersCroissance = 10000;

uint32_t PasCroissance(int32_t ATaille) { return static_cast<uint32_t>(ATaille) / (kTiersCroissance + 1); }

void BM_30kChangementsMixtesAnnules_Xi(benchmark::State& AEtat) {
  const auto taille = static_cast<int32_t>(AEtat.range(0));
  ChangementsMixtesAnnules(AEtat, TableDe(taille), kTiersCroissance, PasCroissance(taille));
}
BENCHMARK(BM_30kChangementsMixtesAnnules_Xi)->Unit(benchmark::kMillisecond)->Apply(Tailles)->Iterations(3);

// ------------------------------------------------------------------ SQLite
// The same rows in an in-memory SQLite database: the article number is the
// row id, the name is compared by the tables' own French comparison
// (AnsiCompareText, registered as a collation), each index of the tables has
// its SQLite index.

void Verifier(int ACode, sqlite3* ABase) {
  if (ACode != SQLITE_OK && ACode != SQLITE_ROW && ACode != SQLITE_DONE)
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(ABase));
}

int CollationFrancaise(void*, int ALongueur1, const void* ATexte1, int ALongueur2, const void* ATexte2) {
  return AnsiCompareText(ChaineVue(static_cast<const char16_t*>(ATexte1), static_cast<size_t>(ALongueur1) / 2),
                         ChaineVue(static_cast<const char16_t*>(ATexte2), static_cast<size_t>(ALongueur2) / 2));
}

class TRequete {
 public:
  TRequete(sqlite3* ABase, const char* ASql) : FBase(ABase) {
    Verifier(sqlite3_prepare_v3(ABase, ASql, -1, SQLITE_PREPARE_PERSISTENT, &FRequete, nullptr), ABase);
  }
  ~TRequete() { sqlite3_finalize(FRequete); }
  TRequete(const TRequete&) = delete;
  TRequete& operator=(const TRequete&) = delete;

  TRequete& Entier(int AParametre, int64_t AValeur) {
    Verifier(sqlite3_bind_int64(FRequete, AParametre, AValeur), FBase);
    return *this;
  }
  TRequete& Reel(int AParametre, double AValeur) {
    Verifier(sqlite3_bind_double(FRequete, AParametre, AValeur), FBase);
    return *this;
  }
  TRequete& Texte(int AParametre, const Chaine& AValeur) {
    Verifier(sqlite3_bind_text16(FRequete, AParametre, AValeur.data(), static_cast<int>(AValeur.size() * 2),
                                 SQLITE_TRANSIENT),
             FBase);
    return *this;
  }
  // One step: True while a row came.
  bool Pas() {
    const int code = sqlite3_step(FRequete);
    Verifier(code, FBase);
    return code == SQLITE_ROW;
  }
  // Runs to the end and makes the statement ready for new parameters.
  void Executer() {
    while (Pas()) {
    }
    Reinitialiser();
  }
  void Reinitialiser() { sqlite3_reset(FRequete); }
  // The first column of the first row (0 when none); the statement is reset.
  int64_t PremiereValeur() {
    const int64_t valeur = Pas() ? Colonne(0) : 0;
    Reinitialiser();
    return valeur;
  }
  int64_t Colonne(int AColonne) const { return sqlite3_column_int64(FRequete, AColonne); }
  const void* ColonneTexte(int AColonne) const { return sqlite3_column_text16(FRequete, AColonne); }

 private:
  sqlite3* FBase;
  sqlite3_stmt* FRequete = nullptr;
};

class TBaseSQLite {
 public:
  TBaseSQLite() {
    Verifier(sqlite3_open(":memory:", &FBase), FBase);
    Verifier(sqlite3_create_collation_v2(FBase, "FR", SQLITE_UTF16, nullptr, &CollationFrancaise, nullptr),
             FBase);
    Executer("PRAGMA journal_mode=MEMORY");
    Executer("PRAGMA cache_size=-2000000");
    Executer("CREATE TABLE article(numero INTEGER PRIMARY KEY, ident INTEGER NOT NULL, nom TEXT NOT NULL COLLATE FR,"
             " rang INTEGER NOT NULL, jour INTEGER NOT NULL, coefficient REAL NOT NULL, valeur INTEGER NOT NULL)");
    Executer("CREATE UNIQUE INDEX article_ident ON article(ident)");
    Executer("CREATE UNIQUE INDEX article_nom ON article(nom)");
    Executer("CREATE INDEX article_rang ON article(rang)");
    FCreer = std::make_unique<TRequete>(
        FBase, "INSERT INTO article(ident, nom, rang, jour, coefficient, valeur) VALUES(?, ?, ?, ?, ?, ?)");
  }
  ~TBaseSQLite() {
    FCreer.reset();
    sqlite3_close(FBase);
  }
  TBaseSQLite(const TBaseSQLite&) = delete;
  TBaseSQLite& operator=(const TBaseSQLite&) = delete;

  void Executer(const char* ASql) { Verifier(sqlite3_exec(FBase, ASql, nullptr, nullptr, nullptr), FBase); }
  sqlite3* Base() const { return FBase; }
  int64_t Creer(const TypeArticleBench& AArticle) {
    FCreer->Entier(1, ++FDernierIdent)
        .Texte(2, AArticle.Nom)
        .Entier(3, AArticle.Rang)
        .Entier(4, AArticle.Detail.Jour)
        .Reel(5, AArticle.Detail.Coefficient)
        .Entier(6, AArticle.Valeur);
    FCreer->Executer();
    return sqlite3_last_insert_rowid(FBase);
  }

 private:
  sqlite3* FBase = nullptr;
  std::unique_ptr<TRequete> FCreer;
  int64_t FDernierIdent = 0;
};

// The rows of Remplir, in one transaction (the tables journal nothing
// outside a transaction either).
void Remplir(TBaseSQLite& ABase, int32_t ANombre) {
  ABase.Executer("BEGIN");
  TypeArticleBench article{};
  for (int32_t i = 0; i < ANombre; ++i) {
    article.Nom = Nom(i);
    article.Rang = static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % 1000);
    article.Detail = TypeDetailBench{i % 7, 1.5};
    article.Valeur = static_cast<uint32_t>(i);
    ABase.Creer(article);
  }
  ABase.Executer("COMMIT");
}

TBaseSQLite& BaseDe(int32_t ATaille) {
  return JeuDeDonnees<TBaseSQLite>("SQLite", ATaille, [](TBaseSQLite&) {});
}

TBaseSQLite& BaseDUnMillion() { return BaseDe(kMillion); }

void BM_Creer1M_SQLite(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TBaseSQLite base;
    Remplir(base, kMillion);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_Creer1M_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Creer100kClesDesordonnees_SQLite(benchmark::State& AEtat) {
  constexpr int32_t kNombre = 100000;
  for (auto _ : AEtat) {
    TBaseSQLite base;
    base.Executer("BEGIN");
    TypeArticleBench article{};
    for (int32_t i = 0; i < kNombre; ++i) {
      article.Nom = Nom(static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % kNombre));
      article.Rang = i % 1000;
      base.Creer(article);
    }
    base.Executer("COMMIT");
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kNombre);
}
BENCHMARK(BM_Creer100kClesDesordonnees_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChercherParNom_SQLite(benchmark::State& AEtat) {
  const auto taille = static_cast<int32_t>(AEtat.range(0));
  TBaseSQLite& base = BaseDe(taille);
  TRequete requete(base.Base(), "SELECT numero FROM article WHERE nom = ?");
  std::mt19937 alea(42);
  std::uniform_int_distribution<int32_t> cles(0, taille - 1);
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(requete.Texte(1, Nom(cles(alea))).PremiereValeur());
  }
}
BENCHMARK(BM_ChercherParNom_SQLite)->Apply(Tailles);

void BM_ChercherParIdent_SQLite(benchmark::State& AEtat) {
  const auto taille = static_cast<int32_t>(AEtat.range(0));
  TBaseSQLite& base = BaseDe(taille);
  TRequete requete(base.Base(), "SELECT numero FROM article WHERE ident = ?");
  std::mt19937 alea(42);
  std::uniform_int_distribution<uint32_t> idents(1, static_cast<uint32_t>(taille));
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(requete.Entier(1, idents(alea)).PremiereValeur());
  }
}
BENCHMARK(BM_ChercherParIdent_SQLite)->Apply(Tailles);

// The cursor's search: the first row whose rank is not below the key, read whole.
void BM_ChercherParRangAvecCurseur_SQLite(benchmark::State& AEtat) {
  TBaseSQLite& base = BaseDe(static_cast<int32_t>(AEtat.range(0)));
  TRequete requete(base.Base(),
                   "SELECT numero, ident, nom, rang, jour, coefficient, valeur FROM article WHERE rang >= ?"
                   " ORDER BY rang, numero LIMIT 1");
  std::mt19937 alea(42);
  std::uniform_int_distribution<int32_t> rangs(0, 999);
  for (auto _ : AEtat) {
    requete.Entier(1, rangs(alea));
    if (requete.Pas()) {
      benchmark::DoNotOptimize(requete.ColonneTexte(2));
      benchmark::DoNotOptimize(requete.Colonne(6));
    }
    requete.Reinitialiser();
  }
}
BENCHMARK(BM_ChercherParRangAvecCurseur_SQLite)->Apply(Tailles);

void Parcourir(benchmark::State& AEtat, const char* ASql) {
  TBaseSQLite& base = BaseDUnMillion();
  TRequete requete(base.Base(), ASql);
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    while (requete.Pas()) somme += static_cast<uint64_t>(requete.Colonne(0));
    requete.Reinitialiser();
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}

void BM_ParcourirIndexNom1M_SQLite(benchmark::State& AEtat) {
  Parcourir(AEtat, "SELECT valeur FROM article ORDER BY nom");
}
BENCHMARK(BM_ParcourirIndexNom1M_SQLite)->Unit(benchmark::kMillisecond);

// The cursor copies the whole row into its window at each step.
void BM_ParcourirIndexRangAvecCurseur1M_SQLite(benchmark::State& AEtat) {
  TBaseSQLite& base = BaseDUnMillion();
  TRequete requete(base.Base(),
                   "SELECT valeur, numero, ident, nom, rang, jour, coefficient FROM article ORDER BY rang, numero");
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    while (requete.Pas()) {
      somme += static_cast<uint64_t>(requete.Colonne(0));
      benchmark::DoNotOptimize(requete.ColonneTexte(3));
    }
    requete.Reinitialiser();
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_ParcourirIndexRangAvecCurseur1M_SQLite)->Unit(benchmark::kMillisecond);

void BM_ParcourirNumeros1M_SQLite(benchmark::State& AEtat) {
  Parcourir(AEtat, "SELECT valeur FROM article ORDER BY numero");
}
BENCHMARK(BM_ParcourirNumeros1M_SQLite)->Unit(benchmark::kMillisecond);

void BM_Transaction100kModificationsAnnulee_SQLite(benchmark::State& AEtat) {
  TBaseSQLite& base = BaseDUnMillion();
  constexpr uint32_t kChangements = 100000;
  TRequete lire(base.Base(), "SELECT valeur FROM article WHERE numero = ?");
  TRequete modifier(base.Base(), "UPDATE article SET valeur = ? WHERE numero = ?");
  for (auto _ : AEtat) {
    base.Executer("BEGIN");
    for (uint32_t n = 1; n <= kChangements; ++n) {
      modifier.Entier(1, lire.Entier(1, n * 10).PremiereValeur() + 1).Entier(2, n * 10).Executer();
    }
    base.Executer("ROLLBACK");
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kChangements);
}
BENCHMARK(BM_Transaction100kModificationsAnnulee_SQLite)->Unit(benchmark::kMillisecond);

void ChangementsMixtesAnnules(benchmark::State& AEtat, TBaseSQLite& ABase, uint32_t ANbTriples, uint32_t APas) {
  TRequete lire(ABase.Base(), "SELECT rang FROM article WHERE numero = ?");
  TRequete modifier(ABase.Base(), "UPDATE article SET rang = ? WHERE numero = ?");
  TRequete supprimer(ABase.Base(), "DELETE FROM article WHERE numero = ?");
  for (auto _ : AEtat) {
    ABase.Executer("BEGIN");
    for (uint32_t n = 1; n <= ANbTriples; ++n) {
      modifier.Entier(1, (lire.Entier(1, n * APas).PremiereValeur() + 1) % 1000).Entier(2, n * APas).Executer();
      supprimer.Entier(1, n * APas + 1).Executer();
      ABase.Creer(NouvelArticle(n));
    }
    ABase.Executer("ROLLBACK");
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * ANbTriples * 3);
}

void BM_Transaction100kChangementsMixtesAnnulee_SQLite(benchmark::State& AEtat) {
  ChangementsMixtesAnnules(AEtat, BaseDUnMillion(), 33334, 29);
}
BENCHMARK(BM_Transaction100kChangementsMixtesAnnulee_SQLite)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_30kChangementsMixtesAnnules_SQLite(benchmark::State& AEtat) {
  const auto taille = static_cast<int32_t>(AEtat.range(0));
  ChangementsMixtesAnnules(AEtat, BaseDe(taille), kTiersCroissance, PasCroissance(taille));
}
BENCHMARK(BM_30kChangementsMixtesAnnules_SQLite)->Unit(benchmark::kMillisecond)->Apply(Tailles)->Iterations(3);

// ------------------------------------------------------------------ summary

// Keeps the mean CPU time of each run by its name, besides the usual output
// (the CPU time rather than the real time: the figures are taken on shared
// machines, where the real time also counts the waits for a core).
class TRapportAvecRatios : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& ARuns) override {
    ConsoleReporter::ReportRuns(ARuns);
    for (const Run& run : ARuns)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        FTemps[run.benchmark_name()] = run.GetAdjustedCPUTime() *
                                       benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                       benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  // One line per figure measured on both sides: tables, SQLite, ratio.
  void Resumer() const {
    std::printf("\n%-40s %16s %16s %8s\n", "figure (CPU time)", "tables (ns)", "SQLite (ns)", "ratio");
    for (const auto& [nom, temps] : FTemps) {
      const auto fin = nom.rfind("_Xi");
      if (fin == std::string::npos) continue;
      const std::string base = nom.substr(0, fin);
      const auto sqlite = FTemps.find(base + "_SQLite" + nom.substr(fin + 3));
      if (sqlite == FTemps.end()) continue;
      std::printf("%-40s %16.0f %16.0f %8.3f\n", (base.substr(3) + nom.substr(fin + 3)).c_str(), temps,
                  sqlite->second, temps / sqlite->second);
    }
    // Heap: the bytes the allocator handed out (reserved blocks counted
    // whole); resident: the pages the process touched.
    std::printf("\n%-28s %10s %10s %8s %10s %10s %8s\n", "memory per row (bytes)", "tables", "SQLite", "ratio",
                "tables", "SQLite", "ratio");
    std::printf("%-28s %10s %10s %8s %10s %10s %8s\n", "", "heap", "heap", "", "resident", "resident", "");
    for (const auto& [nom, memoire] : MemoireParLigne()) {
      if (nom.rfind("tables/", 0) != 0) continue;
      const std::string taille = nom.substr(7);
      const auto sqlite = MemoireParLigne().find("SQLite/" + taille);
      if (sqlite == MemoireParLigne().end()) continue;
      const TMemoire& s = sqlite->second;
      std::printf("%-28s %10.1f %10.1f %8.3f %10.1f %10.1f %8.3f\n", (taille + " rows").c_str(), memoire.Tas, s.Tas,
                  memoire.Tas / s.Tas, memoire.Resident, s.Resident, memoire.Resident / s.Resident);
    }
  }

 private:
  std::map<std::string, double> FTemps;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The collator and SQLite's own globals are made before any memory is
  // counted.
  {
    TXiBench xi;
    Remplir(xi, 10);
    TBaseSQLite base;
    Remplir(base, 10);
  }
  // Every data set built first, while the heap only grows: each one's
  // resident memory is then its own.
  for (int32_t taille : ListeTailles()) {
    TableDe(taille);
    BaseDe(taille);
  }
  TRapportAvecRatios rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  rapport.Resumer();
  benchmark::Shutdown();
  return 0;
}
