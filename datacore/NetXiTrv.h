#pragma once
// TNetXiTrv: the stored table of every table of the school layer. It keeps
// the school base object, through which the conversions of its records
// reach the other in-memory tables, and reads its section header in every
// generation of base file: the single file (last ident and article count),
// the old grade book (the count from the file's parameter block), and the
// old per-table files (with or without header and counter), where the count
// is not written and is worked out from the size of the file.
//
// TNetXiTrvType is the generic stored table of the current stored record
// TStocke (described by ATypeStocke) of an in-memory record TArticle: a
// concrete table gives the two conversions. TNetXiTrvTypeAncien is the
// read-only form over an older stored record: writing through it raises the
// abstract-operation error.
// Main thread only.
#include "datacore/NetXiCommunProduits.h"
#include "platform/ErreursClasses.h"

class TBaseXiTrv;

class TNetXiTrv : public TNetXiCommunProduits {
  MK_CLASSE(TNetXiTrv);

 public:
  // The stored table's constructor; ABaseXi must be a school base object
  // (otherwise EInvalidCast, before anything is made).
  TNetXiTrv(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom, TXiClientServeur_* ATable,
            TBaseXi* ABaseXi);

  // Nothing without a formatter. The single-file header through a
  // single-file formatter. Otherwise only the number of records to read:
  // - from the old grade-book formatter, its count for the table's name;
  // - from a per-table file with counter: the 32-bit counter (last ident
  //   given) becomes the table's ident counter ("Erreur lecture entête de la
  //   donnée %s" when it cannot be read), one stored record is skipped and
  //   the records left to the end of the file are counted;
  // - from a per-table file without header: the first stored record is
  //   skipped, and the records left are counted.
  // The count is (file size - position) div stored record size.
  void LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;

  TBaseXiTrv* GetBaseXiTrv() const { return FBaseXiTrv; }

 private:
  // Positions the stream at APosition and announces the whole records left.
  void CompterStockesDepuis(IFormatter* AFormatter, int64_t APosition);

  TBaseXiTrv* FBaseXiTrv;  // not owned
};

template <class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiTrvType : public TNetXiTrv {
  static_assert(sizeof(TStocke) == ATypeStocke->Taille, "the stored record and its description differ in size");

 public:
  using TNetXiTrv::TNetXiTrv;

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

template <class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiTrvTypeAncien : public TNetXiTrv {
  static_assert(sizeof(TStocke) == ATypeStocke->Taille, "the stored record and its description differ in size");

 public:
  using TNetXiTrv::TNetXiTrv;

  // The older stored record into the in-memory record (see TNetXiTrvType).
  virtual void ConvertirDepuisNet(const TStocke& ANet, TArticle& AArticle, IPtr<IResultat>& AErreur,
                                  uint8_t AGenre) = 0;

  void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) override {
    ASerialisateur = SerialisateurStocke(ATypeStocke, AOptions);
  }
  void StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override {
    const auto& stocke = *static_cast<const TStocke*>(AAdresseStocke);
    if (AArticle != nullptr) {
      ConvertirDepuisNet(stocke, *static_cast<TArticle*>(AArticle), AErreur, AGenre);
      return;
    }
    TArticle brouillon{};
    ConvertirDepuisNet(stocke, brouillon, AErreur, AGenre);
  }
  // An older stored form is never written: the program writes only the
  // current one.
  void ArticleVersStocke(const void*, void*, IPtr<IResultat>&, uint32_t, uint8_t) override { LeverErreurAbstraite(); }
};
