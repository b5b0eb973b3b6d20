#include "foundation/DictionnaireExtensions.h"

#include <vector>

#include "foundation/ObservateurDictionnaireExtensions.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TDictionnaireExtensions, TObject, nullptr)
MK_DEFINIR_CLASSE(TSingletonDictionnaireExtensions, TClasseFinalisable, nullptr)

namespace {

ObservateurDictionnaireExtensions::TObservateurSuppression& ObservateurSuppression() {
  static ObservateurDictionnaireExtensions::TObservateurSuppression observateur;
  return observateur;
}

}  // namespace

void ObservateurDictionnaireExtensions::Definir(TObservateurSuppression AObservateur) {
  ObservateurSuppression() = std::move(AObservateur);
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid,
                                               const IPtr<IInterface>& AInterface) {
  if (!FExtensions.try_emplace(AGuid, AInterface).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}

void TDictionnaireExtensions::AjouterExtension(TOpenArray<TGUID> AGuids,
                                               const IPtr<IInterface>& AInterface) {
  for (const TGUID& guid : AGuids) AjouterExtension(guid, AInterface);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  const auto it = FExtensions.find(AGuid);
  return it == FExtensions.end() ? nullptr : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  const auto it = FExtensions.find(AGuid);
  if (it == FExtensions.end()) return;
  // Kept until the end: erasing the last entry of the object may free it.
  const IPtr<IInterface> interface = it->second;
  FExtensions.erase(it);
  if (!interface) {
    if (ObservateurSuppression()) ObservateurSuppression()(AGuid);
    return;
  }
  std::vector<TGUID> autres;
  for (const auto& [guid, extension] : FExtensions)
    if (extension.get() == interface.get()) autres.push_back(guid);
  for (const TGUID& guid : autres) FExtensions.erase(guid);
  if (ObservateurSuppression()) ObservateurSuppression()(AGuid);
}

void TDictionnaireExtensions::ViderExtensions() {
  // Released outside the table: an object freed here may use the registry.
  auto extensions = std::move(FExtensions);
  FExtensions.clear();
}

namespace {
TDictionnaireExtensions* gDictionnaireExtensions = nullptr;
}

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Dictionnaire() {
  if (gDictionnaireExtensions == nullptr) {
    gDictionnaireExtensions = new TDictionnaireExtensions;
    EnregistrerFinalisation<TSingletonDictionnaireExtensions>();
  }
  return *gDictionnaireExtensions;
}

void TSingletonDictionnaireExtensions::Finaliser() {
  TDictionnaireExtensions* dictionnaire = gDictionnaireExtensions;
  gDictionnaireExtensions = nullptr;
  delete dictionnaire;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid,
                                                        const IPtr<IInterface>& AInterface) {
  Dictionnaire().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtension(TOpenArray<TGUID> AGuids,
                                                        const IPtr<IInterface>& AInterface) {
  Dictionnaire().AjouterExtension(AGuids, AInterface);
}

IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  return Dictionnaire().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  Dictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() { Dictionnaire().ViderExtensions(); }
