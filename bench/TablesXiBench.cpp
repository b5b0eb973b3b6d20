// Benchmarks of the in-memory tables: creating, finding by index and walking
// a million articles, and a transaction of 100,000 changes rolled back.
// Run by hand from an optimised build: build/<dir>/bench_TablesXiBench.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "datacore/XiClientServeurType.h"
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

// Seven characters: held inside the text itself, no allocation per name.
Chaine Nom(int32_t ACle) {
  Chaine nom = u"N000000";
  for (int32_t i = 6; i >= 1; --i, ACle /= 10) nom[static_cast<size_t>(i)] = static_cast<char16_t>(u'0' + ACle % 10);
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

TXiBench& TableDUnMillion() {
  static std::unique_ptr<TXiBench> xi = [] {
    auto t = std::make_unique<TXiBench>();
    Remplir(*t, kMillion);
    TDynArray<uint32_t> numeros;
    t->FIndexRang->GetNumeros(numeros);
    return t;
  }();
  return *xi;
}

void BM_Creer1M(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    TXiBench xi;
    Remplir(xi, kMillion);
    // The pending rank index is sorted at its first read.
    benchmark::DoNotOptimize(xi.FIndexRang->NumeroDeRang(1));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_Creer1M)->Unit(benchmark::kMillisecond)->Iterations(3);

// Names in a scattered order: each goes into the middle of the unique index.
void BM_Creer100kClesDesordonnees(benchmark::State& AEtat) {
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
BENCHMARK(BM_Creer100kClesDesordonnees)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChercherParNom(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  std::mt19937 alea(42);
  std::uniform_int_distribution<int32_t> cles(0, kMillion - 1);
  TypeArticleBench cle{};
  for (auto _ : AEtat) {
    cle.Nom = Nom(cles(alea));
    benchmark::DoNotOptimize(xi.FIndexNom->NumeroPremierEgal(cle, 0));
  }
}
BENCHMARK(BM_ChercherParNom);

void BM_ChercherParIdent(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  std::mt19937 alea(42);
  std::uniform_int_distribution<uint32_t> idents(1, kMillion);
  for (auto _ : AEtat) benchmark::DoNotOptimize(xi.GetNumeroDIdent(idents(alea)));
}
BENCHMARK(BM_ChercherParIdent);

void BM_ChercherParRangAvecCurseur(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  TGestionCourant<TypeArticleBench>* curseur = xi.GestionCourant();
  std::mt19937 alea(42);
  std::uniform_int_distribution<int32_t> rangs(0, 999);
  for (auto _ : AEtat) {
    curseur->Contenu.Rang = rangs(alea);
    benchmark::DoNotOptimize(curseur->Chercher(xi.FIndexRang));
  }
}
BENCHMARK(BM_ChercherParRangAvecCurseur);

void BM_ParcourirIndexNom1M(benchmark::State& AEtat) {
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
BENCHMARK(BM_ParcourirIndexNom1M)->Unit(benchmark::kMillisecond);

void BM_ParcourirIndexRangAvecCurseur1M(benchmark::State& AEtat) {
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
BENCHMARK(BM_ParcourirIndexRangAvecCurseur1M)->Unit(benchmark::kMillisecond);

void BM_ParcourirNumeros1M(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t numero : xi)
      somme += static_cast<const TypeArticleBench*>(xi.RecordDeNumero(numero))->Valeur;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kMillion);
}
BENCHMARK(BM_ParcourirNumeros1M)->Unit(benchmark::kMillisecond);

// 100,000 modifications of a field outside the keys, then rolled back.
void BM_Transaction100kModificationsAnnulee(benchmark::State& AEtat) {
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
BENCHMARK(BM_Transaction100kModificationsAnnulee)->Unit(benchmark::kMillisecond);

// 100,000 changes of every kind (modifications moving articles in the rank
// index, creations, deletions), then rolled back.
void BM_Transaction100kChangementsMixtesAnnulee(benchmark::State& AEtat) {
  TXiBench& xi = TableDUnMillion();
  constexpr uint32_t kTiers = 33334;
  TypeArticleBench article{};
  for (auto _ : AEtat) {
    xi.DebuterTransaction();
    for (uint32_t n = 1; n <= kTiers; ++n) {
      xi.LireArticle(n * 29, article);
      article.Rang = (article.Rang + 1) % 1000;
      xi.Modifier(n * 29, article);
      xi.Supprimer(n * 29 + 1);
      TypeArticleBench nouveau{0, Nom(static_cast<int32_t>(kMillion + n) % 10000000), static_cast<int32_t>(n % 1000),
                               TypeDetailBench{0, 0.0}, n};
      nouveau.Nom[0] = u'M';
      xi.Creer(nouveau);
    }
    xi.Rollback();
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kTiers * 3);
}
BENCHMARK(BM_Transaction100kChangementsMixtesAnnulee)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
