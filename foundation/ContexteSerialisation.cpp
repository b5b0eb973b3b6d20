#include "foundation/ContexteSerialisation.h"

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TContexteSerialisation, TObjetInterfacable, nullptr)

TContexteSerialisation::TContexteSerialisation() : TObjetInterfacable(true) {}

bool TContexteSerialisation::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TContexteSerialisation, IContexteSerialisation>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TObject* TContexteSerialisation::GetObjetNomme(const Chaine& ANom) {
  const auto it = FObjets.find(ANom);
  if (it == FObjets.end()) throw EListError(LoadResString(rsElementIntrouvable));
  return it->second;
}

void TContexteSerialisation::SetObjetNomme(const Chaine& ANom, TObject* AObjet) {
  if (AObjet == nullptr)
    FObjets.erase(ANom);
  else
    FObjets[ANom] = AObjet;
}

void TContexteSerialisation::GetInterfaceNommee(const Chaine& ANom, IPtr<IInterface>& AInterface) {
  const auto it = FInterfaces.find(ANom);
  if (it == FInterfaces.end()) throw EListError(LoadResString(rsElementIntrouvable));
  AInterface = it->second;
}

void TContexteSerialisation::SetInterfaceNommee(const Chaine& ANom, IInterface* AInterface) {
  if (AInterface == nullptr)
    FInterfaces.erase(ANom);
  else
    FInterfaces[ANom] = AInterface;
}
