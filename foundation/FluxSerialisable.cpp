#include "foundation/FluxSerialisable.h"

#include "foundation/BinaryFormatter.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Format.h"

namespace {
TObject* CreerFluxSerialisable() { return new TFluxSerialisable; }
}  // namespace

MK_DEFINIR_CLASSE(TFluxSerialisable, TMemoryStream, CreerFluxSerialisable)
MK_DEFINIR_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur, nullptr)

HRESULT TFluxSerialisable::QueryInterface(const TGUID& AIID, void** AObj) {
  *AObj = nullptr;
  if (AIID == IInterface::IID || AIID == IFSComplet::IID)
    *AObj = static_cast<IFSComplet*>(this);
  else if (AIID == IAvecMetaInfoClasse::IID)
    *AObj = static_cast<IAvecMetaInfoClasse*>(this);
  return *AObj != nullptr ? S_OK : E_NOINTERFACE;
}

int32_t TFluxSerialisable::_AddRef() { return -1; }

int32_t TFluxSerialisable::_Release() noexcept { return -1; }

void TFluxSerialisable::Serialiser(IFormatter* AFormatter, const TFSComplet*) {
  const int64_t position = GetPosition();
  const IPtr<IBinaryFormatter> binaire = InterfaceComme<IBinaryFormatter>(AFormatter);
  binaire->WriteStream(this);
  SetPosition(position);
  AFormatter->WriteInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  const IPtr<IBinaryFormatter> binaire = InterfaceComme<IBinaryFormatter>(AFormatter);
  binaire->ReadStream(this);
  int64_t position = 0;
  if (AFormatter->ReadInt64(position) < 0) return;
  // A position before the start is no position a writer ever recorded: the
  // bytes are damaged, and a reader of a base or a call catches read errors.
  if (position < 0) throw EReadError(Format(LoadResString(rsPositionFluxInvalide), {position}));
  SetPosition(position);
}

void TFluxSerialisable::GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) {
  DeclarerMetaInfoClasse(ClassType(), AMetaInfo);
}

void TFluxSerialisable::DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  // Held while it is attached: a refused extension is freed on the way out.
  const IPtr<TInstanciateurFluxSerialisable> instanciateur(new TInstanciateurFluxSerialisable(AClasse));
  AMetaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
}

void TFluxSerialisable::DeclarerMetaInfoClasse(TClass AClasse, IPtr<IMetaInfoClasse>& AMetaInfo) {
  TSingletonMetaInfo::GetMetaInfoClasse(AClasse, AMetaInfo);
  if (AMetaInfo && !Supports<IInstanciateur>(AMetaInfo)) DeclarerInstanciateurs(AClasse, AMetaInfo.get());
}

TObject* TInstanciateurFluxSerialisable::Instancier() {
  return FClasse->Creer != nullptr ? FClasse->Creer() : nullptr;
}

void DeclarerFluxSerialisable() {
  IPtr<IMetaInfoClasse> metaInfo;
  TFluxSerialisable::DeclarerMetaInfoClasse(TFluxSerialisable::StaticClass(), metaInfo);
}
