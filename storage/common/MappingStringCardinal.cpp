#include "storage/common/MappingStringCardinal.h"

#include "foundation/MappingImpl.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "storage/common/RessourcesStockage.h"

template struct TemplateMapping<Chaine, uint32_t, TComparaisonElements<Chaine>, TComparaisonElements<uint32_t>>;

namespace {

// Positions come from callers: one outside the indexes would write past them.
void MappingStringCardinal_VerifierPosition(int32_t APosition, int32_t AMaximum) {
  if (APosition < 0 || APosition > AMaximum)
    throw EListError(Format(LoadResString(rsStockagePositionMappingHorsLimites), {APosition, AMaximum}));
}

}  // namespace

void MappingStringCardinal::Definir(const Chaine& ACle, uint32_t AValeur) { Associer(ACle, AValeur); }

void MappingStringCardinal::Inserer(const Chaine& ACle, uint32_t AValeur, int32_t APosition) {
  MappingStringCardinal_VerifierPosition(APosition, NbAssocsIndexees);
  int32_t position;
  if (ChercherCle(ACle, position)) throw EListError(Format(LoadResString(rsStockageCleMappingPresente), {ACle}));
  InsererCle(APosition, ACle, AValeur);
}

void MappingStringCardinal::ModifierValeur(int32_t APosition, uint32_t AValeur) {
  MappingStringCardinal_VerifierPosition(APosition, NbAssocsIndexees - 1);
  ChangerValeur(APosition, AValeur);
}
