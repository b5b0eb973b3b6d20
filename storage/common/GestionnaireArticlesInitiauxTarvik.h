#pragma once
// TGestionnaireArticlesInitiauxTarvik: the base of the default-row managers
// of the school tables. The base object runs the manager declared for a
// table's class when that table has been read, when it was not read at all,
// when a new base is created, and when an old format asks for another
// table's rows before its own are read; its three steps are, in order:
//   1. InitialiserArticlesSpeciaux (server-copy flag): locate or create the
//      table's special row (the placeholder that stands for "none", such as
//      the empty class) and keep its number in the in-memory table;
//   2. InitialiserArticlesPredefinis (server-copy flag): locate or create
//      each built-in row;
//   3. InitialiserArticlesParDefaut (the table's number of live articles),
//      only outside server-copy mode: when the table is empty, create its
//      initial rows.
// They are the data core's three steps (PreparerArticlesInitiaux,
// CreerArticlesInitiaux, CompleterArticlesInitiaux) under the names the
// school tables use; every one does nothing here, a table's manager
// overrides those it needs.
//
// The server-copy flag is true while the base stream received from the main
// server is read (not a teacher's grade-book import): the rows then come
// from the server, and a manager only looks them up, never creates,
// relabels or changes them.
//
// A manager never raises: service failures are swallowed and the row is
// then absent (number 0). Reference-counted: create with new (freed when
// its declaration is replaced or the base object goes). Main thread only.
#include <cstdint>
#include <functional>

#include "datacore/GestionnaireArticlesInitiaux.h"

class TBaseXi;
class TBaseXiTrv;

class TGestionnaireArticlesInitiauxTarvik : public TGestionnaireArticlesInitiaux {
  MK_CLASSE(TGestionnaireArticlesInitiauxTarvik);

 public:
  // ABaseXi must be a school base object (TBaseXiTrv); any other, nil
  // included, raises EInvalidCast.
  explicit TGestionnaireArticlesInitiauxTarvik(TBaseXi* ABaseXi, bool ALiberationAuto = true);

  // ---- The three steps (nothing here)
  virtual void InitialiserArticlesSpeciaux(bool AServeur);
  virtual void InitialiserArticlesPredefinis(bool AServeur);
  virtual void InitialiserArticlesParDefaut(uint32_t ANbArticles);
  // Told after each row that a find-or-create routine located or created
  // (ANumero, 0 when absent): nothing here.
  virtual void ArticleInitialTraite(bool AServeur, uint32_t ANumero);

  // ---- The data core's steps, forwarded to the three above
  void PreparerArticlesInitiaux(bool AFlag) final;
  void CreerArticlesInitiaux(bool AFlag) final;
  void CompleterArticlesInitiaux(uint32_t ANbArticlesAvant) final;

  TBaseXiTrv* GetBaseXiTrv() const { return FBaseXiTrv; }

 protected:
  // How one built-in row is found and made; each table gives the lookups
  // through its indexes and the changes through its service.
  struct TypeArticleInitial {
    // The row of the wanted genre (origin) in the table's unique index on
    // it; 0 when none. Required.
    std::function<uint32_t()> ChercherParGenre;
    // The row of the wanted label; 0 when none. Empty: not looked up.
    std::function<uint32_t()> ChercherParLibelle;
    // Gives the wanted label to the row found by genre. Empty: a row found
    // by genre keeps its label (the manager's option is off).
    std::function<void(uint32_t)> Reetiqueter;
    // Gives the wanted genre to the row found by label (through the service).
    std::function<void(uint32_t)> DonnerGenre;
    // Creates the row with genre and label (through the service); its
    // number, 0 when refused.
    std::function<uint32_t()> Creer;
  };
  // Find or create one built-in row: by genre (relabelled when asked, only
  // outside server-copy mode); else by label, then given the genre; else
  // created. Nothing is changed or created in server-copy mode. Exceptions
  // are swallowed at each step (the row then counts as absent). Calls
  // ArticleInitialTraite with the flag and the number, and returns it (0
  // when absent).
  uint32_t TrouverOuCreerArticle(bool AServeur, const TypeArticleInitial& AArticle);

 private:
  TBaseXiTrv* FBaseXiTrv;  // not owned
};
