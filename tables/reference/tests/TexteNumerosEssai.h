#pragma once
// The numbers of a list, a set or an index written "[1, 2]": the form in
// which the reference tables' tests compare them, so that a failure shows
// every number at once.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "datacore/IndexXi.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"

// In list order.
std::string TexteNumerosEssai(const TypeListeCardinal& AListe);
// The expected numbers of a test, as written.
std::string TexteNumerosEssai(std::initializer_list<uint32_t> ANumeros);
// In ascending order.
std::string TexteNumerosEssai(const TypeEnsembleCardinal& AEnsemble);
// In the index's order.
std::string TexteNumerosIndexEssai(TIndexXi* AIndex);
