#include "tables/common/Type_InformationBase.h"

namespace Type_InformationBase {

TypeInfoBaseVersion VersionEnInfoBaseVersion(const TypeVersion& ATypeVersion) {
  const TypeVersion version = Type_ProduitMorvaneKelsa::TronquerVersion(ATypeVersion, 4);
  TypeInfoBaseVersion resultat;
  resultat.NomApplication = version.NomApplication;
  resultat.NoVersion = version.Numeros[0];
  resultat.NoSousVersion = version.Numeros[1];
  resultat.NoRelease = version.Numeros[2];
  resultat.NoSousRelease = version.Numeros[3];
  return resultat;
}

TypeInfoBasePaysDistribution PaysEnPaysDistribution(int64_t APays) {
  return APays >= IBP_ITALIE && APays <= IBP_MAROC ? static_cast<TypeInfoBasePaysDistribution>(APays) : IBP_FRANCE;
}

TypeInfoBaseTypeApplication TypeApplicationEnTypeAppli(int64_t AType) {
  return AType >= IBTA_Monoposte && AType <= IBTA_Tessarin ? static_cast<TypeInfoBaseTypeApplication>(AType)
                                                            : IBTA_NonDefini;
}

}  // namespace Type_InformationBase
