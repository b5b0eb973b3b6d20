#pragma once
// TArticlesSupprimes: copies of the articles deleted from the school base
// since the last import of the teachers' offline grade-books, one copy table
// per table, filed under the table's data name (the name of its stored
// table). The import tells the grade-books which of their articles are gone.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/Texte.h"

class TXiClientServeur_;

class TArticlesSupprimes {
 public:
  TArticlesSupprimes();
  ~TArticlesSupprimes();
  TArticlesSupprimes(const TArticlesSupprimes&) = delete;
  TArticlesSupprimes& operator=(const TArticlesSupprimes&) = delete;

  // Files a copy of the article ANumeroArticleSupprime of ATableConcernee
  // (new number in the copy table, same ident), creating the copy table,
  // empty and of the same record type, on the table's first deletion. An
  // absent article adds nothing.
  void AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime);
  // Deletes the copy holding that ident from the copy table filed under
  // ANomDonnee; EExceptionArticleInexistant when that table holds no such
  // ident; nothing when no table is filed under the name.
  void EnleverArticleSupprime(const Chaine& ANomDonnee, uint32_t AIdentArticleSupprime);
  // The copy table of that table, nil when none.
  TXiClientServeur_* GetArticles(TXiClientServeur_* ATableConcernee) const;
  // Frees every copy table.
  void Vider();
  int32_t NombreTables() const { return static_cast<int32_t>(FListeTables.size()); }

  // The name a table is filed under: the name of its stored table (its
  // modification delegate's), its class name when it has none.
  static Chaine NomDonnee(TXiClientServeur_* ATable);

 private:
  struct TLiberationTable {
    void operator()(TXiClientServeur_* ATable) const;
  };
  std::map<Chaine, std::unique_ptr<TXiClientServeur_, TLiberationTable>> FListeTables;
};
