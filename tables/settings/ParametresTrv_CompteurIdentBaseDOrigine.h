#pragma once
// TCompteurIdentBaseDOrigine: for each table of a teacher's offline
// grade-book base imported into the school base, the ident counter that
// table had in the base of origin, by the table's class name. The import
// reads it to tell the articles it already took from the new ones.
//
// Serialised (after the fields of TObjetSerialisable): a signed 32-bit count,
// then each entry's name (string) and counter (unsigned 32-bit), in the order
// the entries were first set. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/ObjetSerialisable.h"

class TCompteurIdentBaseDOrigine : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TCompteurIdentBaseDOrigine, TObjetSerialisable);

 public:
  explicit TCompteurIdentBaseDOrigine(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) {}

  // Adds the entry, or replaces the counter of an entry of that name (which
  // keeps its place). Names compare exactly.
  void SetCompteur(const Chaine& ANomTable, uint32_t ACompteur);
  // 0 for a name without an entry.
  uint32_t GetCompteur(const Chaine& ANomTable) const;
  // Removes every entry.
  void Vider();
  int32_t NombreEntrees() const { return static_cast<int32_t>(FEntrees.size()); }

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // Empties the association first. A count that the stream cannot hold, or
  // an entry cut short, raises EReadError and leaves the association empty.
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 private:
  std::vector<std::pair<Chaine, uint32_t>> FEntrees;
};

// Declares TCompteurIdentBaseDOrigine among the serialisable classes, so that
// a stored group holding one can be read back; called once at start.
void DeclarerCompteurIdentBaseDOrigine();
