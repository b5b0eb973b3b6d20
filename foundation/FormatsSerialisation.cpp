#include "foundation/FormatsSerialisation.h"

#include "foundation/MetaInfo.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"

MK_DEFINIR_CLASSE(TCustomFormatSerialisation, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TFSComplet, TCustomFormatSerialisation, nullptr)
MK_DEFINIR_CLASSE(TFSElements, TFSComplet, nullptr)
MK_DEFINIR_CLASSE(TFSModeRequete, TFSComplet, nullptr)
MK_DEFINIR_CLASSE(TFSModeReponse, TFSComplet, nullptr)
MK_DEFINIR_CLASSE(TFSFichierCommandes, TFSComplet, nullptr)
MK_DEFINIR_CLASSE(TFSFichierCommandesPlusFormat, TFSFichierCommandes, nullptr)
MK_DEFINIR_CLASSE(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes, nullptr)
MK_DEFINIR_CLASSE(TFSTraceInfoInvocation, TFSComplet, nullptr)
MK_DEFINIR_CLASSE(Serialisation, TObject, nullptr)

namespace {

// The one instance of a format class; its constructor is protected.
template <class T>
const T* InstanceFormat() {
  struct TInstance : T {};
  static const TInstance instance;
  return &instance;
}

}  // namespace

const TFSComplet* TFSComplet::Classe() { return InstanceFormat<TFSComplet>(); }
const TFSElements* TFSElements::Classe() { return InstanceFormat<TFSElements>(); }
const TFSModeRequete* TFSModeRequete::Classe() { return InstanceFormat<TFSModeRequete>(); }
const TFSModeReponse* TFSModeReponse::Classe() { return InstanceFormat<TFSModeReponse>(); }
const TFSFichierCommandes* TFSFichierCommandes::Classe() { return InstanceFormat<TFSFichierCommandes>(); }
const TFSFichierCommandesPlusFormat* TFSFichierCommandesPlusFormat::Classe() {
  return InstanceFormat<TFSFichierCommandesPlusFormat>();
}
const TFSFichierCommandesAvantArticleNetXiSerialise* TFSFichierCommandesAvantArticleNetXiSerialise::Classe() {
  return InstanceFormat<TFSFichierCommandesAvantArticleNetXiSerialise>();
}
const TFSTraceInfoInvocation* TFSTraceInfoInvocation::Classe() { return InstanceFormat<TFSTraceInfoInvocation>(); }

// The instance of a derived class calls the parent's operation on itself
// (`TFSComplet::Serialiser(...)` below), so the object receives the format
// first asked for.

void TFSComplet::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSComplet>(AObjet)) i->Serialiser(AFormatter, this);
}

void TFSComplet::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSComplet>(AObjet)) i->Deserialiser(AFormatter, this);
}

void TFSElements::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSElements>(AObjet))
    i->Serialiser(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSElements::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSElements>(AObjet))
    i->Deserialiser(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

void TFSModeRequete::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSModeRequete>(AObjet))
    i->Serialiser(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSModeRequete::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSModeRequete>(AObjet))
    i->Deserialiser(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

void TFSModeReponse::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSModeReponse>(AObjet))
    i->Serialiser(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSModeReponse::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSModeReponse>(AObjet))
    i->Deserialiser(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

void TFSFichierCommandes::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSFichierCommandes>(AObjet))
    i->Serialiser(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSFichierCommandes::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSFichierCommandes>(AObjet))
    i->Deserialiser(AFormatter, this);
  else
    TFSComplet::Deserialiser(AObjet, AFormatter);
}

void TFSFichierCommandesPlusFormat::Serialiser(IInterface*, IFormatter*) const {
  throw Exception(LoadResString(rsEcritureAncienFormat));
}

void TFSFichierCommandesPlusFormat::Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSFichierCommandesPlusFormat>(AObjet))
    i->Deserialiser(AFormatter, this);
  else
    TFSFichierCommandes::Deserialiser(AObjet, AFormatter);
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Serialiser(IInterface*, IFormatter*) const {
  throw Exception(LoadResString(rsEcritureAncienFormat));
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Deserialiser(IInterface* AObjet,
                                                                 IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSFichierCommandesAvantArticleNetXiSerialise>(AObjet))
    i->Deserialiser(AFormatter, this);
  else
    TFSFichierCommandes::Deserialiser(AObjet, AFormatter);
}

void TFSTraceInfoInvocation::Serialiser(IInterface* AObjet, IFormatter* AFormatter) const {
  if (const auto i = Supports<IFSTraceInfoInvocation>(AObjet))
    i->TracerInfoInvocation(AFormatter, this);
  else
    TFSComplet::Serialiser(AObjet, AFormatter);
}

void TFSTraceInfoInvocation::Deserialiser(IInterface*, IFormatter*) const {}

// ------------------------------------------------------------- helpers

void Serialisation::SerialiserObjetAvecFormat(TypeClasseFormatSerialisation AFormat, TObject* AObjet,
                                              IFormatter* AFormatter) {
  if (auto* interface = dynamic_cast<IInterface*>(AObjet)) AFormat->Serialiser(interface, AFormatter);
}

void Serialisation::DeserialiserObjetAvecFormat(TypeClasseFormatSerialisation AFormat, TObject* AObjet,
                                                IFormatter* AFormatter) {
  if (auto* interface = dynamic_cast<IInterface*>(AObjet)) AFormat->Deserialiser(interface, AFormatter);
}

namespace {

TypeClasseFormatSerialisation ToutesLesClasses(int AIndice) {
  switch (AIndice) {
    case 0: return TFSComplet::Classe();
    case 1: return TFSElements::Classe();
    case 2: return TFSTraceInfoInvocation::Classe();
    case 3: return TFSFichierCommandes::Classe();
    case 4: return TFSFichierCommandesPlusFormat::Classe();
    case 5: return TFSFichierCommandesAvantArticleNetXiSerialise::Classe();
    case 6: return TFSModeReponse::Classe();
    case 7: return TFSModeRequete::Classe();
    default: return nullptr;
  }
}

}  // namespace

TypeClasseFormatSerialisation FormatSerialisationDeClasse(TClass AClasse) {
  for (int i = 0; const auto format = ToutesLesClasses(i); ++i)
    if (format->ClassType() == AClasse) return format;
  return nullptr;
}

void DeclarerFormatsSerialisation() {
  for (int i = 0; const auto format = ToutesLesClasses(i); ++i) {
    IPtr<IMetaInfoClasse> metaInfo;
    TSingletonMetaInfo::GetMetaInfoClasse(format->ClassType(), metaInfo);
  }
}
