#pragma once
// The program-wide registry of shared objects by interface GUID. The
// application registers its shared objects at initialisation and removes them
// at stop; users reach each one through a getter that returns it typed:
//   IPtr<IInformationApplication> InformationApplication() {
//     return GetExtensionTypee<IInformationApplication>();
//   }
// Main thread only: the registry takes no lock.
#include <unordered_map>

#include "foundation/ClasseFinalisable.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"

class TDictionnaireExtensions : public TObject {
  MK_CLASSE(TDictionnaireExtensions);

 public:
  // Raises EListError "Doublons non autorisés" when AGuid is already taken,
  // leaving the registry unchanged.
  void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface);
  // Registers AInterface under each GUID, first to last; stops at the first
  // duplicate (raising as above), keeping the GUIDs added before it.
  void AjouterExtension(TOpenArray<TGUID> AGuids, const IPtr<IInterface>& AInterface);
  // Nil when nothing is registered under AGuid.
  IPtr<IInterface> GetExtension(const TGUID& AGuid) const;
  // Removes AGuid and every other GUID under which the same object is
  // registered; nothing when AGuid is not registered.
  void SupprimerExtension(const TGUID& AGuid);
  void ViderExtensions();
  size_t Nombre() const { return FExtensions.size(); }

 private:
  std::unordered_map<TGUID, IPtr<IInterface>, HashGUID> FExtensions;
};

// The registry's single dictionary, created on first use and freed (releasing
// every registered object) by the exit finalisers.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
  MK_CLASSE(TSingletonDictionnaireExtensions);

 public:
  static void AjouterExtension(const TGUID& AGuid, const IPtr<IInterface>& AInterface);
  static void AjouterExtension(TOpenArray<TGUID> AGuids, const IPtr<IInterface>& AInterface);
  static IPtr<IInterface> GetExtension(const TGUID& AGuid);
  static void SupprimerExtension(const TGUID& AGuid);
  static void ViderExtensions();
  static void Finaliser();

 private:
  static TDictionnaireExtensions& Dictionnaire();
};

// The object registered under I's GUID, as I: nil when nothing is registered;
// raises EIntfCastError "Interface non supportée" when the registered object
// lacks I.
template <class I>
IPtr<I> GetExtensionTypee() {
  return InterfaceComme<I>(TSingletonDictionnaireExtensions::GetExtension(I::IID));
}
