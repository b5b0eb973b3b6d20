#include "foundation/ObjetSerialisable.h"

#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_OBJET_SERIALISABLE(TObjetSerialisable, TObjetInterfacable)
MK_DEFINIR_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur, nullptr)

TObjetSerialisable::TObjetSerialisable(bool ALiberationAuto) : TObjetInterfacable(ALiberationAuto) {}

bool TObjetSerialisable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TObjetSerialisable, IFSComplet, IAvecMetaInfoClasse>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TObjetSerialisable::Serialiser(IFormatter*, const TFSComplet*) {}

void TObjetSerialisable::Deserialiser(IFormatter*, const TFSComplet*) {}

void TObjetSerialisable::GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) {
  TSingletonMetaInfo::GetMetaInfoClasse(ClassType(), AMetaInfo);
}

void TObjetSerialisable::DeclarerInstanciateurs(TClass AClasse, TCreationObjetSerialisable ACreation,
                                                IMetaInfoClasse* AMetaInfo) {
  // Each is held while it is attached: a refused extension is freed on the
  // way out.
  const IPtr<TInstanciateurObjetSerialisable> instanciateur(new TInstanciateurObjetSerialisable(AClasse, ACreation));
  AMetaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  const IPtr<TInstanciateurObjetSerialisable> avecLiberation(new TInstanciateurObjetSerialisable(AClasse, ACreation));
  AMetaInfo->AjouterExtension(IInstanciateurObjetSerialisable::IID, avecLiberation.get());
}

IPtr<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(
    TClass AClasse, TCreationObjetSerialisable ACreation,
    void (*ADeclarer)(TClass, TCreationObjetSerialisable, IMetaInfoClasse*)) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo;
  TSingletonMetaInfo::GetMetaInfoClasse(AClasse, metaInfo);
  if (metaInfo && !Supports<IInstanciateur>(metaInfo)) ADeclarer(AClasse, ACreation, metaInfo.get());
  return metaInfo;
}

void TObjetSerialisable::EcrireFaux(IFormatter* AFormatter) { AFormatter->WriteBoolean(false); }

void TObjetSerialisable::LireBooleen(IFormatter* AFormatter) {
  Boolean valeur;
  ExigerLecture(AFormatter->ReadBoolean(valeur));
}

TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable(TClass AClasse, TCreationObjetSerialisable ACreation)
    : TCustomInstanciateur(AClasse), FCreation(ACreation) {}

bool TInstanciateurObjetSerialisable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurObjetSerialisable, IInstanciateurObjetSerialisable>(this, AIID, AObj) ||
         TCustomInstanciateur::ChercherInterface(AIID, AObj);
}

TObject* TInstanciateurObjetSerialisable::Instancier() { return FCreation(false); }

TObject* TInstanciateurObjetSerialisable::InstancierAvecLiberation(bool ALiberationAuto) {
  return FCreation(ALiberationAuto);
}
