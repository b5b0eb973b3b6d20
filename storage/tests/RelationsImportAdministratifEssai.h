#pragma once
// Rows for the tests of the link mappings: one row of an in-memory table of
// the test base, with its ident and whatever the test sets on it; the
// table's own creation (no service), as a base file read would.
#include <cstdint>

template <class TLigne, class TTable, class TReglage>
uint32_t CreerLigneRelationEssai(TTable* ATable, uint32_t AIdent, TReglage AReglage) {
  TLigne ligne;
  ATable->InitialiserArticle(ligne);
  ligne.Ident = AIdent;
  AReglage(ligne);
  return ATable->CreerArticle(ligne);
}

template <class TLigne, class TTable>
uint32_t CreerLigneRelationEssai(TTable* ATable, uint32_t AIdent) {
  return CreerLigneRelationEssai<TLigne>(ATable, AIdent, [](TLigne&) {});
}
