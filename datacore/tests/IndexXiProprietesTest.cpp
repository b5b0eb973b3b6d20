// The sorted indexes of a table against a reference model: random sequences
// of creations, modifications that move keys, deletions, clearings, nested
// transactions committed or rolled back, and searches. The model holds the
// rows; each index's expected content is the sorted vector of its members
// (key, class byte, number). After the steps the test compares every index
// (numbers in order, ranks both ways, searches), the table's numbers and
// free set, and after each rollback the inner state of every index (sorted
// list and pending set) with the one before the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "datacore/IndexXi.h"
#include "datacore/OptionsXi.h"
#include "datacore/XiClientServeurType.h"
#include "platform/Boolean.h"
#include "platform/Chaines.h"
#include "platform/Texte.h"

// A row of the test (at file level, where the record declarations go).
struct TypeFicheProprietesT {
  uint32_t Ident;
  Chaine Nom;
  int32_t Rang;
  int32_t Code;
  Boolean Actif;
};
MK_TYPEINFO_RECORD(TypeFicheProprietesT, MK_CHAMP(TypeFicheProprietesT, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFicheProprietesT, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeFicheProprietesT, Rang, &TypeInfo_Integer),
                   MK_CHAMP(TypeFicheProprietesT, Code, &TypeInfo_Integer),
                   MK_CHAMP(TypeFicheProprietesT, Actif, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeFicheProprietesT);

namespace IndexXiProprietesTest {

using TypeFicheP = TypeFicheProprietesT;

// Every kind of index: unique on a text (prefixes of sort keys, ties between
// texts that differ by case, accents, hyphens), non-unique on an integer, a
// descending integer then a text, a predicate giving classes 0, 1 and 2, a
// Boolean condition on a descending text, and the unique ident.
class TXiFichesP : public TXiClientServeur<TypeFicheP> {
 public:
  TXiFichesP() {
    FNom = DeclarerIndex(true, {u"Nom"});
    FRang = DeclarerIndex(false, {u"Rang"});
    FRangNom = DeclarerIndex(false, {u"!Rang", u"Nom"});
    FCode = DeclarerIndexConditionnel<&TXiFichesP::ModeCode>({u"Code"});
    FActifs = DeclarerIndexSurBooleen(false, {u"!Nom"}, u"Actif");
  }
  TypeModeIndexation ModeCode(const TypeFicheP& AFiche) { return ClasseCode(AFiche.Code); }
  static TypeModeIndexation ClasseCode(int32_t ACode) {
    if (ACode == 0) return modeNonIndexe;
    return ACode < 50 ? modeUnique : modeNonUnique;
  }

  TIndexComparaison<TypeFicheP>* FNom;
  TIndexComparaison<TypeFicheP>* FRang;
  TIndexComparaison<TypeFicheP>* FRangNom;
  TIndexComparaison<TypeFicheP>* FCode;
  TIndexComparaison<TypeFicheP>* FActifs;
};

// The names: texts that the French comparison at secondary strength holds
// equal or orders by accents, hyphens and apostrophes, some sharing long
// beginnings, each alone and followed by numbers.
std::vector<Chaine> Noms() {
  const std::vector<Chaine> bases = {u"école",     u"Ecole",  u"ECOLE",  u"ecole",  u"co-op",  u"coop",
                                     u"Coop",      u"d'Artagnan", u"dArtagnan", u"Zoé", u"zoe", u"Œuvre",
                                     u"oeuvre",    u"Ça",     u"ca",     u"Müller", u"Muller", u"",
                                     u"Dupont-Durand Jean-Baptiste", u"Dupont Durand Jean", u"DUPONT DURAND JEANNE"};
  std::vector<Chaine> noms;
  for (const Chaine& base : bases) {
    noms.push_back(base);
    for (int32_t i = 0; i < 100; ++i) noms.push_back(base + u" " + Chaine(1, static_cast<char16_t>(u'0' + i % 10)) +
                                                    Chaine(1, static_cast<char16_t>(u'a' + i / 10)));
  }
  return noms;
}

// One row of the model: the name by its place in the list of names.
struct TLigne {
  uint32_t Ident;
  int32_t Nom;
  int32_t Rang;
  int32_t Code;
  bool Actif;
};

// An index of the model: the key order over two rows and the class byte.
struct TIndexModele {
  const char* Nom;
  TIndexComparaison_* Index;
  std::function<int32_t(const TLigne&, const TLigne&)> Cle;
  std::function<uint8_t(const TLigne&)> Classe;
};

int32_t Signe(int64_t A) { return A < 0 ? -1 : (A > 0 ? 1 : 0); }
std::string Utf8(const Chaine& ATexte) { return VersUtf8(ATexte); }

class TEssai {
 public:
  explicit TEssai(uint32_t AGraine) : FAlea(AGraine), FNoms(Noms()) {
    // The rank of each name in the French order, equal names sharing theirs.
    std::vector<int32_t> ordre(FNoms.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int32_t>(i);
    std::sort(ordre.begin(), ordre.end(),
              [this](int32_t A, int32_t B) { return AnsiCompareText(FNoms[A], FNoms[B]) < 0; });
    FRangNom.assign(FNoms.size(), 0);
    for (size_t i = 1; i < ordre.size(); ++i)
      FRangNom[ordre[i]] = FRangNom[ordre[i - 1]] + (AnsiCompareText(FNoms[ordre[i - 1]], FNoms[ordre[i]]) < 0 ? 1 : 0);
    auto nom = [this](const TLigne& A, const TLigne& B) { return Signe(FRangNom[A.Nom] - FRangNom[B.Nom]); };
    auto rang = [](const TLigne& A, const TLigne& B) { return Signe(int64_t{A.Rang} - B.Rang); };
    auto membre = [](uint8_t AClasse) { return [AClasse](const TLigne&) { return AClasse; }; };
    FIndexes = {
        {"Nom", FXi.FNom, nom, membre(modeUnique)},
        {"Rang", FXi.FRang, rang, membre(modeNonUnique)},
        {"!Rang,Nom", FXi.FRangNom,
         [nom, rang](const TLigne& A, const TLigne& B) {
           const int32_t c = -rang(A, B);
           return c != 0 ? c : nom(A, B);
         },
         membre(modeNonUnique)},
        {"Code", FXi.FCode, [](const TLigne& A, const TLigne& B) { return Signe(int64_t{A.Code} - B.Code); },
         [](const TLigne& A) { return static_cast<uint8_t>(TXiFichesP::ClasseCode(A.Code)); }},
        {"Actifs", FXi.FActifs, [nom](const TLigne& A, const TLigne& B) { return -nom(A, B); },
         [](const TLigne& A) { return static_cast<uint8_t>(A.Actif ? modeNonUnique : modeNonIndexe); }},
        {"Ident", FXi.IndexIdent(),
         [](const TLigne& A, const TLigne& B) {
           return Signe(int64_t{static_cast<int32_t>(A.Ident)} - static_cast<int32_t>(B.Ident));
         },
         membre(modeUnique)},
    };
  }

  // ANbCreations creations first (half refused, about), then ANbEtapes
  // random steps over about ATaille rows; the whole comparison every
  // AFrequence steps and at the end of each level.
  void Derouler(int32_t ANbCreations, int32_t ANbEtapes, int32_t ATaille, int32_t AFrequence) {
    for (FEtape = 0; FEtape < ANbCreations; ++FEtape) {
      Creer();
      if (::testing::Test::HasFatalFailure()) return;
    }
    Comparer();
    if (::testing::Test::HasFatalFailure()) return;
    // Clearing the table only while it is small.
    const bool vidages = ANbCreations == 0;
    for (FEtape = 0; FEtape < ANbEtapes; ++FEtape) {
      const int32_t choix = Tirer(1000);
      const int32_t nb = static_cast<int32_t>(FLignes.size());
      if (choix < 30 && FNiveaux.size() < 4) {
        Debuter();
      } else if (choix < 52 && !FNiveaux.empty()) {
        Terminer(choix < 41);
      } else if (choix < 54 && vidages) {
        FXi.Vider();
        FLignes.clear();
      } else if (choix < 500 && (nb < ATaille || choix < 150)) {
        Creer();
      } else if (choix < 750 && nb > 0) {
        Modifier();
      } else if (choix < 900) {
        Supprimer();
      } else {
        Chercher();
      }
      if (::testing::Test::HasFatalFailure()) return;
      if (FEtape % AFrequence == 0) Comparer();
      if (::testing::Test::HasFatalFailure()) return;
    }
    while (!FNiveaux.empty()) {
      Terminer(false);
      if (::testing::Test::HasFatalFailure()) return;
    }
    Comparer();
  }

  size_t MaxLignes() const { return FMaxLignes; }

 private:
  // The inner state of every index (sorted list, pending set), and the
  // table's articles and free set.
  struct TEtatInterne {
    std::vector<std::vector<uint32_t>> Listes;
    std::vector<std::vector<uint32_t>> Attentes;
    std::string Table;
  };
  TEtatInterne EtatInterne() const {
    TEtatInterne etat;
    for (const TIndexModele& index : FIndexes) {
      TDynArray<uint32_t> liste;
      static_cast<const TIndexComparaison_*>(index.Index)->ListeTriee().Items(liste);
      TDynArray<uint32_t> attente;
      static_cast<const TIndexComparaison_*>(index.Index)->EnAttente().Items(attente);
      etat.Listes.emplace_back(liste.begin(), liste.end());
      etat.Attentes.emplace_back(attente.begin(), attente.end());
    }
    TDynArray<uint32_t> libres;
    FXi.NumerosLibres().Items(libres);
    etat.Table = "libres:";
    for (uint32_t n : libres) etat.Table += " " + std::to_string(n);
    etat.Table += " articles:";
    for (uint32_t n : FXi) etat.Table += " " + std::to_string(n);
    return etat;
  }
  // After a rollback: the table exactly as before the level; each index as
  // before too, except that articles pending then may have been placed
  // since (searches and the checks of changes place them before a level
  // materialises, outside its journal): set aside, the sorted list is the
  // same, entry for entry.
  void ComparerEtatInterne(const TEtatInterne& AAvant) const {
    const TEtatInterne apres = EtatInterne();
    ASSERT_EQ(apres.Table, AAvant.Table) << "rollback at step " << FEtape;
    for (size_t i = 0; i < FIndexes.size(); ++i) {
      const std::vector<uint32_t>& attente = AAvant.Attentes[i];
      auto etaitEnAttente = [&attente](uint32_t ANumero) {
        return std::binary_search(attente.begin(), attente.end(), ANumero);
      };
      std::vector<uint32_t> liste;
      for (uint32_t n : apres.Listes[i])
        if (!etaitEnAttente(n)) liste.push_back(n);
      ASSERT_EQ(liste, AAvant.Listes[i]) << FIndexes[i].Nom << ", rollback at step " << FEtape;
      for (uint32_t n : apres.Attentes[i])
        ASSERT_TRUE(etaitEnAttente(n)) << FIndexes[i].Nom << ", rollback at step " << FEtape << ": " << n;
      ASSERT_EQ(apres.Listes[i].size() + apres.Attentes[i].size(), AAvant.Listes[i].size() + attente.size())
          << FIndexes[i].Nom << ", rollback at step " << FEtape;
    }
  }

  struct TNiveau {
    std::map<uint32_t, TLigne> Lignes;
    uint32_t DernierIdent;
    TEtatInterne Etat;
  };

  int32_t Tirer(int32_t AMax) { return static_cast<int32_t>(FAlea() % static_cast<uint32_t>(AMax)); }

  TypeFicheP Fiche(const TLigne& ALigne) const {
    return TypeFicheP{ALigne.Ident, FNoms[static_cast<size_t>(ALigne.Nom)], ALigne.Rang, ALigne.Code,
                      Boolean(ALigne.Actif)};
  }
  TLigne LigneAuHasard(uint32_t AIdent) {
    // Codes: 0 (not indexed), a few unique ones, a few shared ones.
    const int32_t code = Tirer(4) == 0 ? 0 : (Tirer(2) == 0 ? 1 + Tirer(30) : 50 + Tirer(5));
    return TLigne{AIdent, Tirer(static_cast<int32_t>(FNoms.size())), Tirer(12) - 3, code, Tirer(3) != 0};
  }

  // Whether a unique index would refuse ALigne for article ANumero.
  bool Refusee(const TLigne& ALigne, uint32_t ANumero) const {
    for (const auto& [numero, ligne] : FLignes) {
      if (numero == ANumero) continue;
      for (const TIndexModele& index : FIndexes)
        if (index.Classe(ALigne) == modeUnique && index.Classe(ligne) != modeNonIndexe && index.Cle(ALigne, ligne) == 0)
          return true;
    }
    return false;
  }

  void Debuter() {
    FXi.DebuterTransaction();
    FNiveaux.push_back(TNiveau{FLignes, FDernierIdent, EtatInterne()});
  }

  void Terminer(bool ACommit) {
    TNiveau niveau = std::move(FNiveaux.back());
    FNiveaux.pop_back();
    if (ACommit) {
      FXi.Commit();
      return;
    }
    FXi.Rollback();
    FLignes = std::move(niveau.Lignes);
    FDernierIdent = niveau.DernierIdent;
    ComparerEtatInterne(niveau.Etat);
    if (::testing::Test::HasFatalFailure()) return;
    Comparer();
  }

  void Creer() {
    TLigne ligne = LigneAuHasard(++FDernierIdent);
    TypeFicheP fiche = Fiche(ligne);
    uint32_t attendu = 1;
    while (FLignes.count(attendu) != 0) ++attendu;
    const bool refus = Refusee(ligne, 0);
    const uint32_t numero = FXi.CreerArticle(fiche);
    ASSERT_EQ(numero, refus ? 0u : attendu) << "creation at step " << FEtape;
    if (refus) {
      --FDernierIdent;
      return;
    }
    FLignes[numero] = ligne;
    FMaxLignes = std::max(FMaxLignes, FLignes.size());
  }

  uint32_t NumeroAuHasard() {
    auto it = FLignes.begin();
    std::advance(it, Tirer(static_cast<int32_t>(FLignes.size())));
    return it->first;
  }

  void Modifier() {
    const uint32_t numero = NumeroAuHasard();
    TLigne ligne = FLignes[numero];
    // One field or several: a key moves, or the row leaves or joins an index.
    switch (Tirer(5)) {
      case 0: ligne.Nom = Tirer(static_cast<int32_t>(FNoms.size())); break;
      case 1: ligne.Rang = Tirer(12) - 3; break;
      case 2: ligne.Code = LigneAuHasard(0).Code; break;
      case 3: ligne.Actif = !ligne.Actif; break;
      default: {
        const TLigne autre = LigneAuHasard(ligne.Ident);
        ligne = autre;
      }
    }
    const bool refus = Refusee(ligne, numero);
    TypeFicheP fiche = Fiche(ligne);
    ASSERT_EQ(FXi.ModifierArticle(numero, fiche), !refus) << "modification at step " << FEtape;
    if (refus) return;
    FLignes[numero] = ligne;
  }

  void Supprimer() {
    // Now and then a number that holds no article.
    const bool absent = FLignes.empty() || Tirer(20) == 0;
    const uint32_t numero = absent ? static_cast<uint32_t>(FLignes.size()) + 1 + static_cast<uint32_t>(Tirer(3))
                                   : NumeroAuHasard();
    const bool existe = FLignes.count(numero) != 0;
    ASSERT_EQ(FXi.TXiCourant::Supprimer(numero), existe) << "deletion at step " << FEtape;
    if (!existe) return;
    FLignes.erase(numero);
  }

  // The members of an index in its order, by the model.
  std::vector<uint32_t> Attendus(const TIndexModele& AIndex) const {
    std::vector<uint32_t> numeros;
    for (const auto& [numero, ligne] : FLignes)
      if (AIndex.Classe(ligne) != modeNonIndexe) numeros.push_back(numero);
    std::sort(numeros.begin(), numeros.end(), [&](uint32_t A, uint32_t B) {
      const TLigne& a = FLignes.at(A);
      const TLigne& b = FLignes.at(B);
      const int32_t c = AIndex.Cle(a, b);
      if (c != 0) return c < 0;
      if (AIndex.Classe(a) != AIndex.Classe(b)) return AIndex.Classe(a) < AIndex.Classe(b);
      return A < B;
    });
    return numeros;
  }

  // Searches on a random key: the first rank not below it, whether it is
  // equal, the equal articles (on the first field only for two-field keys).
  void Chercher() {
    const TIndexModele& index = FIndexes[static_cast<size_t>(Tirer(static_cast<int32_t>(FIndexes.size())))];
    const TLigne cle = LigneAuHasard(static_cast<uint32_t>(Tirer(static_cast<int32_t>(FDernierIdent) + 2)));
    const bool premierChamp = index.Index == FXi.FRangNom && Tirer(2) == 0;
    // The first field of that key is the descending rank.
    auto compare = [&](const TLigne& A) {
      return premierChamp ? Signe(int64_t{cle.Rang} - A.Rang) : index.Cle(A, cle);
    };
    const std::vector<uint32_t> attendus = Attendus(index);
    int32_t rangAttendu = static_cast<int32_t>(attendus.size()) + 1;
    std::vector<uint32_t> egaux;
    for (size_t i = 0; i < attendus.size(); ++i) {
      const int32_t c = compare(FLignes.at(attendus[i]));
      if (c >= 0 && rangAttendu > static_cast<int32_t>(attendus.size())) rangAttendu = static_cast<int32_t>(i) + 1;
      if (c == 0) egaux.push_back(attendus[i]);
    }
    const TypeFicheP fiche = Fiche(cle);
    auto* sorte = static_cast<TIndexComparaison_*>(index.Index);
    const int32_t n = premierChamp ? 1 : 0;
    bool trouve;
    ASSERT_EQ(sorte->TrouverRang(&fiche, n, trouve), rangAttendu) << index.Nom << " at step " << FEtape;
    ASSERT_EQ(trouve, !egaux.empty()) << index.Nom << " at step " << FEtape;
    ASSERT_EQ(sorte->NumeroPremierEgal(&fiche, n), egaux.empty() ? 0u : egaux.front()) << index.Nom;
    ASSERT_EQ(sorte->NbArticlesEgaux(&fiche, n), static_cast<int32_t>(egaux.size())) << index.Nom;
    TDynArray<uint32_t> trouves;
    sorte->GetNumerosEgaux(&fiche, n, trouves);
    ASSERT_EQ(std::vector<uint32_t>(trouves.begin(), trouves.end()), egaux) << index.Nom << " at step " << FEtape;
  }

  void Comparer() {
    // The table: articles and free numbers.
    std::vector<uint32_t> numeros;
    for (uint32_t numero : FXi) numeros.push_back(numero);
    std::vector<uint32_t> attendus;
    for (const auto& ligne : FLignes) attendus.push_back(ligne.first);
    ASSERT_EQ(numeros, attendus) << "step " << FEtape;
    const uint32_t plusGrand = attendus.empty() ? 0 : attendus.back();
    std::vector<uint32_t> libresAttendus;
    for (uint32_t n = 1; n < plusGrand; ++n)
      if (FLignes.count(n) == 0) libresAttendus.push_back(n);
    TDynArray<uint32_t> libres;
    FXi.NumerosLibres().Items(libres);
    ASSERT_EQ(std::vector<uint32_t>(libres.begin(), libres.end()), libresAttendus) << "step " << FEtape;
    TIndexCreation_* creation = FXi.IndexCreation();
    for (size_t r = 0; r < attendus.size(); ++r) {
      ASSERT_EQ(creation->NumeroDeRang(static_cast<int32_t>(r) + 1), attendus[r]);
      ASSERT_EQ(creation->RangDeNumero(attendus[r]), static_cast<int32_t>(r) + 1);
    }
    // Every sorted index: content, ranks both ways, inner layout.
    for (const TIndexModele& index : FIndexes) {
      const std::vector<uint32_t> ordre = Attendus(index);
      auto* sorte = static_cast<TIndexComparaison_*>(index.Index);
      ASSERT_EQ(sorte->NbArticles(), static_cast<int32_t>(ordre.size())) << index.Nom << " step " << FEtape;
      TDynArray<uint32_t> obtenus;
      sorte->GetNumeros(obtenus);
      ASSERT_EQ(std::vector<uint32_t>(obtenus.begin(), obtenus.end()), ordre) << index.Nom << " step " << FEtape;
      for (size_t r = 0; r < ordre.size(); ++r)
        ASSERT_EQ(sorte->NumeroDeRang(static_cast<int32_t>(r) + 1), ordre[r]) << index.Nom;
      ASSERT_EQ(sorte->NumeroDeRang(static_cast<int32_t>(ordre.size()) + 1), 0u);
      // Ranks asked out of order (the last rank found is no help).
      for (size_t r = ordre.size(); r-- > 0;)
        ASSERT_EQ(sorte->RangDeNumero(ordre[r]), static_cast<int32_t>(r) + 1) << index.Nom << " step " << FEtape;
      for (const auto& [numero, ligne] : FLignes) {
        if (index.Classe(ligne) == modeNonIndexe) {
          ASSERT_EQ(sorte->RangDeNumero(numero), 0) << index.Nom;
        }
      }
      // The prefixes beside the numbers are those of the articles' keys.
      const TListeTrieeParNumeros& liste = sorte->ListeTriee();
      ASSERT_STREQ(liste.VerifierStructure(), "") << index.Nom;
      ASSERT_EQ(liste.AvecPrefixes(), sorte->AvecPrefixes()) << index.Nom;
      for (int32_t i = 0; i < liste.Count(); ++i)
        ASSERT_EQ(liste.Prefixe(i), sorte->PrefixeDe(FXi.RecordDeNumero(liste.Get(i)))) << index.Nom << " at " << i;
      sorte->VerifierTri();
    }
  }

  std::mt19937 FAlea;
  std::vector<Chaine> FNoms;
  std::vector<int32_t> FRangNom;
  TXiFichesP FXi;
  std::vector<TIndexModele> FIndexes;
  std::map<uint32_t, TLigne> FLignes;
  uint32_t FDernierIdent = 0;
  std::vector<TNiveau> FNiveaux;
  int32_t FEtape = 0;
  size_t FMaxLignes = 0;
};

class IndexXiProprietes : public ::testing::Test {
 protected:
  void SetUp() override { OptionsXi().verifindexes = true; }
  void TearDown() override { OptionsXi().verifindexes = false; }
};

TEST_F(IndexXiProprietes, LesClesDeTexteOuDEntierOntUnPrefixe) {
  TXiFichesP xi;
  for (TIndexComparaison_* index : {static_cast<TIndexComparaison_*>(xi.FNom), static_cast<TIndexComparaison_*>(xi.FRang),
                                    static_cast<TIndexComparaison_*>(xi.FRangNom), static_cast<TIndexComparaison_*>(xi.FCode),
                                    static_cast<TIndexComparaison_*>(xi.FActifs), xi.IndexIdent()})
    EXPECT_TRUE(index->AvecPrefixes()) << Utf8(index->ToString());
  // Descending: the order of the prefixes is reversed.
  TypeFicheP a{1, u"Abc", 1, 0, Boolean(true)};
  TypeFicheP b{2, u"abd", -1, 0, Boolean(true)};
  EXPECT_LT(xi.FNom->PrefixeDe(&a), xi.FNom->PrefixeDe(&b));
  EXPECT_GT(xi.FActifs->PrefixeDe(&a), xi.FActifs->PrefixeDe(&b));
  EXPECT_GT(xi.FRang->PrefixeDe(&a), xi.FRang->PrefixeDe(&b));
  EXPECT_LT(xi.FRangNom->PrefixeDe(&a), xi.FRangNom->PrefixeDe(&b));
  // Texts equal for the comparison have equal prefixes.
  TypeFicheP c{3, u"ÉCOLE", 0, 0, Boolean(true)};
  TypeFicheP d{4, u"école", 0, 0, Boolean(true)};
  EXPECT_EQ(xi.FNom->PrefixeDe(&c), xi.FNom->PrefixeDe(&d));
  // An index compared by a function of its own has none.
  TIndexComparaison_* fonction = TIndexComparaison_::CreateAvecFonction(
      &xi, nullptr, DeclarationIndex(false), nullptr,
      [](const void*, const void* A, const void* B, int32_t) {
        return Signe(int64_t{static_cast<const TypeFicheP*>(A)->Code} - static_cast<const TypeFicheP*>(B)->Code);
      },
      nullptr, {});
  EXPECT_FALSE(fonction->AvecPrefixes());
  EXPECT_EQ(xi.CreerArticle(a), 1u);
  EXPECT_EQ(fonction->NbArticles(), 1);
}

// Rows created in name order: the text indexes take them without computing
// their prefixes, which the first search computes; a deletion and a key
// move rolled back in between leave every prefix that of its row.
TEST_F(IndexXiProprietes, CreeesDansLOrdreLesClesDeTexteAttendentLaRecherche) {
  OptionsXi().verifindexes = false;
  TXiFichesP xi;
  const int32_t nb = 3 * TListeTrieeParNumeros::kCapaciteBloc + 7;
  auto nom = [](int32_t AI) {
    Chaine texte = u"Nom 0000";
    for (size_t i = texte.size(); i-- > 4; AI /= 10) texte[i] = static_cast<char16_t>(u'0' + AI % 10);
    return texte;
  };
  for (int32_t i = 0; i < nb; ++i) {
    const TypeFicheP fiche{static_cast<uint32_t>(i + 1), nom(i), i % 7, 0, Boolean(true)};
    ASSERT_EQ(xi.CreerArticle(fiche), static_cast<uint32_t>(i + 1));
  }
  const TIndexComparaison_& parNom = *xi.FNom;
  const TIndexComparaison_& actifs = *xi.FActifs;
  EXPECT_FALSE(parNom.ListeTriee().PrefixesComplets());
  // The descending index places its pending rows, last name first, at the
  // end of its list each time.
  EXPECT_EQ(xi.FActifs->NumeroDeRang(1), static_cast<uint32_t>(nb));
  EXPECT_FALSE(actifs.ListeTriee().PrefixesComplets());
  xi.DebuterTransaction();
  ASSERT_TRUE(xi.TXiCourant::Supprimer(10));
  TypeFicheP deplacee{20, u"A avant tous", 19 % 7, 0, Boolean(true)};
  ASSERT_TRUE(xi.ModifierArticle(20, deplacee));
  EXPECT_EQ(xi.FNom->NumeroDeRang(1), 20u);
  const TypeFicheP apres{static_cast<uint32_t>(nb + 1), u"Zz après tous", 0, 0, Boolean(true)};
  EXPECT_NE(xi.CreerArticle(apres), 0u);
  xi.Rollback();
  for (int32_t i = 0; i < nb; ++i) {
    TypeFicheP cle{};
    cle.Nom = nom(i);
    ASSERT_EQ(xi.FNom->NumeroPremierEgal(&cle, 0), static_cast<uint32_t>(i + 1)) << i;
  }
  EXPECT_EQ(xi.FActifs->NumeroDeRang(1), static_cast<uint32_t>(nb));
  for (TIndexComparaison_* index : {static_cast<TIndexComparaison_*>(xi.FNom), static_cast<TIndexComparaison_*>(xi.FActifs)}) {
    const TListeTrieeParNumeros& liste = index->ListeTriee();
    EXPECT_TRUE(liste.PrefixesComplets());
    ASSERT_STREQ(liste.VerifierStructure(), "");
    ASSERT_EQ(liste.Count(), nb);
    for (int32_t i = 0; i < liste.Count(); ++i)
      ASSERT_EQ(liste.Prefixe(i), index->PrefixeDe(xi.RecordDeNumero(liste.Get(i)))) << i;
    index->VerifierTri();
  }
}

TEST_F(IndexXiProprietes, PetitesTablesCompareesAChaquePas) {
  for (uint32_t graine : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(graine);
    TEssai essai(graine);
    essai.Derouler(0, 1500, 40, 1);
  }
}

TEST_F(IndexXiProprietes, TablesDePlusieursBlocs) {
  // More rows than a block of the sorted lists holds: blocks split, merge
  // and are shifted by the rollbacks.
  OptionsXi().verifindexes = false;
  TEssai essai(7);
  essai.Derouler(2400, 3000, 1500, 300);
  EXPECT_GT(essai.MaxLignes(), static_cast<size_t>(TListeTrieeParNumeros::kCapaciteBloc * 3 / 2));
}

}  // namespace IndexXiProprietesTest
