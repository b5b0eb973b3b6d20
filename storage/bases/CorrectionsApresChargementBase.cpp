#include "storage/bases/CorrectionsApresChargementBase.h"

#include "foundation/DictionnaireExtensions.h"

namespace CorrectionsApresChargementBase {

void Executer(const TypeVersion& AVersion, TNetBase* ANetBase, IProgression* AProgression) {
  if (const IPtr<ICorrectionsApresChargement> corrections = GetExtensionTypee<ICorrectionsApresChargement>())
    corrections->Executer(AVersion, ANetBase, AProgression);
}

}  // namespace CorrectionsApresChargementBase
