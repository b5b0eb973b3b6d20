#include "tables/people/TableTrv_RegimeEleve.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiRegimeEleve_Base, TXiClientServeur<TypeRegimeEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiRegimeEleve, TXiRegimeEleve_Base, nullptr)

TXiRegimeEleve_Base::TXiRegimeEleve_Base() {
  FIndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  FIndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

TXiRegimeEleve::TXiRegimeEleve() = default;

uint32_t TXiRegimeEleve::NumeroRegimeDeLibelle(const Chaine& ALibelle) {
  return NumeroDeCle(FIndexLibelleLong, {ALibelle});
}

uint32_t TXiRegimeEleve::GetRegimeSansLibelle() { return NumeroRegimeDeLibelle(Chaine()); }

bool TXiRegimeEleve::EstRegimeAvecRepas(uint32_t ANumeroRegime, TypeGenreRepasEleve ARepas) {
  // The stored byte may hold bits above the two meals (a row from the main
  // server): a meal ordinal is tested on that byte as it is.
  const uint8_t repas = static_cast<uint8_t>(ARepas);
  if (repas > 7 || !ArticleExiste(ANumeroRegime)) return false;
  const auto* regime = static_cast<const TypeRegimeEleve*>(RecordDeNumero(ANumeroRegime));
  return (regime->GenreRegime.FOctets[0] >> repas) & 1;
}

bool TXiRegimeEleve::EstRegimeAvecRepasMidi(uint32_t ANumeroRegime) {
  return EstRegimeAvecRepas(ANumeroRegime, RepasMidi);
}

TypeListeCardinal TXiRegimeEleve::GetRegimesParLibelle() {
  TDynArray<uint32_t> numeros;
  FIndexLibelleLong->GetNumeros(numeros);
  TypeListeCardinal liste;
  for (int32_t i = 0; i < numeros.Length(); ++i) liste.Ajouter(numeros[i]);
  return liste;
}
