#pragma once
// TNetXiCommunProduits: the stored table of every table the products share.
// The products wrote their tables differently as they grew (canaries before
// each record, records serialised from their type description, all-0xFF
// records standing for empty slots), so the storage options are chosen from
// the base's product kind and data version.
//
// TNetXiCommunProduitsType is the generic stored table over an in-memory
// record TArticle and a stored record TStocke (described by ATypeStocke):
// a concrete table gives the two conversions.
// Main thread only.
#include "datacore/NetBaseMonoFichier.h"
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
class TNetXiCommunProduitsType : public TNetXiCommunProduits {
  static_assert(sizeof(TStocke) == ATypeStocke->Taille, "the stored record and its description differ in size");

 public:
  using TNetXiCommunProduits::TNetXiCommunProduits;

  // The stored record into the in-memory record. AErreur is to be cleared
  // first; AGenre is 0 for a new article, 1 for a replaced one.
  virtual void ConvertirDepuisNet(const TStocke& ANet, TArticle& AArticle, IPtr<IResultat>& AErreur,
                                  uint8_t AGenre) = 0;
  // The in-memory record into the stored record, which arrives cleared.
  virtual void ConvertirVersNet(const TArticle& AArticle, TStocke& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                                uint8_t AGenre) = 0;

  void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) override {
    ASerialisateur = SerialisateurStocke(ATypeStocke, AOptions);
  }
  // Without an in-memory table the conversion still runs (its errors and
  // its refusal count) on a scratch record, and the missing article is
  // left alone.
  void StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override {
    const auto& stocke = *static_cast<const TStocke*>(AAdresseStocke);
    if (AArticle != nullptr) {
      ConvertirDepuisNet(stocke, *static_cast<TArticle*>(AArticle), AErreur, AGenre);
      return;
    }
    TArticle brouillon{};
    ConvertirDepuisNet(stocke, brouillon, AErreur, AGenre);
  }
  void ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur, uint32_t ANumero,
                         uint8_t AGenre) override {
    AErreur.reset();
    if (AArticle == nullptr) return;
    ConvertirVersNet(*static_cast<const TArticle*>(AArticle), *static_cast<TStocke*>(AAdresseStocke), AErreur, ANumero,
                     AGenre);
  }
};
