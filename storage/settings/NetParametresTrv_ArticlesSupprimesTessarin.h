#pragma once
// TNetArticlesSupprimes: the articles deleted in a teacher's grade book that
// must still be reported, in their stored form, by stored table NAME. Kept
// in the grade-book group "TESSARIN"; rebuilt into the grade-book block's
// in-memory copies once the whole base is read.
//
// Serialised content (inside the complete form): I, the number of tables;
// for each, T the NAME, I the number of articles, then each article's
// complete form (a byte 0, its ident, the record's size, the stored record
// through the table's serialiser). A NAME that the base does not store
// cannot be read (its records' form is unknown) and raises the article
// reading error. Owns the lists and their articles; main thread only.
#include <map>
#include <memory>
#include <vector>

#include "foundation/FormatsSerialisation.h"
#include "foundation/ObjetSerialisable.h"

class TArticleNetXiSerialise;
class TArticlesSupprimes;
class TNetBase;

// The kept articles of one stored table; the list owns them.
class TListeArticlesASupprimer {
 public:
  TListeArticlesASupprimer() = default;
  TListeArticlesASupprimer(const TListeArticlesASupprimer&) = delete;
  TListeArticlesASupprimer& operator=(const TListeArticlesASupprimer&) = delete;
  ~TListeArticlesASupprimer();
  void Ajouter(TArticleNetXiSerialise* AArticle) { FArticles.push_back(AArticle); }
  int32_t Nombre() const { return static_cast<int32_t>(FArticles.size()); }
  TArticleNetXiSerialise* Article(int32_t AIndice) const { return FArticles.at(static_cast<size_t>(AIndice)); }

 private:
  std::vector<TArticleNetXiSerialise*> FArticles;
};

using TNetArticlesSupprimesParNom = std::map<Chaine, std::unique_ptr<TListeArticlesASupprimer>>;

class TNetArticlesSupprimes : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TNetArticlesSupprimes, TObjetSerialisable);

 public:
  TNetArticlesSupprimes(TNetBase* ANetBase, bool ALiberationAuto = false);
  ~TNetArticlesSupprimes() override;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // Empties the dictionary first.
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  void Vider() { FListes.clear(); }
  // The list of that NAME, created when missing.
  TListeArticlesASupprimer& Liste(const Chaine& ANom);
  const TNetArticlesSupprimesParNom& Listes() const { return FListes; }

  // Empties the lists, then takes every article of the block's copies, each
  // under the NAME of the stored table of its in-memory table. A reference
  // to a row deleted with the copy (a cascade) takes the ident of that row
  // when the block keeps it too; a reference to a row neither live nor kept
  // raises EExceptionSerialisationArticle, as for any missing row.
  void RafraichirDepuis(TArticlesSupprimes& AArticlesSupprimes);
  // Empties the block's copies, then for each NAME whose stored table has an
  // in-memory table, converts every kept article into a new row of a copy
  // of that table (conversion errors are dropped). A stored ident that no
  // live row has but a kept article of any list has names that article:
  // the copy holds 0 in the field and keeps the ident.
  void ReconstruireDans(TArticlesSupprimes& AArticlesSupprimes);

 private:
  TNetBase* FNetBase;  // not owned
  TNetArticlesSupprimesParNom FListes;
};
