#include "foundation/OutilsSerialisation.h"

#include "foundation/ContexteSerialisation.h"
#include "foundation/Formatter.h"
#include "foundation/MetaInfo.h"
#include "foundation/RessourcesFondation.h"
#include "foundation/XiClientServeurBase.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

void ExigerLecture(int32_t AResultat) {
  if (AResultat < 0) throw EReadError(LoadResString(rsErreurLectureFlux));
}

void VerifierNombreElementsLu(IFormatter* AFormatter, int32_t ANombre, int32_t ATailleMinimale) {
  bool valide = ANombre >= 0;
  if (valide && ANombre > 0) {
    TStream* flux = AFormatter->GetStream();
    const int64_t restants = flux != nullptr ? flux->GetSize() - flux->GetPosition() : 0;
    valide = static_cast<int64_t>(ANombre) * ATailleMinimale <= restants;
  }
  if (!valide) throw EReadError(Format(LoadResString(rsNombreElementsFluxInvalide), {ANombre}));
}

void LireObjet(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat, IPtr<IInterface>& AObjet) {
  // A nested object cut short would otherwise come back as nil, which reads
  // like "NIL": its reads raise, whatever the caller's setting.
  struct LeverPendantLecture {
    IFormatter* Formatter;
    bool Avant;
    ~LeverPendantLecture() { Formatter->SetLeverExceptions(Avant); }
  } lever{AFormatter, AFormatter->GetLeverExceptions()};
  AFormatter->SetLeverExceptions(true);
  AFormatter->ReadObject(AFormat, AObjet);
}

void AbandonnerObjetLu(IPtr<IInterface>& AObjet) {
  if (!AObjet) return;
  TObject* objet = dynamic_cast<TObject*>(AObjet.get());
  if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet)) {
    // Free-when-unreferenced from now on: the last release frees it.
    if (!interfacable->LiberationAuto()) interfacable->Liberer();
    AObjet.reset();
    return;
  }
  AObjet.reset();
  delete objet;
}

TVerrouMetaInfo::TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }

TVerrouMetaInfo::~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }

IPtr<INetXiBase> NetXiDuContexte(IFormatter* AFormatter, const Chaine& ANom) {
  const IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
  // Without a context no name is known: the context's own answer.
  if (!contexte) throw EListError(LoadResString(rsElementIntrouvable));
  // Anything else than a net table is the runtime's class-cast failure.
  const IPtr<INetXiBase> netXi = Supports<INetXiBase>(dynamic_cast<IInterface*>(contexte->GetObjetNomme(ANom)));
  if (!netXi) LeverTranstypageIncorrect();
  return netXi;
}
