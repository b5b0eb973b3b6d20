#pragma once
// How the fixtures of the generated base find and make their rows: through
// the tables, with their defaults and checks.
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace GenerateurBaseScolaire {

// The first row of the table for which ATest holds; 0 when none.
template <class TTable, class T, class F>
uint32_t ChercherLigneEssai(TTable& ATable, F ATest) {
  for (const uint32_t numero : ATable) {
    T ligne;
    if (ATable.TryLireArticle(numero, ligne) && ATest(ligne)) return numero;
  }
  return 0;
}

// The same; raises Exception naming AQuoi when none.
template <class TTable, class T, class F>
uint32_t ExigerLigneEssai(TTable& ATable, F ATest, ChaineVue AQuoi) {
  const uint32_t numero = ChercherLigneEssai<TTable, T>(ATable, ATest);
  if (numero == 0) throw Exception(u"La base n'a pas " + Chaine(AQuoi) + u" des comptes d'essai");
  return numero;
}

// A row made with the table's defaults, AModifier filling it.
template <class TTable, class T, class F>
uint32_t CreerLigneEssai(TTable& ATable, F AModifier) {
  T ligne;
  ATable.InitialiserArticle(ligne);
  AModifier(ligne);
  return ATable.Creer(ligne);
}

// The row read, changed by AModifier and written back through the table.
template <class TTable, class T, class F>
void ModifierLigneEssai(TTable& ATable, uint32_t ANumero, F AModifier) {
  T ligne;
  ATable.LireArticle(ANumero, ligne);
  AModifier(ligne);
  ATable.Modifier(ANumero, ligne);
}

// A service made as CreerLigneEssai makes a row, then given its parent
// service: AIdentPere, or itself when 0 (a subject service is its own
// parent, as the program makes it; its ident is known once created).
template <class TTable, class T, class F>
uint32_t CreerServiceEssai(TTable& ATable, F AModifier, uint32_t AIdentPere = 0) {
  const uint32_t numero = CreerLigneEssai<TTable, T>(ATable, AModifier);
  ModifierLigneEssai<TTable, T>(ATable, numero,
                                [&](T& ALigne) { ALigne.IdentServicePere = AIdentPere != 0 ? AIdentPere : ALigne.Ident; });
  return numero;
}

}  // namespace GenerateurBaseScolaire
