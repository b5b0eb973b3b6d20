#include "foundation/ExceptionSerialisable.h"

#include "foundation/ExceptionNet.h"
#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_CLASSE(EExceptionSerialisable, Exception, []() -> TObject* { return new EExceptionSerialisable; })
MK_DEFINIR_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur, nullptr)

EExceptionSerialisable::EExceptionSerialisable(const Chaine& AMessage) : Exception(AMessage) {}

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObj) {
  *AObj = nullptr;
  if (AIID == IInterface::IID || AIID == IFSComplet::IID)
    *AObj = static_cast<IFSComplet*>(this);
  else if (AIID == IAvecMetaInfoClasse::IID)
    *AObj = static_cast<IAvecMetaInfoClasse*>(this);
  return *AObj != nullptr ? S_OK : E_NOINTERFACE;
}

int32_t EExceptionSerialisable::_AddRef() { return 1; }

int32_t EExceptionSerialisable::_Release() noexcept { return 1; }

void EExceptionSerialisable::Serialiser(IFormatter* AFormatter, const TFSComplet*) { AFormatter->WriteString(Message()); }

void EExceptionSerialisable::Deserialiser(IFormatter* AFormatter, const TFSComplet*) {
  Chaine message;
  ExigerLecture(AFormatter->ReadString(message));
  SetMessage(message);
}

void EExceptionSerialisable::GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) {
  TSingletonMetaInfo::GetMetaInfoClasse(ClassType(), AMetaInfo);
}

void EExceptionSerialisable::Relancer() const { throw *this; }

EExceptionSerialisable* EExceptionSerialisable::Cloner() const { return new EExceptionSerialisable(*this); }

void EExceptionSerialisable::DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfo) {
  // Held while it is attached: a refused extension is freed on the way out.
  const IPtr<TInstanciateurExceptionSerialisable> instanciateur(new TInstanciateurExceptionSerialisable(AClasse));
  AMetaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse() {
  return DeclarerMetaInfoClasseAvec(StaticClass(), &EExceptionSerialisable::DeclarerInstanciateurs);
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasseAvec(TClass AClasse,
                                                                         void (*ADeclarer)(TClass, IMetaInfoClasse*)) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(AClasse, metaInfo);
  if (metaInfo && !Supports<IInstanciateur>(metaInfo)) ADeclarer(AClasse, metaInfo.get());
  return metaInfo;
}

TObject* TInstanciateurExceptionSerialisable::Instancier() {
  return FClasse->Creer != nullptr ? FClasse->Creer() : nullptr;
}

void DeclarerExceptionsSerialisables() {
  EExceptionSerialisable::DeclarerMetaInfoClasse();
  EResultat::DeclarerMetaInfoClasse();
  EResultatAnnulation::DeclarerMetaInfoClasse();
  EExceptionArretServeurNecessaire::DeclarerMetaInfoClasse();
}
