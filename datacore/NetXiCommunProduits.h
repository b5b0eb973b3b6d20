#pragma once
// TNetXiCommunProduits: the stored table of every table the products share.
// The products wrote their tables differently as they grew (canaries before
// each record, records serialised from their type description, all-0xFF
// records standing for empty slots), so the storage options are chosen from
// the base's product kind and data version.
//
// TNetXiCommunProduitsType is the generic stored table over an in-memory
// record TArticle and a stored record TStocke (described by ATypeStocke):
// a concrete table gives the two conversions (see NetXiStockeType.h).
// Main thread only.
#include "datacore/NetBaseMonoFichier.h"
#include "datacore/NetXiStockeType.h"
#include "platform/TypeInfo.h"

class TNetXiCommunProduits : public TNetXiMonoFichier {
  MK_CLASSE(TNetXiCommunProduits);

 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // The element option keeps its default (false); canary, typed and
  // empty-record options follow the product kind and the data version:
  //   product        canary        typed         empty record
  //   PMK_TARVIK     true          true          false
  //   PMK_QEL        V >= 16.0.0   V >= 15.0.0   V < 16
  //   PMK_VIRAMEL    V >= 11.0.0   V >= 11.0.0   V < 12
  //   PMK_GK         V >= 8.0.2    V >= 8.0.0    V < 8
  //   others         the defaults
  // The three-number tests take the first three numbers of V. Without a
  // base, the defaults.
  void GetOptionsStockage(TypeOptionsStockage& AOptions) override;
};

namespace NetXiCommunProduits {
// The options of a table of a base of product AProduit and data version AVersion.
TypeOptionsStockage OptionsStockage(TypeProduitMorvaneKelsa AProduit, const TypeVersion& AVersion);
}  // namespace NetXiCommunProduits

template <class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiCommunProduitsType : public TNetXiStockeType<TNetXiCommunProduits, TArticle, TStocke, ATypeStocke> {
 public:
  using TNetXiStockeType<TNetXiCommunProduits, TArticle, TStocke, ATypeStocke>::TNetXiStockeType;
};
