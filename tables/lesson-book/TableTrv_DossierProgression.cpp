#include "tables/lesson-book/TableTrv_DossierProgression.h"

#include "tables/common/CleIndex.h"
#include "tables/lesson-book/TableTrv_Progression.h"

MK_DEFINIR_CLASSE(TXiDossierProgression_Base, TXiClientServeur<TypeDossierProgression>, nullptr)
MK_DEFINIR_CLASSE(TXiDossierProgression, TXiDossierProgression_Base, nullptr)

TXiDossierProgression_Base::TXiDossierProgression_Base(TXiProgression* AProgressions) : FProgressions(AProgressions) {
  FIndexProgressionOrdre = DeclarerIndex(false, {u"NumeroProgression", u"Ordre"});
}

void TXiDossierProgression_Base::DeclarerReferences() {
  TXiClientServeur<TypeDossierProgression>::DeclarerReferences();
  DeclarerReference(u"NumeroProgression", FProgressions, false);
}

TXiDossierProgression::TXiDossierProgression(TXiProgression* AProgressions)
    : TXiDossierProgression_Base(AProgressions) {}

TCardinalDynArray TXiDossierProgression::NumerosTousDossiersDeProgression(uint32_t ANumeroProgression) {
  return TableauNumerosDeCle(FIndexProgressionOrdre, {ANumeroProgression});
}

TCardinalDynArray TXiDossierProgression::NumerosDossiersDeProgression(uint32_t ANumeroProgression) {
  return NumerosDossiersDeProgressionDepuisOrdre(ANumeroProgression, 1);
}

TCardinalDynArray TXiDossierProgression::NumerosDossiersDeProgressionDepuisOrdre(uint32_t ANumeroProgression,
                                                                                 int32_t AOrdre) {
  TypeListeCardinal dossiers;
  for (uint32_t numero : NumerosTousDossiersDeProgression(ANumeroProgression)) {
    const int32_t ordre = static_cast<const TypeDossierProgression*>(RecordDeNumero(numero))->Ordre;
    // Folders at 0 or below are out of the ordinary listings, whatever AOrdre.
    if (ordre > 0 && ordre >= AOrdre) dossiers.Ajouter(numero);
  }
  return dossiers.VersTableau();
}

int32_t TXiDossierProgression::DernierOrdreDeProgression(uint32_t ANumeroProgression) {
  const TCardinalDynArray dossiers = NumerosTousDossiersDeProgression(ANumeroProgression);
  return dossiers.Length() > 0 ? OrdreDeDossier(dossiers[dossiers.Length() - 1]) : 0;
}

int32_t TXiDossierProgression::OrdreDeDossier(uint32_t ANumero) {
  const TypeDossierProgression* dossier = RecordSiExiste(*this, ANumero);
  return dossier != nullptr ? dossier->Ordre : 0;
}

uint32_t TXiDossierProgression::NumeroProgressionDeDossier(uint32_t ANumero) {
  const TypeDossierProgression* dossier = RecordSiExiste(*this, ANumero);
  return dossier != nullptr ? dossier->NumeroProgression : 0;
}
