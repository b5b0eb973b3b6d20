#include "storage/ConvertisseurRessourceHistorique.h"

#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TConvertisseurRessourceHistorique, TObject, nullptr)

void TConvertisseurRessourceHistorique::Ajouter(uint32_t AAncienIdent, uint32_t ANouvelIdent, bool AEstHistorique) {
  if (!FEntrees.emplace(AAncienIdent, std::make_pair(ANouvelIdent, AEstHistorique)).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}

uint32_t TConvertisseurRessourceHistorique::TraduireEtEstHistorique(uint32_t AAncienIdent,
                                                                  bool& AEstHistorique) const {
  const auto trouve = FEntrees.find(AAncienIdent);
  if (trouve == FEntrees.end()) {
    AEstHistorique = false;
    return 0;
  }
  AEstHistorique = trouve->second.second;
  return trouve->second.first;
}
