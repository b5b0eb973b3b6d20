#pragma once
// TTableElargissementsColonnes: which columns of a list grid may take the
// width the grid has beyond the sum of its columns, each with a weight and
// an optional maximum, and the sharing of that spare width: the columns
// that reach their maximum soonest (the smallest maximum / weight) are
// served first, and what they leave goes to the others in proportion to
// their weights; columns without maximum come last and take all that
// remains. Columns are named as in the grid; a plain object, main thread
// only.
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

class TQeLStringList;

// What the table needs of a grid: its columns by name. A grid of the kit
// answers for an unknown name the width of its first column, writes nothing
// for it and says it is not shown.
class IColonnesParNom {
 public:
  virtual int32_t LargeurColonne(const Chaine& ANom) const = 0;
  virtual void SetLargeurColonne(const Chaine& ANom, int32_t ALargeur) = 0;
  // The column exists and is shown.
  virtual bool ColonneAffichee(const Chaine& ANom) const = 0;

 protected:
  ~IColonnesParNom() = default;
};

struct TypeElargissementColonne {
  Chaine Nom;
  int32_t Coeff = 0;    // the weight, never 0
  int32_t Maximum = 0;  // the most a column gains in one sharing; 0: no limit
  double Priorite = 0;  // Maximum / Coeff, plus infinity without maximum
};

class TTableElargissementsColonnes {
 public:
  TTableElargissementsColonnes();

  // A weight of 0 adds nothing. A column with a maximum goes before the
  // first one of equal or greater priority; one without, at the end.
  void DefinirElargissement(const Chaine& ANom, int32_t ACoeff, int32_t AMaximum = 0);
  // Shares ADisponible pixels among the recorded columns the grid shows
  // (the others and their weights left out), each gaining
  // what remains x its weight / the weights not served yet (rounded toward
  // zero, at most its maximum); answers the pixels given.
  int32_t Elargir(IColonnesParNom& AGrille, int32_t ADisponible);
  // The same over the kit's list grid.
  int32_t Elargir(TQeLStringList& AGrille, int32_t ADisponible);

  int32_t Count() const { return FCount; }
  // The recorded columns in their order (0 to Count - 1).
  const TypeElargissementColonne& Colonne(int32_t AIndex) const;
  // The room of the array (it starts with 1 and grows by 5 when full).
  int32_t Capacite() const { return static_cast<int32_t>(FColonnes.size()); }

 private:
  int32_t FCount = 0;
  std::vector<TypeElargissementColonne> FColonnes;
};
