#pragma once
// Rows of a test base made, read and changed straight through their tables,
// beside the services under test (a test's fixture and its checks).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "datacore/XiClientServeurType.h"

namespace LignesEssai {

// The row of the table's defaults, completed by ARemplir, created; its
// number (0 when the table refused it).
template <class T>
uint32_t CreerLigne(TXiClientServeur<T>& ATable, const std::function<void(T&)>& ARemplir) {
  T record;
  ATable.InitialiserArticle(record);
  ARemplir(record);
  return ATable.Creer(record);
}

// A plain row, without the table's defaults and checks (rows the services
// under test only read, find or hand to doubles); its number.
template <class T>
uint32_t LigneBrute(TXiClientServeur<T>& ATable, T ARecord) {
  ARecord.Ident = ATable.NouvelIdent();
  return ATable.CreerArticle(ARecord);
}

// The same row of zeroes completed by ARemplir (T&).
template <class T, class TRemplir>
uint32_t LigneRemplie(TXiClientServeur<T>& ATable, TRemplir&& ARemplir) {
  T record{};
  std::forward<TRemplir>(ARemplir)(record);
  return LigneBrute(ATable, record);
}

template <class T>
T Lire(TXiClientServeur<T>& ATable, uint32_t ANumero) {
  T record;
  ATable.LireArticle(ANumero, record);
  return record;
}

// The row read, changed by AChangement (T&), written back; the table must
// accept it.
template <class T, class TChangement>
void Changer(TXiClientServeur<T>& ATable, uint32_t ANumero, TChangement&& AChangement) {
  T record = Lire(ATable, ANumero);
  std::forward<TChangement>(AChangement)(record);
  ASSERT_TRUE(ATable.Modifier(ANumero, record));
}

}  // namespace LignesEssai
