#pragma once
// TIndexComparaisonChamps: a sorted index over a table, ordered by a list of
// fields with each field's own comparer (a text field compares as its type
// compares texts), that the table comparators build for the time of one
// lookup or one comparison. At construction it already holds every live
// article of the table; while it lives it follows the table's changes as
// any index does. Its content comparison lists the fields that differ
// between two records.
//
// It registers itself on its table and takes itself off at destruction: it
// must be freed before the table is. Main thread only.
#include <cstdint>
#include <memory>

#include "datacore/IndexXi.h"

class TIndexComparaisonChamps : public TIndexComparaison_ {
  MK_CLASSE(TIndexComparaisonChamps);

 public:
  // Over AChamps, in their order, all ascending; every field must have a
  // comparer (EExceptionErreurCreationIndex otherwise).
  static std::unique_ptr<TIndexComparaisonChamps> Creer(TXi* AXi, const TTableauInfosChamps& AChamps);
  ~TIndexComparaisonChamps() override;

  // The fields whose values differ between the two records, in key order.
  TTableauInfosChamps CompareContenus(const void* AContenu1, const void* AContenu2) const;
  // The index's class name, a blank and its comparer's text.
  Chaine ToString() const override;

 private:
  // AComparateur is owned from here on.
  TIndexComparaisonChamps(TXi* AXi, TComparateurChamps* AComparateur);
  static int32_t Comparer(const void* AData, const void* ARecord1, const void* ARecord2, int32_t ANbChamps);
};
