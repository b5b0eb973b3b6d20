#include "tables/common/I_RegistreRepertoires.h"

#include "foundation/DictionnaireExtensions.h"

namespace I_RegistreRepertoires {

Chaine Repertoire(const Chaine& AClef) {
  const IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IRegistreRepertoires::IID);
  const IPtr<IRegistreRepertoires> registre = Supports<IRegistreRepertoires>(extension);
  return registre ? registre->GetRepertoire(AClef) : Chaine();
}

}  // namespace I_RegistreRepertoires
