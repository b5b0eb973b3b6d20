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

class TBaseXiTrv_Base;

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

  TBaseXiTrv_Base* GetBaseXiTrv() const { return FBaseXiTrv; }

 private:
  // Positions the stream at APosition and announces the whole records left.
  void CompterStockesDepuis(IFormatter* AFormatter, int64_t APosition);

  TBaseXiTrv_Base* FBaseXiTrv;  // not owned
};

template <class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiTrvType : public TNetXiStockeType<TNetXiTrv, TArticle, TStocke, ATypeStocke> {
 public:
  using TNetXiStockeType<TNetXiTrv, TArticle, TStocke, ATypeStocke>::TNetXiStockeType;
};

template <class TArticle, class TStocke, const TTypeInfo* ATypeStocke>
class TNetXiTrvTypeAncien : public TNetXiStockeLecture<TNetXiTrv, TArticle, TStocke, ATypeStocke> {
 public:
  using TNetXiStockeLecture<TNetXiTrv, TArticle, TStocke, ATypeStocke>::TNetXiStockeLecture;

  // An older stored form is never written: the program writes only the
  // current one.
  void ArticleVersStocke(const void*, void*, IPtr<IResultat>&, uint32_t, uint8_t) override { LeverErreurAbstraite(); }
};
