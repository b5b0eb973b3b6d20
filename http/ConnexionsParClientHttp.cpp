#include "http/ConnexionsParClientHttp.h"

TypePlaceClientHttp TConnexionsParClientHttp::Prendre(const Chaine& ACle, int32_t AMax) {
  if (AMax <= 0 || Nombre(ACle) < AMax) {
    ++FNombres[ACle];
    return TypePlaceClientHttp::PCH_Prise;
  }
  return FAuPlafond.insert(ACle).second ? TypePlaceClientHttp::PCH_PremierRefus : TypePlaceClientHttp::PCH_Refusee;
}

void TConnexionsParClientHttp::Rendre(const Chaine& ACle) {
  const auto trouve = FNombres.find(ACle);
  if (trouve == FNombres.end()) return;
  if (--trouve->second > 0) return;
  FNombres.erase(trouve);
  FAuPlafond.erase(ACle);
}

int32_t TConnexionsParClientHttp::Nombre(const Chaine& ACle) const {
  const auto trouve = FNombres.find(ACle);
  return trouve == FNombres.end() ? 0 : trouve->second;
}
