#pragma once
// TArticlesSupprimes: copies of the articles deleted from the school base
// since the last import of the teachers' offline grade-books, one copy table
// per table, filed under the table's data name (the name of its stored
// table). The import tells the grade-books which of their articles are gone.
//
// A deletion often cascades (a service and the appreciations of it): a copy
// may refer to a row that is gone from its table too. Each copy therefore
// keeps, beside its record, the ident of the row each of its references
// named when it was kept (the row live then, or itself kept), so that the
// copy can still be written with the idents of what it named. A copy
// rebuilt from its stored form holds 0 in a reference to a kept row (no
// live row stands for it) and the ident here. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Texte.h"

class TXiClientServeur_;

class TArticlesSupprimes {
 public:
  // What one reference field of a copy names: the field's offset in the
  // record, the table of the row named and that row's ident.
  struct TReferenceConservee {
    int32_t Offset = 0;
    TXiClientServeur_* Destination = nullptr;  // not owned
    uint32_t Ident = 0;
  };
  using TReferencesConservees = std::vector<TReferenceConservee>;

  TArticlesSupprimes();
  ~TArticlesSupprimes();
  TArticlesSupprimes(const TArticlesSupprimes&) = delete;
  TArticlesSupprimes& operator=(const TArticlesSupprimes&) = delete;

  // Files a copy of the article ANumeroArticleSupprime of ATableConcernee
  // (new number in the copy table, same ident), creating the copy table,
  // empty and of the same record type, on the table's first deletion. An
  // absent article adds nothing. The copy keeps the idents its references
  // name: a live row's, or that of a kept copy of the row which had that
  // number (deleted before it in the same cascade).
  void AjouterArticleSupprime(TXiClientServeur_* ATableConcernee, uint32_t ANumeroArticleSupprime);
  // Files a copy rebuilt from its stored form: the record as it is (its
  // ident included) and what its references name among the kept rows. The
  // copy's number; the copy table is created when missing.
  uint32_t AjouterCopie(TXiClientServeur_* ATableConcernee, void* ARecord, TReferencesConservees AReferences);
  // Deletes the copy holding that ident from the copy table filed under
  // ANomDonnee; EExceptionArticleInexistant when that table holds no such
  // ident; nothing when no table is filed under the name.
  void EnleverArticleSupprime(const Chaine& ANomDonnee, uint32_t AIdentArticleSupprime);
  // The copy table of that table, nil when none.
  TXiClientServeur_* GetArticles(TXiClientServeur_* ATableConcernee) const;
  // What the references of copy ANumeroCopie of ATableConcernee's copies
  // named when it was kept or rebuilt; nil when nothing is known of it.
  const TReferencesConservees* ReferencesConservees(TXiClientServeur_* ATableConcernee, uint32_t ANumeroCopie) const;
  // The ident of the row that the reference field AChamp of that copy
  // names: the one kept with the copy, else the live row's of the field's
  // number; 0 when it names none (or the field is no reference).
  uint32_t IdentReference(TXiClientServeur_* ATableConcernee, uint32_t ANumeroCopie, const Chaine& AChamp) const;
  // Some copy of ATableConcernee's copies holds that ident.
  bool EstConserve(TXiClientServeur_* ATableConcernee, uint32_t AIdent) const;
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
  struct TInfosCopie {
    // The number the article had in its table, 0 for a rebuilt copy.
    uint32_t NumeroOrigine = 0;
    // Order of filing: of two copies of the same number, the later one was
    // the last to hold it.
    uint64_t Rang = 0;
    TReferencesConservees References;
  };
  struct TCopiesTable {
    std::unique_ptr<TXiClientServeur_, TLiberationTable> Copies;
    std::map<uint32_t, TInfosCopie> Infos;  // by copy number
  };

  TCopiesTable& CopiesDe(TXiClientServeur_* ATableConcernee);
  const TCopiesTable* TrouverCopies(TXiClientServeur_* ATableConcernee) const;
  // Creates the record in the copy table as it is; its number.
  static uint32_t CreerCopie(TCopiesTable& ACopies, void* ARecord);
  // The ident of the latest kept copy of ADestination's row ANumero; 0.
  uint32_t IdentCopieDeNumero(TXiClientServeur_* ADestination, uint32_t ANumero) const;

  std::map<Chaine, TCopiesTable> FListeTables;
  uint64_t FRangSuivant = 0;
};
