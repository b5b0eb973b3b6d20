// A sorted list filled in one go (AjouterEnOrdre) against the same entries
// appended one at a time: the same numbers, prefixes and inner layout, for
// sizes around a block and a page, after entries already there, with the
// prefixes given, computed from the number, or left to compute; and in a
// transaction, where the fill is undone as appends are.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "datacore/ListeTrieeParNumeros.h"

namespace ListeTrieeParNumerosEnOrdreTest {

namespace {

constexpr int32_t kBloc = TListeTrieeParNumeros::kCapaciteBloc;
constexpr int32_t kPage = TListeTrieeParNumeros::kCapaciteBloc * TListeTrieeParNumeros::kCapacitePage;

// The prefix of number n: any order-free value will do, the list only
// holds it.
uint64_t PrefixeDe(const void*, uint32_t ANumero) { return uint64_t{ANumero} * 2654435761u % 1000003u; }

enum class TModePrefixes { Donnes, Calcules, Differes };

struct TCas {
  const char* Nom;
  int32_t Avant;  // entries appended one at a time first
  int32_t Nombre; // entries filled in one go
  bool AvecPrefixes;
  bool Courts;
  TModePrefixes Mode;
};

const TCas kCas[] = {
    {"vide", 0, 0, true, false, TModePrefixes::Donnes},
    {"une entree", 0, 1, true, false, TModePrefixes::Donnes},
    {"un bloc moins un", 0, kBloc - 1, true, false, TModePrefixes::Donnes},
    {"un bloc", 0, kBloc, true, true, TModePrefixes::Donnes},
    {"un bloc plus un", 0, kBloc + 1, true, false, TModePrefixes::Calcules},
    {"une page", 0, kPage, true, true, TModePrefixes::Calcules},
    {"une page plus un", 0, kPage + 1, true, false, TModePrefixes::Donnes},
    {"plusieurs pages", 0, 5 * kPage + 77, true, false, TModePrefixes::Calcules},
    {"sans prefixes", 0, 3 * kPage + 5, false, false, TModePrefixes::Donnes},
    {"prefixes differes", 0, 2 * kPage + 9, true, false, TModePrefixes::Differes},
    {"apres un bloc entame", 50, 3 * kBloc, true, false, TModePrefixes::Donnes},
    {"apres un bloc plein", kBloc, kBloc + 3, true, true, TModePrefixes::Calcules},
    {"apres une page pleine", kPage, kPage + 3, true, false, TModePrefixes::Donnes},
    {"apres des entrees sans prefixe", 70, kPage, true, false, TModePrefixes::Differes},
};

// Both lists hold the same entries, prefixes (once computed) and layout.
void Comparer(TListeTrieeParNumeros& AEnOrdre, TListeTrieeParNumeros& AUneAUne, const char* ANom) {
  ASSERT_STREQ(AEnOrdre.VerifierStructure(), "") << ANom;
  ASSERT_EQ(AEnOrdre.Count(), AUneAUne.Count()) << ANom;
  EXPECT_EQ(AEnOrdre.PrefixesComplets(), AUneAUne.PrefixesComplets()) << ANom;
  AEnOrdre.CompleterPrefixes(&PrefixeDe, nullptr);
  AUneAUne.CompleterPrefixes(&PrefixeDe, nullptr);
  ASSERT_STREQ(AEnOrdre.VerifierStructure(), "") << ANom;
  for (int32_t i = 0; i < AEnOrdre.Count(); ++i) {
    ASSERT_EQ(AEnOrdre.Get(i), AUneAUne.Get(i)) << ANom << " position " << i;
    ASSERT_EQ(AEnOrdre.Prefixe(i), AUneAUne.Prefixe(i)) << ANom << " position " << i;
  }
  // Positions out of walk order (the counts, not the walk's cache).
  for (int32_t i = AEnOrdre.Count() - 1; i >= 0; i -= 131) ASSERT_EQ(AEnOrdre.Get(i), AUneAUne.Get(i)) << ANom;
  // An insertion in the middle afterwards finds the same layout to split.
  if (AEnOrdre.Count() > 0) {
    AEnOrdre.Insert(AEnOrdre.Count() / 2, 999999, 7);
    AUneAUne.Insert(AUneAUne.Count() / 2, 999999, 7);
    ASSERT_STREQ(AEnOrdre.VerifierStructure(), "") << ANom;
    for (int32_t i = 0; i < AEnOrdre.Count(); ++i) ASSERT_EQ(AEnOrdre.Get(i), AUneAUne.Get(i)) << ANom;
  }
}

void Ajouter(TListeTrieeParNumeros& AListe, uint32_t ANumero, TModePrefixes AMode) {
  if (AMode == TModePrefixes::Differes)
    AListe.AppendSansPrefixe(ANumero);
  else
    AListe.Append(ANumero, PrefixeDe(nullptr, ANumero));
}

}  // namespace

TEST(ListeTrieeParNumerosEnOrdre, MemeListeQueDesAjoutsUnAUn) {
  for (const TCas& cas : kCas) {
    TListeTrieeParNumeros enOrdre(cas.AvecPrefixes, cas.Courts);
    TListeTrieeParNumeros uneAUne(cas.AvecPrefixes, cas.Courts);
    uint32_t numero = 1;
    for (int32_t i = 0; i < cas.Avant; ++i, ++numero) {
      Ajouter(enOrdre, numero, cas.Mode);
      Ajouter(uneAUne, numero, cas.Mode);
    }
    std::vector<uint32_t> numeros;
    std::vector<uint64_t> prefixes;
    for (int32_t i = 0; i < cas.Nombre; ++i, ++numero) {
      numeros.push_back(numero);
      prefixes.push_back(PrefixeDe(nullptr, numero));
      Ajouter(uneAUne, numero, cas.Mode);
    }
    switch (cas.Mode) {
      case TModePrefixes::Donnes:
        enOrdre.AjouterEnOrdre(numeros.data(), numeros.size(), prefixes.data(), nullptr, nullptr);
        break;
      case TModePrefixes::Calcules:
        enOrdre.AjouterEnOrdre(numeros.data(), numeros.size(), nullptr, &PrefixeDe, nullptr);
        break;
      case TModePrefixes::Differes:
        enOrdre.AjouterEnOrdre(numeros.data(), numeros.size(), nullptr, nullptr, nullptr);
        break;
    }
    Comparer(enOrdre, uneAUne, cas.Nom);
  }
}

// In a transaction the entries are journalled one by one: a rollback takes
// them all out again, the entries of before kept.
TEST(ListeTrieeParNumerosEnOrdre, AnnuleeCommeDesAjoutsDansUneTransaction) {
  TListeTrieeParNumeros liste(true);
  for (uint32_t n = 1; n <= 10; ++n) liste.Append(n, n);
  std::vector<uint32_t> numeros;
  for (uint32_t n = 11; n <= 11 + 2 * kBloc; ++n) numeros.push_back(n);
  liste.InitTrans();
  liste.AjouterEnOrdre(numeros.data(), numeros.size(), nullptr, &PrefixeDe, nullptr);
  EXPECT_EQ(liste.Count(), 10 + static_cast<int32_t>(numeros.size()));
  liste.Rollback();
  ASSERT_STREQ(liste.VerifierStructure(), "");
  ASSERT_EQ(liste.Count(), 10);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(liste.Get(i), static_cast<uint32_t>(i + 1));
}

}  // namespace ListeTrieeParNumerosEnOrdreTest
