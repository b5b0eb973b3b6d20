#include "link/CustomInstanciateurBase.h"

#include "datacore/NetBase.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/SessionDeTravail.h"
#include "link/RessourcesLien.h"
#include "shell/Interlocuteur.h"

MK_DEFINIR_CLASSE(TCustomInstanciateurBase, TObjetInterfacable, nullptr);

TCustomInstanciateurBase::TCustomInstanciateurBase(bool AAvecNetBasePubliee)
    : TObjetInterfacable(true), FAvecNetBasePubliee(AAvecNetBasePubliee) {}

bool TCustomInstanciateurBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCustomInstanciateurBase, IInstanciateurBase, IPersonnalisationNetBase>(this, AIID,
                                                                                                   AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TNetBase* TCustomInstanciateurBase::GetBasePubliee() {
  if (FNetBasePubliee == nullptr) throw Exception(LoadResString(rsAucuneBasePubliee));
  return FNetBasePubliee;
}

void TCustomInstanciateurBase::SetBasePubliee(TNetBase* ANetBase) {
  if (ANetBase == FNetBasePubliee) return;
  if (FNetBasePubliee != nullptr && ANetBase != nullptr)
    throw Exception(LoadResString(rsLienImpossiblePublierDeuxBases));
  IPtr<IInterlocuteur> interlocuteur;
  GetInterlocuteurBase(interlocuteur);
  if (interlocuteur) {
    if (ANetBase != nullptr)
      interlocuteur->SetContexteSerialisation(IPtr<IInterface>(new TContexteSerialisationNetBase(ANetBase)));
    else
      interlocuteur->SetContexteSerialisation(IPtr<IInterface>());
  }
  FNetBasePubliee = ANetBase;
}

void TCustomInstanciateurBase::AvantLectureBase(TNetBase* /*ANetBase*/) {}

void TCustomInstanciateurBase::ApresLectureBase(TNetBase* ANetBase) {
  if (ANetBase != nullptr && ANetBase->GetNumeroBase() == 0) SetBasePubliee(ANetBase);
}

void TCustomInstanciateurBase::AvantFermetureBase(TNetBase* ANetBase) {
  if (ANetBase != nullptr && ANetBase == FNetBasePubliee) SetBasePubliee(nullptr);
}

void TCustomInstanciateurBase::SurDechargementBase(TNetBase* /*ANetBase*/) {}

void TCustomInstanciateurBase::GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) { AListe = nullptr; }
