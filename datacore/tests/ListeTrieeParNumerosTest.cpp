// The block list of the sorted indexes against a plain vector: random
// insertions, deletions and moves across block splits and merges, inside
// nested levels committed or rolled back, clearings included, entries
// appended without their prefix and completed later; the list, its prefixes
// and its inner layout are compared after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "datacore/ListeTrieeParNumeros.h"
#include "platform/GrandesPages.h"
#include "platform/SlotsFils.h"

namespace ListeTrieeParNumerosTest {

using TEntree = std::pair<uint32_t, uint64_t>;

void Comparer(const TListeTrieeParNumeros& AListe, const std::vector<TEntree>& AModele, int32_t AEtape) {
  ASSERT_STREQ(AListe.VerifierStructure(), "") << "step " << AEtape;
  ASSERT_EQ(AListe.Count(), static_cast<int32_t>(AModele.size())) << "step " << AEtape;
  TDynArray<uint32_t> numeros;
  AListe.Items(numeros);
  for (int32_t i = 0; i < AListe.Count(); ++i) {
    ASSERT_EQ(numeros[i], AModele[static_cast<size_t>(i)].first) << "step " << AEtape << " position " << i;
    ASSERT_EQ(AListe.Prefixe(i), AModele[static_cast<size_t>(i)].second) << "step " << AEtape << " position " << i;
  }
  // Random positions (the counts, not the walk cache).
  for (int32_t i = AListe.Count() - 1; i >= 0; i -= 97)
    ASSERT_EQ(AListe.Get(i), AModele[static_cast<size_t>(i)].first) << "step " << AEtape << " position " << i;
}

// The keys of the entries, by number: what a prefix is computed from (the
// records of an index).
using TCles = std::map<uint32_t, uint64_t>;

uint64_t PrefixeDeCle(const void* ACles, uint32_t ANumero) { return static_cast<const TCles*>(ACles)->at(ANumero); }

// One level of the model: the content and the keys when it opened. With
// ASansPrefixes, half the appends come without their prefix, which is
// computed before each deletion, move and check (as the index searches
// before each). With ALireAvant, each change first reads the list at or
// next to its position, as an index's search does before its change: the
// change then starts from the block that the read kept.
void Derouler(uint32_t AGraine, int32_t ANbEtapes, int32_t ATailleVisee, bool ASansPrefixes = false,
              bool AVidages = true, bool ALireAvant = false) {
  std::mt19937 alea(AGraine);
  TListeTrieeParNumeros liste(true);
  std::vector<TEntree> modele;
  TCles cles;
  std::vector<std::pair<std::vector<TEntree>, TCles>> niveaux;
  uint32_t prochain = 1;
  auto tirer = [&alea](int32_t AMax) { return static_cast<int32_t>(alea() % static_cast<uint32_t>(AMax)); };
  auto completer = [&] {
    if (ASansPrefixes) liste.CompleterPrefixes(&PrefixeDeCle, &cles);
    ASSERT_TRUE(liste.PrefixesComplets());
  };
  // A read at the position, or at the one before it (the end of the block
  // before), as the last search before a change may end either side.
  auto lire = [&](int32_t APosition, int32_t ANb) {
    if (!ALireAvant || ANb == 0) return;
    const int32_t lue = APosition >= ANb || (APosition > 0 && alea() % 2 == 0) ? APosition - 1 : APosition;
    ASSERT_EQ(liste.Get(lue), modele[static_cast<size_t>(lue)].first);
  };
  for (int32_t etape = 0; etape < ANbEtapes; ++etape) {
    const int32_t nb = static_cast<int32_t>(modele.size());
    const int32_t choix = tirer(1000);
    if (choix < 8 && niveaux.size() < 4) {
      liste.InitTrans();
      niveaux.emplace_back(modele, cles);
    } else if (choix < 14 && !niveaux.empty()) {
      liste.Commit();
      niveaux.pop_back();
    } else if (choix < 20 && !niveaux.empty()) {
      liste.Rollback();
      modele = niveaux.back().first;
      cles = niveaux.back().second;
      niveaux.pop_back();
    } else if (choix < 22 && AVidages) {
      liste.Clear();
      modele.clear();
    } else if (choix < 600 && (nb < ATailleVisee || choix < 300)) {
      // Insertions: at the end (lists built in order), at the front, anywhere.
      const int32_t position = choix % 3 == 0 ? nb : (choix % 3 == 1 ? 0 : tirer(nb + 1));
      const TEntree entree{prochain++, (static_cast<uint64_t>(alea()) << 32) | alea()};
      cles[entree.first] = entree.second;
      lire(position, nb);
      if (ASansPrefixes && position == nb && choix % 2 == 0)
        liste.AppendSansPrefixe(entree.first);
      else
        liste.Insert(position, entree.first, entree.second);
      modele.insert(modele.begin() + position, entree);
    } else if (nb > 0 && choix < 850) {
      completer();
      const int32_t position = tirer(nb);
      lire(position, nb);
      ASSERT_EQ(liste.Delete(position), modele[static_cast<size_t>(position)].first);
      modele.erase(modele.begin() + position);
    } else if (nb > 0) {
      completer();
      const int32_t origine = tirer(nb);
      const int32_t destination = tirer(nb);
      const uint64_t prefixe = alea();
      lire(origine, nb);
      liste.Move(origine, destination, prefixe);
      TEntree entree = modele[static_cast<size_t>(origine)];
      entree.second = prefixe;
      cles[entree.first] = prefixe;
      modele.erase(modele.begin() + origine);
      modele.insert(modele.begin() + destination, entree);
    }
    ASSERT_EQ(liste.NiveauTransaction(), static_cast<int32_t>(niveaux.size()));
    if (etape % 10 == 0 || choix < 22) {
      ASSERT_STREQ(liste.VerifierStructure(), "") << "step " << etape;
      completer();
      Comparer(liste, modele, etape);
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
  while (!niveaux.empty()) {
    liste.Rollback();
    modele = niveaux.back().first;
    cles = niveaux.back().second;
    niveaux.pop_back();
  }
  completer();
  Comparer(liste, modele, ANbEtapes);
}

TEST(ListeTrieeParNumerosTest, SuitLeModeleDansLesNiveauxImbriques) {
  // Small lists (one or two blocks), then lists of several blocks that split
  // and merge.
  for (uint32_t graine : {1u, 2u, 3u}) {
    SCOPED_TRACE(graine);
    Derouler(graine, 3000, 40);
  }
  for (uint32_t graine : {11u, 12u}) {
    SCOPED_TRACE(graine);
    Derouler(graine, 12000, 3000);
  }
}

TEST(ListeTrieeParNumerosTest, SuitLeModeleSurPlusieursPages) {
  // Grown past several pages without clearing: pages split, and the
  // deletions and rollbacks merge them.
  constexpr int32_t parPage = TListeTrieeParNumeros::kCapacitePage * TListeTrieeParNumeros::kCapaciteBloc;
  for (uint32_t graine : {31u, 32u}) {
    SCOPED_TRACE(graine);
    Derouler(graine, 40000, 3 * parPage, graine == 32u, false);
  }
}

TEST(ListeTrieeParNumerosTest, SuitLeModeleQuandChaqueChangementSuitUneLecture) {
  constexpr int32_t parPage = TListeTrieeParNumeros::kCapacitePage * TListeTrieeParNumeros::kCapaciteBloc;
  for (uint32_t graine : {41u, 42u}) {
    SCOPED_TRACE(graine);
    Derouler(graine, 12000, 3000, graine == 42u, true, true);
  }
  Derouler(43u, 30000, 2 * parPage, false, false, true);
}

TEST(ListeTrieeParNumerosTest, LesPrefixesDifferesSontCalculesAvantLaRecherche) {
  for (uint32_t graine : {4u, 5u}) {
    SCOPED_TRACE(graine);
    Derouler(graine, 3000, 40, true);
  }
  for (uint32_t graine : {13u, 14u}) {
    SCOPED_TRACE(graine);
    Derouler(graine, 12000, 3000, true);
  }
}

TEST(ListeTrieeParNumerosTest, UneEntreeSansPrefixeNeSeJournalisePas) {
  TCles cles;
  TListeTrieeParNumeros liste(true);
  const int32_t nb = 2 * TListeTrieeParNumeros::kCapaciteBloc + 5;
  for (uint32_t i = 1; i <= static_cast<uint32_t>(nb); ++i) {
    cles[i] = 10 * i;
    liste.AppendSansPrefixe(i);
  }
  EXPECT_FALSE(liste.PrefixesComplets());
  EXPECT_FALSE(liste.PrefixeConnu(0));
  EXPECT_STREQ(liste.VerifierStructure(), "");
  // In a transaction, a deletion or a move would journal an unknown prefix:
  // refused before any change.
  liste.InitTrans();
  EXPECT_THROW(liste.Delete(3), EInvalidOperation);
  EXPECT_THROW(liste.Move(3, 0, 1), EInvalidOperation);
  EXPECT_EQ(liste.Count(), nb);
  // Undoing appends never needs the prefixes.
  liste.AppendSansPrefixe(9999);
  liste.Rollback();
  EXPECT_EQ(liste.Count(), nb);
  liste.CompleterPrefixes(&PrefixeDeCle, &cles);
  EXPECT_TRUE(liste.PrefixesComplets());
  EXPECT_TRUE(liste.PrefixeConnu(nb - 1));
  for (int32_t i = 0; i < nb; ++i) ASSERT_EQ(liste.Prefixe(i), 10u * static_cast<uint64_t>(i + 1));
  // The answer is the first entry of the second block.
  auto avant = [](uint32_t, uint64_t APrefixe) {
    return APrefixe < 10u * static_cast<uint64_t>(TListeTrieeParNumeros::kCapaciteBloc) + 5;
  };
  EXPECT_EQ(liste.BorneInferieure(0, avant), TListeTrieeParNumeros::kCapaciteBloc);
  // The only incomplete block deleted: nothing left to compute.
  TListeTrieeParNumeros courte(true);
  for (uint32_t i = 1; i <= static_cast<uint32_t>(TListeTrieeParNumeros::kCapaciteBloc); ++i) courte.Append(i, i);
  courte.AppendSansPrefixe(1000);
  EXPECT_FALSE(courte.PrefixesComplets());
  EXPECT_EQ(courte.Delete(courte.Count() - 1), 1000u);
  EXPECT_STREQ(courte.VerifierStructure(), "");
  EXPECT_TRUE(courte.PrefixesComplets());
  TListeTrieeParNumeros seule(true);
  seule.AppendSansPrefixe(1);
  seule.Delete(0);
  EXPECT_STREQ(seule.VerifierStructure(), "");
  EXPECT_TRUE(seule.PrefixesComplets());
  // Without prefixes, an entry appended "without" is like any other.
  TListeTrieeParNumeros sansPrefixes;
  sansPrefixes.AppendSansPrefixe(1);
  EXPECT_TRUE(sansPrefixes.PrefixesComplets());
  EXPECT_STREQ(sansPrefixes.VerifierStructure(), "");
}

TEST(ListeTrieeParNumerosTest, ConstruiteDansLOrdreElleRemplitSesBlocs) {
  TListeTrieeParNumeros liste;
  const int32_t nb = 5 * TListeTrieeParNumeros::kCapaciteBloc + 3;
  for (int32_t i = 0; i < nb; ++i) liste.Append(static_cast<uint32_t>(i + 1), 0);
  EXPECT_STREQ(liste.VerifierStructure(), "");
  // Full blocks: a sixth one for the last three entries.
  for (int32_t i = 0; i < nb; ++i) ASSERT_EQ(liste.Get(i), static_cast<uint32_t>(i + 1));
  EXPECT_EQ(liste.Prefixe(7), 0u);
  EXPECT_FALSE(liste.AvecPrefixes());
}

TEST(ListeTrieeParNumerosTest, BorneInferieureSurPlusieursBlocs) {
  TListeTrieeParNumeros liste(true);
  constexpr int32_t c = TListeTrieeParNumeros::kCapaciteBloc;
  const int32_t nb = 3 * c;
  // Prefixes 0, 2, 4, ... in order.
  for (int32_t i = 0; i < nb; ++i) liste.Append(static_cast<uint32_t>(i + 1), static_cast<uint64_t>(2 * i));
  auto avant = [](uint64_t ACible) { return [ACible](uint32_t, uint64_t APrefixe) { return APrefixe < ACible; }; };
  // Around the first block boundary, the last entry, past the end, and from
  // a start inside the second block.
  constexpr int32_t d = c + c / 3;
  const struct {
    uint64_t Cible;
    int32_t Debut;
    int32_t Attendu;
  } cas[] = {
      {0, 0, 0},           {1, 0, 1},         {2, 0, 1},     {2 * c - 1, 0, c},      {2 * c, 0, c}, {2 * c + 1, 0, c + 1},
      {6 * c - 2, 0, nb - 1}, {10 * c, 0, nb}, {0, d, d}, {2 * (d + 50), d, d + 50}, {10, nb, nb},
  };
  for (const auto& c : cas)
    EXPECT_EQ(liste.BorneInferieure(c.Debut, avant(c.Cible)), c.Attendu) << c.Cible << " from " << c.Debut;
}

// On a thread other than the main one, a search whose predicate reads
// other lists (as a comparison or class function may search another index)
// keeps its own kept block and leaves theirs right, although every list
// shares that thread's small table of kept blocks: nine lists made in a row,
// the first and the last at the same place in it.
TEST(ListeTrieeParNumerosTest, UneRechercheQuiLitDAutresListesSurUnAutreFil) {
  constexpr int32_t c = TListeTrieeParNumeros::kCapaciteBloc;
  constexpr int32_t nb = 4 * c;
  constexpr int32_t nbListes = 9;
  auto numero = [](int32_t AListe, int32_t APosition) { return static_cast<uint32_t>(10000 * (AListe + 1) + APosition); };
  std::vector<std::unique_ptr<TListeTrieeParNumeros>> listes;
  for (int32_t l = 0; l < nbListes; ++l) {
    listes.push_back(std::make_unique<TListeTrieeParNumeros>(true));
    for (int32_t i = 0; i < nb; ++i) listes.back()->Append(numero(l, i), static_cast<uint64_t>(2 * i));
  }
  std::string erreurs;
  auto verifier = [&](bool AJuste, const std::string& AQuoi) {
    if (!AJuste && erreurs.size() < 2000) erreurs += AQuoi + "\n";
  };
  const TSlotFil slot;
  std::thread fil([&] {
    slot.Occuper();
    // Answers in the first block and the last, the others read in another.
    for (const int32_t cible : {5, 3 * c + 7}) {
      for (int32_t a = 0; a < nbListes; ++a) {
        const int32_t autre = cible < c ? 2 * c + 1 : 1;
        const int32_t trouve = listes[static_cast<size_t>(a)]->BorneInferieure(0, [&](uint32_t, uint64_t APrefixe) {
          for (int32_t b = 0; b < nbListes; ++b)
            if (b != a)
              verifier(listes[static_cast<size_t>(b)]->Get(autre) == numero(b, autre),
                       "during the search of list " + std::to_string(a) + ", list " + std::to_string(b));
          return APrefixe < static_cast<uint64_t>(2 * cible);
        });
        verifier(trouve == cible, "answer of list " + std::to_string(a));
        // Every list read whole afterwards, from its first entry.
        for (int32_t b = 0; b < nbListes; ++b)
          for (int32_t i = 0; i < nb; ++i)
            verifier(listes[static_cast<size_t>(b)]->Get(i) == numero(b, i),
                     "after the search of list " + std::to_string(a) + ", list " + std::to_string(b) +
                         " position " + std::to_string(i));
      }
    }
  });
  fil.join();
  EXPECT_EQ(erreurs, "");
}

// Lists of several pages: every search, from any start, against the plain
// lower bound; positions read at random after splits and merges of blocks
// and pages.
TEST(ListeTrieeParNumerosTest, BorneInferieureSurPlusieursPages) {
  constexpr int32_t parPage = TListeTrieeParNumeros::kCapacitePage * TListeTrieeParNumeros::kCapaciteBloc;
  TListeTrieeParNumeros liste(true);
  std::vector<uint64_t> prefixes;
  std::mt19937 alea(21);
  // Inserted at random places (blocks and pages split), then a third deleted
  // (they merge).
  for (int32_t i = 0; i < 3 * parPage; ++i) {
    const uint64_t prefixe = alea() % (8u * parPage);
    const auto position = static_cast<int32_t>(std::lower_bound(prefixes.begin(), prefixes.end(), prefixe) - prefixes.begin());
    liste.Insert(position, static_cast<uint32_t>(i + 1), prefixe);
    prefixes.insert(prefixes.begin() + position, prefixe);
  }
  ASSERT_STREQ(liste.VerifierStructure(), "");
  for (int32_t i = 0; i < parPage; ++i) {
    const auto position = static_cast<int32_t>(alea() % prefixes.size());
    liste.Delete(position);
    prefixes.erase(prefixes.begin() + position);
  }
  ASSERT_STREQ(liste.VerifierStructure(), "");
  const auto nb = static_cast<int32_t>(prefixes.size());
  for (int32_t essai = 0; essai < 3000; ++essai) {
    const uint64_t cible = alea() % (8u * parPage + 2);
    const int32_t debut = essai % 3 == 0 ? 0 : static_cast<int32_t>(alea() % static_cast<uint32_t>(nb + 1));
    const auto attendu = static_cast<int32_t>(
        std::lower_bound(prefixes.begin() + debut, prefixes.end(), cible) - prefixes.begin());
    ASSERT_EQ(liste.BorneInferieure(debut, [cible](uint32_t, uint64_t APrefixe) { return APrefixe < cible; }), attendu)
        << cible << " from " << debut;
    // The entry found is read through the block the search kept.
    if (attendu < nb) ASSERT_EQ(liste.Prefixe(attendu), prefixes[static_cast<size_t>(attendu)]);
    const auto position = static_cast<int32_t>(alea() % static_cast<uint32_t>(nb));
    ASSERT_EQ(liste.Prefixe(position), prefixes[static_cast<size_t>(position)]) << position;
  }
}

TEST(ListeTrieeParNumerosTest, UnVidageAnnuleRendLeContenu) {
  TListeTrieeParNumeros liste(true);
  for (uint32_t i = 1; i <= 1000; ++i) liste.Append(i, i * 3);
  liste.InitTrans();
  liste.Delete(10);
  liste.Clear();
  liste.Append(77, 1);
  liste.InitTrans();
  liste.Clear();
  liste.Commit();
  liste.Rollback();
  EXPECT_EQ(liste.Count(), 1000);
  EXPECT_FALSE(liste.EnTransaction());
  EXPECT_EQ(liste.Get(10), 11u);
  EXPECT_EQ(liste.Prefixe(999), 3000u);
  EXPECT_STREQ(liste.VerifierStructure(), "");
  EXPECT_THROW(liste.Rollback(), EInvalidOperation);
  EXPECT_THROW(liste.Insert(1001, 5, 0), ERangeError);
  EXPECT_THROW(liste.Delete(-1), ERangeError);
}

// A short list keeps its blocks on the heap, one at a time: no huge page's
// never-used end beside it.
TEST(ListeTrieeParNumerosTest, UneListeCourteGardeSesBlocsSurLeTas) {
  const size_t avant = OctetsGrandesPagesTenus();
  TListeTrieeParNumeros liste(true);
  for (uint32_t i = 1; i <= 300000; ++i) liste.Append(i, i);
  EXPECT_EQ(OctetsGrandesPagesTenus(), avant);
  EXPECT_STREQ(liste.VerifierStructure(), "");
}

// A long list takes its blocks in huge pages, keeps its order through
// deletions, insertions and a cleared level undone and committed (blocks
// given back to the list and taken again, a backup's blocks given back at
// the commit), and gives every huge page back when it goes.
TEST(ListeTrieeParNumerosTest, UneLongueListeTientSesBlocsEnGrandesPages) {
  const size_t avant = OctetsGrandesPagesTenus();
  constexpr int32_t nb = 2000000;
  {
    TListeTrieeParNumeros liste(true);
    std::vector<uint32_t> numeros;
    std::vector<uint64_t> prefixes;
    for (int32_t i = 0; i < nb; ++i) {
      numeros.push_back(static_cast<uint32_t>(i + 1));
      prefixes.push_back(4 * static_cast<uint64_t>(i));
    }
    liste.AjouterEnOrdre(numeros.data(), numeros.size(), prefixes.data(), nullptr, nullptr);
    // Filled in one go, the list takes its blocks in one allocation of their
    // count, in huge pages.
    constexpr size_t octetsBlocs = nb / TListeTrieeParNumeros::kCapaciteBloc *
                                   (sizeof(TListeTrieeParNumeros::TBloc) +
                                    sizeof(uint64_t) * TListeTrieeParNumeros::kCapaciteBloc);
    EXPECT_GE(OctetsGrandesPagesTenus() - avant, octetsBlocs);
    EXPECT_LT(OctetsGrandesPagesTenus() - avant, octetsBlocs + 8192);
    std::mt19937 alea(5);
    for (int32_t i = 0; i < 300; ++i) {
      const auto position = static_cast<int32_t>(alea() % prefixes.size());
      liste.Delete(position);
      numeros.erase(numeros.begin() + position);
      prefixes.erase(prefixes.begin() + position);
    }
    for (int32_t i = 0; i < 300; ++i) {
      const uint64_t prefixe = 4 * (alea() % nb) + 1 + alea() % 3;
      const auto position =
          static_cast<int32_t>(std::lower_bound(prefixes.begin(), prefixes.end(), prefixe) - prefixes.begin());
      liste.Insert(position, static_cast<uint32_t>(nb + i + 1), prefixe);
      numeros.insert(numeros.begin() + position, static_cast<uint32_t>(nb + i + 1));
      prefixes.insert(prefixes.begin() + position, prefixe);
    }
    std::vector<TEntree> modele;
    for (size_t i = 0; i < numeros.size(); ++i) modele.emplace_back(numeros[i], prefixes[i]);
    Comparer(liste, modele, 1);
    liste.InitTrans();
    liste.Clear();
    for (uint32_t i = 1; i <= 5000; ++i) liste.Append(i, i);
    liste.Rollback();
    Comparer(liste, modele, 2);
    liste.InitTrans();
    liste.Clear();
    liste.Commit();
    EXPECT_EQ(liste.Count(), 0);
    liste.AjouterEnOrdre(numeros.data(), numeros.size(), prefixes.data(), nullptr, nullptr);
    Comparer(liste, modele, 3);
  }
  EXPECT_EQ(OctetsGrandesPagesTenus(), avant);
}

}  // namespace ListeTrieeParNumerosTest
