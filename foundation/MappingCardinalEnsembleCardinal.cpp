#include "foundation/MappingCardinalEnsembleCardinal.h"

#include "foundation/MappingImpl.h"

template struct TemplateMapping<uint32_t, TypeEnsembleCardinal, TComparaisonElements<uint32_t>,
                                TOrdreEnsembleCardinalMapping>;

void MappingCardinalEnsembleCardinal::AjouterDansEnsemble(uint32_t ACle, uint32_t ANombre) {
  int32_t position;
  TypeEnsembleCardinal ensemble;
  if (!ChercherCle(ACle, position)) {
    ensemble.Ajouter(ANombre);
    InsererCle(position, ACle, ensemble);
    return;
  }
  ensemble = Assocs[IndexParCle[position]].Valeur;
  // Through ChangerValeur, so that an inverse lookup follows the set's new
  // place in the order of sets.
  if (ensemble.Ajouter(ANombre)) ChangerValeur(position, ensemble);
}
