#pragma once
// The numbers of rows as the tables give them (a list, an array, or an
// array filled by a finder), in the forms the services of this folder use:
// a vector to hand to another service, a set to test membership; and the
// deletion of a row owned alone by the one deleted. Included by the
// implementations only.
#include <cstdint>
#include <vector>

#include "datacore/XiClientServeur.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "link/ServicesBase.h"
#include "platform/TableauDynamique.h"

namespace NumerosLignes {

using TNumeros = std::vector<uint32_t>;

inline TNumeros Numeros(const TypeListeCardinal& AListe) {
  const TDynArray<uint32_t> tableau = AListe.VersTableau();
  return {tableau.begin(), tableau.end()};
}
inline TNumeros Numeros(const TCardinalDynArray& ATableau) { return {ATableau.begin(), ATableau.end()}; }
// The numbers a finder gives through its out array.
template <class TTrouver>
TNumeros Trouves(TTrouver&& ATrouver) {
  TCardinalDynArray numeros;
  ATrouver(numeros);
  return Numeros(numeros);
}

inline TypeEnsembleCardinal Ensemble(const TypeListeCardinal& AListe) {
  TypeEnsembleCardinal ensemble;
  ensemble.Assigner(AListe.VersTableau());
  return ensemble;
}

// A row the one deleted owned, deleted by its table when it still exists;
// the table's refusal fails the deletion.
inline void SupprimerPossede(TXiClientServeur_& ATable, uint32_t ANumero) {
  if (!ATable.ArticleExiste(ANumero)) return;
  if (!ATable.Supprimer(ANumero)) TServicesBase::LeverResultatArticleParDefaut(&ATable);
}

}  // namespace NumerosLignes
