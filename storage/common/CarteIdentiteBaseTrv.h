#pragma once
// TCarteIdentiteBaseTrv: the identity card of a loaded school base (row
// counts of the main tables, construction date from the base information,
// writing date, name of the base of origin), and the XML text of it that
// the property group stores. Main thread only.
#include "storage/common/CarteIdentiteTrv.h"

class TBaseXiTrv;
class TEncoding;

class TCarteIdentiteBaseTrv : public TCarteIdentiteTrv {
  MK_CLASSE(TCarteIdentiteBaseTrv);

 public:
  // Filled from ABase: counts, construction date; the writing date is now,
  // or 0 with ADatesAZero; ANomBaseOriginal as given.
  TCarteIdentiteBaseTrv(TBaseXiTrv* ABase, bool ADatesAZero, const Chaine& ANomBaseOriginal);

  // The card of ABase serialised in its element form by a new XML formatter
  // into a memory stream, decoded with the stream's preamble or, without
  // one, with AEncodageParDefaut (UTF-8 when nil).
  static Chaine TexteCarteIdentite(TBaseXiTrv* ABase, TEncoding* AEncodageParDefaut, bool ADatesAZero,
                                   const Chaine& ANomBaseOriginal);
};
