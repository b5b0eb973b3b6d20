#include "datacore/SessionDeTravail.h"

#include "datacore/BaseXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetDonnee.h"

// --------------------------------------------------------- TNetSessionDeTravail

MK_DEFINIR_CLASSE(TNetSessionDeTravail, TObjetInterfacable, nullptr)

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* AEvenements, IInterface* AConteneur,
                                           TNetBase* ANetBase)
    : TObjetInterfacable(AConteneur, false), FEvenements(AEvenements), FNetBase(ANetBase) {}

TNetSessionDeTravail::~TNetSessionDeTravail() {
  FEvenements = nullptr;
  FNetBase = nullptr;
}

bool TNetSessionDeTravail::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TNetSessionDeTravail, ISessionDeTravail>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TNetSessionDeTravail::SuiviActif() { return false; }

void TNetSessionDeTravail::SignalerEnregistrement() {
  if (!FModifiee) return;
  FModifiee = false;
  NotifierChangement();
}

void TNetSessionDeTravail::SignalerModification() {
  if (FModifiee || !SuiviActif()) return;
  FModifiee = true;
  NotifierChangement();
}

bool TNetSessionDeTravail::EstModifiee() { return FModifiee; }

TMulticastEvent<TSessionDeTravailChangeEvent>& TNetSessionDeTravail::GetEvenementChangement() {
  return FEvenements->Event<TSessionDeTravailChangeEvent>();
}

void TNetSessionDeTravail::NotifierChangement() {
  if (FEvenements == nullptr) return;
  GetEvenementChangement().Invoke()(static_cast<ISessionDeTravail*>(this));
}

// ------------------------------------------------ TContexteSerialisationNetBase

MK_DEFINIR_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation, nullptr)

namespace {
const Chaine kNomNetBase = u"NetBase";
const Chaine kNomBaseXi = u"BaseXi";
}  // namespace

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {
  SetObjetNomme(kNomNetBase, ANetBase);
  if (ANetBase != nullptr) SetObjetNomme(kNomBaseXi, static_cast<TObject*>(ANetBase->GetBaseXi()));
}

TObject* TContexteSerialisationNetBase::GetObjetNomme(const Chaine& ANom) {
  if (FNetBase != nullptr) {
    if (TCustomNetDonnee* donnee = FNetBase->GetNetDonneeParNom(ANom)) return donnee;
    if (ANom == kNomBaseXi && FNetBase->GetBaseXi() != nullptr)
      return static_cast<TObject*>(FNetBase->GetBaseXi());
  }
  return TContexteSerialisation::GetObjetNomme(ANom);
}
