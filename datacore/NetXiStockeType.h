#pragma once
// The generic part of a stored table over an in-memory record TArticle and a
// stored record TStocke (described by ATypeStocke), on top of the stored-table
// class TBase that chooses the storage options and reads the section header.
// TNetXiStockeLecture reads the stored records (a concrete table gives
// ConvertirDepuisNet); TNetXiStockeType also writes them (and gives
// ConvertirVersNet).
// Main thread only.
#include <cstdint>

#include "datacore/NetDonnee.h"
#include "platform/TypeInfo.h"

template <class TBase, class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiStockeLecture : public TBase {
  static_assert(sizeof(TStocke) == ATypeStocke->Taille, "the stored record and its description differ in size");

 public:
  using TBase::TBase;

  // The stored record into the in-memory record. AErreur is to be cleared
  // first; AGenre is 0 for a new article, 1 for a replaced one.
  virtual void ConvertirDepuisNet(const TStocke& ANet, TArticle& AArticle, IPtr<IResultat>& AErreur,
                                  uint8_t AGenre) = 0;

  void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) override {
    ASerialisateur = TBase::SerialisateurStocke(ATypeStocke, AOptions);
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
};

template <class TBase, class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiStockeType : public TNetXiStockeLecture<TBase, TArticle, TStocke, ATypeStocke> {
 public:
  using TNetXiStockeLecture<TBase, TArticle, TStocke, ATypeStocke>::TNetXiStockeLecture;

  // The in-memory record into the stored record, which arrives cleared.
  virtual void ConvertirVersNet(const TArticle& AArticle, TStocke& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                                uint8_t AGenre) = 0;

  void ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur, uint32_t ANumero,
                         uint8_t AGenre) override {
    AErreur.reset();
    if (AArticle == nullptr) return;
    ConvertirVersNet(*static_cast<const TArticle*>(AArticle), *static_cast<TStocke*>(AAdresseStocke), AErreur, ANumero,
                     AGenre);
  }
};
