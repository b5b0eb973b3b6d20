#include "foundation/ReferencementMutuelDInterfaces.h"

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TReferencementMutuelDInterfaces, TObject, nullptr)
MK_DEFINIR_CLASSE(TLienInterfaces, TObjetInterfacable, nullptr)

ILienInterfaces* TReferencementMutuelDInterfaces::LienDe(const TGUID& AGuid) const {
  const auto it = FAssociations.find(AGuid);
  return it == FAssociations.end() ? nullptr : it->second;
}

void TReferencementMutuelDInterfaces::GetLien(const TGUID& AGuid, IPtr<ILienInterfaces>& ALien) {
  ILienInterfaces* lien = LienDe(AGuid);
  if (lien == nullptr) lien = new TLienInterfaces(this, AGuid);
  ALien = lien;
}

void TReferencementMutuelDInterfaces::Enregistrer(const TGUID& AGuid, ILienInterfaces* ALien) {
  if (ALien == nullptr) {
    FAssociations.erase(AGuid);
    return;
  }
  if (!FAssociations.emplace(AGuid, ALien).second) throw EListError(LoadResString(rsDoublonsNonAutorises));
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid)
    : TObjetInterfacable(true), FReferencement(AReferencement), FGuid(AGuid) {
  FReferencement->Enregistrer(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
  // Only this link's own entry goes: a link whose registration was refused
  // never stood in the table.
  if (FReferencement->LienDe(FGuid) == this) FReferencement->Enregistrer(FGuid, nullptr);
  if (FReferencement->NombreLiens() == 0) delete FReferencement;
}

bool TLienInterfaces::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TLienInterfaces, ILienInterfaces>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TLienInterfaces::GetInterfaceLiee(IPtr<IInterface>& AInterface) { AInterface = FInterfaceLiee; }

void TLienInterfaces::SetInterfaceLiee(IInterface* AInterface) { FInterfaceLiee = AInterface; }

void TLienInterfaces::GetInterfaceDe(const TGUID& AGuid, IPtr<IInterface>& AInterface) {
  IPtr<ILienInterfaces> lien;
  FReferencement->GetLien(AGuid, lien);
  lien->GetInterfaceLiee(AInterface);
}

void TLienInterfaces::SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) {
  IPtr<ILienInterfaces> lien;
  FReferencement->GetLien(AGuid, lien);
  lien->SetInterfaceLiee(AInterface);
}
