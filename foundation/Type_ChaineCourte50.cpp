#include "foundation/Type_ChaineCourte50.h"

TypeVersion TypeNetVersion::EnTypeVersion() const {
  return Type_ProduitMorvaneKelsa::CreerVersion(
      {static_cast<uint8_t>(NoVersion), static_cast<uint8_t>(NoSousVersion), static_cast<uint8_t>(NoRelease),
       static_cast<uint8_t>(NoSousRelease)},
      NomApplication.EnChaine());
}

void TypeNetVersion::DepuisTypeVersion(const TypeVersion& AVersion) {
  const TypeVersion quatre = Type_ProduitMorvaneKelsa::TronquerVersion(AVersion, 4);
  NomApplication = TypeChaineCourte255Ansi(AVersion.NomApplication);
  NoVersion = quatre.Numeros[0];
  NoSousVersion = quatre.Numeros[1];
  NoRelease = quatre.Numeros[2];
  NoSousRelease = quatre.Numeros[3];
}
