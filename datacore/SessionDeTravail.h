#pragma once
// Two companions of a persistent base. The work session tracks whether the
// base changed since it was last saved and announces each change of that
// state through an event kept in the base's events manager, so that screens
// and services can show or act on unsaved changes. The serialisation context
// of a base is what every formatter of the base's files uses to resolve
// names while reading: the base itself ("NetBase"), its base object
// ("BaseXi"), and any persistent datum by its name.
// Main thread only.
#include "foundation/ContexteSerialisation.h"
#include "foundation/MulticastEvent.h"

class TNetBase;
class TNetSessionDeTravail;

class ISessionDeTravail : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{852879F7-EC6D-4AD0-8C2B-E5213F1684ED}"_guid;
  // When modified: clears the flag and fires the change event.
  virtual void SignalerEnregistrement() = 0;
  // When not modified and changes are tracked: sets the flag and fires the
  // change event.
  virtual void SignalerModification() = 0;
  virtual bool EstModifiee() = 0;

 protected:
  ~ISessionDeTravail() = default;
};

struct EtiquetteSessionDeTravailChangeEvent;
// Told, with the session, each time its modified flag changes.
using TSessionDeTravailChangeEvent = TMethode<void(ISessionDeTravail*), EtiquetteSessionDeTravailChangeEvent>;

// Contained in its base, which counts for it; the base frees it.
class TNetSessionDeTravail : public TObjetInterfacable, public ISessionDeTravail {
  MK_CLASSE(TNetSessionDeTravail);

 public:
  // AEvenements: the base's own events manager (not owned), which keeps the
  // change event; AConteneur: the base as the object that counts.
  TNetSessionDeTravail(TMulticastEventsManager* AEvenements, IInterface* AConteneur, TNetBase* ANetBase);
  ~TNetSessionDeTravail() override;

  // Whether changes are tracked: false in this class, so that the default
  // session never becomes modified.
  virtual bool SuiviActif();

  void SignalerEnregistrement() override;
  void SignalerModification() override;
  bool EstModifiee() override;

  // Created in the manager on first use.
  TMulticastEvent<TSessionDeTravailChangeEvent>& GetEvenementChangement();
  TNetBase* GetNetBase() const { return FNetBase; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  void NotifierChangement();

  TMulticastEventsManager* FEvenements;
  bool FModifiee = false;
  TNetBase* FNetBase;
};

// The class reference of a work-session class: its virtual constructor.
using TNetSessionDeTravailClass = TNetSessionDeTravail* (*)(TMulticastEventsManager* AEvenements,
                                                            IInterface* AConteneur, TNetBase* ANetBase);

template <class T>
TNetSessionDeTravailClass ClasseSessionDeTravail() {
  return [](TMulticastEventsManager* AEvenements, IInterface* AConteneur, TNetBase* ANetBase) -> TNetSessionDeTravail* {
    return new T(AEvenements, AConteneur, ANetBase);
  };
}

// Created free-when-unreferenced, one per base file.
class TContexteSerialisationNetBase : public TContexteSerialisation {
  MK_CLASSE(TContexteSerialisationNetBase);

 public:
  // Registers "NetBase" (the base) and "BaseXi" (its base object).
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase);

  // The base's persistent datum of that name (old names translated) when
  // there is one; otherwise the named objects. "BaseXi" answers the base
  // object the base has now, which may have been given after the context was
  // made (the parameters file's context is made before the base has one).
  TObject* GetObjetNomme(const Chaine& ANom) override;

  TNetBase* GetNetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;
};
