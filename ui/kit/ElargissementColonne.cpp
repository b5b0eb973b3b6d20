#include "ui/kit/ElargissementColonne.h"

#include <cassert>
#include <limits>

#include "ui/kit/QeLStringList.h"

namespace {

// The list grid's columns by name, as the table reads and writes them.
class TColonnesGrille final : public IColonnesParNom {
 public:
  explicit TColonnesGrille(TQeLStringList& AGrille) : FGrille(AGrille) {}
  int32_t LargeurColonne(const Chaine& ANom) const override { return FGrille.LargeurColonne(ANom); }
  void SetLargeurColonne(const Chaine& ANom, int32_t ALargeur) override { FGrille.SetLargeurColonne(ANom, ALargeur); }
  bool ColonneAffichee(const Chaine& ANom) const override { return FGrille.ColonneAffichee(ANom); }

 private:
  TQeLStringList& FGrille;
};

}  // namespace

TTableElargissementsColonnes::TTableElargissementsColonnes() : FColonnes(1) {}

void TTableElargissementsColonnes::DefinirElargissement(const Chaine& ANom, int32_t ACoeff, int32_t AMaximum) {
  // A weight of 0 would take nothing and make the sharing divide by it.
  if (ACoeff == 0) return;
  TypeElargissementColonne colonne;
  colonne.Nom = ANom;
  colonne.Coeff = ACoeff;
  colonne.Maximum = AMaximum;
  colonne.Priorite = AMaximum != 0 ? static_cast<double>(AMaximum) / static_cast<double>(ACoeff)
                                   : std::numeric_limits<double>::infinity();
  if (FCount == Capacite()) FColonnes.resize(FColonnes.size() + 5);
  int32_t position = FCount;
  if (AMaximum != 0) {
    position = 0;
    while (position < FCount && FColonnes[static_cast<size_t>(position)].Priorite < colonne.Priorite) ++position;
    for (int32_t i = FCount; i > position; --i)
      FColonnes[static_cast<size_t>(i)] = std::move(FColonnes[static_cast<size_t>(i - 1)]);
  }
  FColonnes[static_cast<size_t>(position)] = std::move(colonne);
  ++FCount;
}

int32_t TTableElargissementsColonnes::Elargir(IColonnesParNom& AGrille, int32_t ADisponible) {
  if (FCount == 0) return 0;
  int64_t poids = 0;
  for (int32_t i = 0; i < FCount; ++i) {
    const TypeElargissementColonne& colonne = FColonnes[static_cast<size_t>(i)];
    if (AGrille.ColonneAffichee(colonne.Nom)) poids += colonne.Coeff;
  }
  if (poids == 0) return 0;
  int64_t reste = ADisponible;
  for (int32_t i = 0; i < FCount && poids != 0; ++i) {
    const TypeElargissementColonne& colonne = FColonnes[static_cast<size_t>(i)];
    if (!AGrille.ColonneAffichee(colonne.Nom)) continue;
    // In 64 bits: the product of what remains and a weight may exceed 32.
    int64_t gain = reste * colonne.Coeff / poids;
    if (colonne.Maximum != 0 && colonne.Maximum < gain) gain = colonne.Maximum;
    AGrille.SetLargeurColonne(colonne.Nom, AGrille.LargeurColonne(colonne.Nom) + static_cast<int32_t>(gain));
    reste -= gain;
    poids -= colonne.Coeff;
  }
  return static_cast<int32_t>(ADisponible - reste);
}

int32_t TTableElargissementsColonnes::Elargir(TQeLStringList& AGrille, int32_t ADisponible) {
  TColonnesGrille colonnes(AGrille);
  return Elargir(colonnes, ADisponible);
}

const TypeElargissementColonne& TTableElargissementsColonnes::Colonne(int32_t AIndex) const {
  assert(AIndex >= 0 && AIndex < FCount && "a recorded column");
  return FColonnes[static_cast<size_t>(AIndex)];
}
