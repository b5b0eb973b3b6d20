#pragma once
// What the test fixtures of the school tables do alike: wire their tables
// (the association of kinds, then the references) and make plain rows in
// memory, without the tables' defaults and checks, each with an ident of its
// own. The fixtures of both table layers use them.
#include <cstdint>
#include <initializer_list>

#include "datacore/Referencement.h"
#include "datacore/XiClientServeurType.h"

// Gives each table the fixture's association of kinds, then lets it declare
// its references (which may read the association), in the order given.
inline void BrancherTables(TAssocParGenreValeurEtTable& AAssoc, std::initializer_list<TXiClientServeur_*> ATables) {
  for (TXiClientServeur_* table : ATables) {
    table->SetAssocParGenreValeurEtTable(&AAssoc);
    table->DeclarerReferences();
  }
}

// A plain row; ARecord receives the new ident.
template <class T>
uint32_t CreerLigne(TXiClientServeur<T>& ATable, T& ARecord) {
  ARecord.Ident = ATable.NouvelIdent();
  return ATable.CreerArticle(ARecord);
}

// A plain row whose field AChamp holds AValeur, every other field zero.
template <class T, class TChamp, class TValeur>
uint32_t CreerLigneAvec(TXiClientServeur<T>& ATable, TChamp T::*AChamp, const TValeur& AValeur) {
  T record{};
  record.*AChamp = AValeur;
  return CreerLigne(ATable, record);
}

// A row with the table's defaults whose field AChamp holds AValeur, created
// through the table, with its checks.
template <class TTable, class T, class TChamp, class TValeur>
uint32_t CreerArticleAvec(TTable& ATable, TChamp T::*AChamp, const TValeur& AValeur) {
  T record;
  ATable.InitialiserArticle(record);
  record.*AChamp = AValeur;
  return ATable.Creer(record);
}
