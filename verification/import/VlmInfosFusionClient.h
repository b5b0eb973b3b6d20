#pragma once
// The merge counts of a grade-book import, per school table (keyed by the
// class name of its in-memory table, "TXiEleve"): the live articles the grade
// book held when the import began, and the articles the import created,
// modified and deleted in the school table. The import service hands its
// caller a copy (CreateCopie), which the caller owns; it travels over the
// link, hence its serialised form (format-infos-fusion.md beside this file).
// One thread at a time.
#include <cstdint>
#include <map>

#include "foundation/ObjetSerialisable.h"

struct TypeInfosFusionClient {
  int32_t NombreDansBaseTessarin = 0;
  int32_t NombreArticlesCrees = 0;
  int32_t NombreArticlesModifies = 0;
  int32_t NombreArticlesSupprimes = 0;

  friend bool operator==(const TypeInfosFusionClient&, const TypeInfosFusionClient&) = default;
};

// Class name of the school table -> its counts; keys compared exactly
// (case-sensitive, code unit order), which is also the order written.
using TListeInfosFusion = std::map<Chaine, TypeInfosFusionClient>;

class TVlmInfosFusionClient : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TVlmInfosFusionClient, TObjetSerialisable);

 public:
  // Empty.
  explicit TVlmInfosFusionClient(bool ALiberationAuto = false);
  // A new instance, owned by the caller, holding AAutre's entries; the two
  // share nothing afterwards.
  static TVlmInfosFusionClient* CreateCopie(const TVlmInfosFusionClient& AAutre);

  // Adds the entry, or replaces the counts of an existing key.
  void SetInfos(const Chaine& ACle, const TypeInfosFusionClient& AInfos);
  // The stored counts; four zeros when the key is absent.
  void GetInfos(const Chaine& ACle, TypeInfosFusionClient& AInfos) const;
  void Vider();
  // The table itself, not a copy.
  TListeInfosFusion& GetListe();
  const TListeInfosFusion& GetListe() const;

  // A False (the base form of the program's serialisable objects), the number
  // of entries, then per entry its key and its four counts as integers.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // Empties the table first. The count is checked against the bytes left
  // before any entry is read, and every read must succeed whatever the
  // formatter's raise flag: a malformed form raises EReadError and leaves the
  // table empty, never half read. A repeated key keeps its last counts.
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  TListeInfosFusion FListe;
};

// Declares TVlmInfosFusionClient, so that a formatter re-creates it from its
// class name; called once at start.
void DeclarerVlmInfosFusionClient();
