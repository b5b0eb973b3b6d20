#include "storage/common/TraductionReferences.h"

#include "datacore/ResultatsBase.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "platform/Format.h"
#include "storage/common/RessourcesStockage.h"

namespace {

IResolutionReferencesConservees* GResolutionReferencesConservees = nullptr;

// The class name that heads the errors of the record: the owning table's,
// or the text of a mapping that has lost its table.
Chaine TraductionReferencesNomProprietaire(TXiClientServeur_* ATableProprietaire) {
  return ATableProprietaire != nullptr ? Chaine(ATableProprietaire->ClassName())
                                       : LoadResString(rsStockageTableObsoleteSupprimee);
}

void TraductionReferencesSignaler(TXiClientServeur_* ATable, const TResourceString& ADetail, uint32_t AValeur,
                                  const TResourceString& AParent, IPtr<IResultat>& AErreur,
                                  TXiClientServeur_* ATableProprietaire) {
  const Chaine article =
      Format(LoadResString(rsStockageArticleInexistant), {ATable != nullptr ? Chaine(ATable->ClassName()) : Chaine()});
  AjouterErreur(NouvelleErreur(Format(LoadResString(ADetail), {article, AValeur})), AErreur, LoadResString(AParent),
                {TraductionReferencesNomProprietaire(ATableProprietaire)});
}

}  // namespace

TResolutionReferencesConserveesActive::TResolutionReferencesConserveesActive(
    IResolutionReferencesConservees* AResolution)
    : FPrecedente(GResolutionReferencesConservees) {
  GResolutionReferencesConservees = AResolution;
}

TResolutionReferencesConserveesActive::~TResolutionReferencesConserveesActive() {
  GResolutionReferencesConservees = FPrecedente;
}

uint32_t IdentVersNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, uint32_t ADefaut,
                         bool AAvecDefaut, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire) {
  if (AIdent == 0 && !AObligatoire) return 0;
  if (AIdent != 0 && ATable != nullptr) {
    uint32_t numero = ATable->GetNumeroDIdent(AIdent);
    if (numero == 0 && GResolutionReferencesConservees != nullptr)
      numero = GResolutionReferencesConservees->NumeroConserve(ATable, AIdent);
    if (numero != 0) return numero;
  }
  if (AAvecDefaut) return ADefaut;
  TraductionReferencesSignaler(ATable, rsStockageReferenceIdent, AIdent, rsStockageErreurConversionDeserialisation,
                               AErreur, ATableProprietaire);
  return 0;
}

uint32_t NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, uint32_t ADefaut,
                         bool AAvecDefaut, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire) {
  if (ANumero == 0 && !AObligatoire) return 0;
  if (ANumero != 0 && ATable != nullptr) {
    uint32_t ident = ATable->GetIdentDeNumero(ANumero);
    if (ident == 0 && GResolutionReferencesConservees != nullptr)
      ident = GResolutionReferencesConservees->IdentConserve(ATable, ANumero);
    if (ident != 0) return ident;
  }
  if (AAvecDefaut) return ADefaut;
  TraductionReferencesSignaler(ATable, rsStockageReferenceNumero, ANumero, rsStockageErreurConversionSerialisation,
                               AErreur, ATableProprietaire);
  return 0;
}
