#pragma once
// A whole school base for tests: the product's base object, with every
// parameter block, table and query object of the school base wired as the
// server wires them, a grid whose week starts on Monday and opens Monday to
// Friday, and a school year from Monday 2025-09-01 to Friday 2026-07-03
// (weeks 1 to 44). Building it takes a few milliseconds, so each test can
// have a fresh one.
//
// Rows are made with the helpers of tables/reference/tests/LignesEssai.h
// (plain rows) or through a table's own `InitialiserArticle` and `Creer`.
#include <cstdint>
#include <memory>

#include "base/BaseXiVlm.h"

using TBaseXiTrvEssai = TBaseXiVlm;

// A fresh test base numbered ANumeroBase, its grid and school year set as
// above.
std::unique_ptr<TBaseXiTrvEssai> NouvelleBaseXiTrvEssai(int32_t ANumeroBase = 0);
