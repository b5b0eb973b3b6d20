#include "tables/communication/ConfigurationFichierExterne.h"

#include "foundation/CheminFichier.h"

MK_DEFINIR_CLASSE(TInfosGenreFichierExterne, TObject, []() -> TObject* { return new TInfosGenreFichierExterne(); })

TInfosGenreFichierExterne::TInfosGenreFichierExterne(uint32_t AGenre, const Chaine& ARepertoireRacinePrincipal,
                                                     const Chaine& ASousRepertoireGenre,
                                                     const Chaine& ASousRepertoireOriginaux,
                                                     TypeOptionsGenreFichierExterne AOptions)
    : FGenre(AGenre),
      FRepertoireRacinePrincipal(ARepertoireRacinePrincipal),
      FSousRepertoireGenre(ASousRepertoireGenre),
      FSousRepertoireOriginaux(ASousRepertoireOriginaux),
      FOptions(AOptions) {}

Chaine TInfosGenreFichierExterne::GetRepertoireRacine() const {
  return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre);
}
