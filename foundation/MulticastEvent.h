#pragma once
// Multicast events: an event type's list of handlers, all called by one
// invocation, with a disable counter; and the manager that keeps one event per
// event type, created on first request.
//
//   using TNotifyEvent = TMethode<void(TObject*)>;
//   TMulticastEventsManager gestionnaire;
//   auto& evt = gestionnaire.Event<TNotifyEvent>();
//   evt.Add(TNotifyEvent(this, &TFiche::SurChangement));
//   evt.Invoke()(this);   // Invoke() is a TNotifyEvent that calls every handler
//
// Main thread only. A handler may remove handlers of the event it is called
// from (itself included): the invocation in progress goes on with the handlers
// that remain, none is skipped or called twice.
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "foundation/Methode.h"
#include "platform/Classe.h"

template <class T = void>
class TMulticastEvent;

// The untyped event: handlers are kept as untyped method references.
template <>
class TMulticastEvent<void> : public TObject {
  MK_CLASSE(TMulticastEvent);

 public:
  TMulticastEvent() = default;
  TMulticastEvent(const TMulticastEvent&) = delete;
  TMulticastEvent& operator=(const TMulticastEvent&) = delete;
  ~TMulticastEvent() override = default;

  // While the count is above 0 an invocation calls nothing.
  void Disable() { ++FDisableCount; }
  void Enable() { --FDisableCount; }
  int32_t DisableCount() const { return FDisableCount; }
  int32_t Count() const { return static_cast<int32_t>(FHandlers.size()); }

 protected:
  // The same handler may be added more than once.
  void AddBrute(const TMethodeBrute& AHandler);
  // Deletes the first entry equal to AHandler; its position, -1 when absent.
  int32_t RemoveBrute(const TMethodeBrute& AHandler);
  int32_t IndexOfBrute(const TMethodeBrute& AHandler) const;

  // Walks the handlers present when the walk starts, in order, keeping its
  // place when handlers are removed meanwhile. Handlers added meanwhile are
  // not called.
  class Parcours {
   public:
    explicit Parcours(TMulticastEvent& AEvenement);
    ~Parcours();
    Parcours(const Parcours&) = delete;
    Parcours& operator=(const Parcours&) = delete;
    // The next handler to call (copied: the list may change during the call).
    bool Suivant(TMethodeBrute& AHandler);

   private:
    friend class TMulticastEvent<void>;
    TMulticastEvent& FEvenement;
    int32_t FIndice = -1;
    int32_t FLimite;
    Parcours* FPrecedent;
  };

 private:
  int32_t FDisableCount = 0;
  std::vector<TMethodeBrute> FHandlers;
  Parcours* FParcours = nullptr;  // innermost invocation in progress
};

// The event of one event type T, a TMethode<void(...)>.
template <class... Args, class Etiquette>
class TMulticastEvent<TMethode<void(Args...), Etiquette>> : public TMulticastEvent<> {
 public:
  using TypeEvenement = TMethode<void(Args...), Etiquette>;

  TMulticastEvent() : FInvoke(this, &TMulticastEvent::Invoquer) {}

  void Add(const TypeEvenement& AHandler) { AddBrute(AHandler.Brute()); }
  int32_t Remove(const TypeEvenement& AHandler) { return RemoveBrute(AHandler.Brute()); }
  int32_t IndexOf(const TypeEvenement& AHandler) const { return IndexOfBrute(AHandler.Brute()); }
  // A handler of type T which, when called, invokes the event with its
  // arguments; it can itself be given where a T is expected.
  const TypeEvenement& Invoke() const { return FInvoke; }

 private:
  void Invoquer(Args... AArgs) {
    if (DisableCount() > 0) return;
    Parcours parcours(*this);
    TMethodeBrute handler;
    while (parcours.Suivant(handler)) TypeEvenement::DepuisBrute(handler)(AArgs...);
  }

  TypeEvenement FInvoke;
};

// Keeps one event per event type, owned; the events go with the manager.
class TMulticastEventsManager : public TObject {
  MK_CLASSE(TMulticastEventsManager);

 public:
  TMulticastEventsManager() = default;
  TMulticastEventsManager(const TMulticastEventsManager&) = delete;
  TMulticastEventsManager& operator=(const TMulticastEventsManager&) = delete;
  ~TMulticastEventsManager() override;

  template <class T>
  TMulticastEvent<T>& Event() {
    TMulticastEvent<>* evenement = Chercher(typeid(T));
    if (evenement == nullptr) evenement = Ranger(typeid(T), new TMulticastEvent<T>());
    return static_cast<TMulticastEvent<T>&>(*evenement);
  }

 private:
  TMulticastEvent<>* Chercher(const std::type_info& AType) const;
  TMulticastEvent<>* Ranger(const std::type_info& AType, TMulticastEvent<>* AEvenement);

  struct Entree {
    const std::type_info* Type;
    TMulticastEvent<>* Evenement;
  };
  std::vector<Entree> FMultiCastEventDict;
};
