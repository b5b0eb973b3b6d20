#pragma once
// Correspondences of the grade-book import: per school table (keyed by the
// class name of its in-memory table, "TXiEleve"), grade-book article number
// to school article number. The importers record every article they match or
// create, and later tables translate their references through it. A new
// correspondence for a number replaces the previous one. Owns the per-table
// associations; emptied (Vider) when an import starts. One thread.
#include <cstdint>

#include "foundation/AssociationStringObject.h"

class TAssociationCardinalCardinal;

class TTranslateurCle : public TAssociationStringObject {
  MK_CLASSE(TTranslateurCle);

 public:
  TTranslateurCle();

  void AjouterCorrespondance(const Chaine& ANomClasse, uint32_t ASource, uint32_t ADestination);
  void RetirerCorrespondance(const Chaine& ANomClasse, uint32_t ASource);
  // False when the table never received a correspondence or the number has none.
  bool TrouverCorrespondance(const Chaine& ANomClasse, uint32_t ASource, uint32_t& ADestination) const;
  // Replaces ANumero by its destination when one is recorded.
  bool Traduire(const Chaine& ANomClasse, uint32_t& ANumero) const;

 private:
  TAssociationCardinalCardinal* Table(const Chaine& ANomClasse) const;
};
