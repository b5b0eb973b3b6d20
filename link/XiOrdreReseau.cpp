#include "link/XiOrdreReseau.h"

#include <algorithm>
#include <utility>

#include "platform/Format.h"

void TXiOrdreReseau::EnregistrerOrdre(uint32_t AOrdreId, const Chaine& ANom, uint32_t ATailleMin,
                                      uint32_t ATailleMax, TypeTraitementOrdre ATraitementOrdre) {
  constexpr auto plafond = static_cast<uint32_t>(TailleMaxTrame);
  FOrdres.push_back(TypeOrdreReseau{AOrdreId, ANom, std::min(ATailleMin, plafond), std::min(ATailleMax, plafond),
                                    std::move(ATraitementOrdre)});
  FPremiereLigne.try_emplace(AOrdreId, FOrdres.size() - 1);
}

void TXiOrdreReseau::EnregistrerOrdre(const TypeDeclarationOrdreReseau& ADeclaration,
                                      TypeTraitementOrdre ATraitementOrdre) {
  EnregistrerOrdre(ADeclaration.OrdreID, ADeclaration.Nom, ADeclaration.TailleMin, ADeclaration.TailleMax,
                   std::move(ATraitementOrdre));
}

const TypeOrdreReseau* TXiOrdreReseau::TrouverOrdre(uint32_t AOrdreId) const {
  const auto ligne = FPremiereLigne.find(AOrdreId);
  return ligne == FPremiereLigne.end() ? nullptr : &FOrdres[ligne->second];
}

Chaine TXiOrdreReseau::NomOrdre(uint32_t AOrdreId) const {
  if (const TypeOrdreReseau* ordre = TrouverOrdre(AOrdreId)) return ordre->Nom;
  return Format(u"%x", {AOrdreId});
}
