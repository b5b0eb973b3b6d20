#pragma once
// TPublisherBaseXi: the publisher of a base object's change notifications.
// A table's topic is "XICS", the table's class name, the kind of change (when
// it is not cNotifGenerique or an article number is given) and the article
// number in decimal (when it is not 0); subscribing with a shorter path
// receives everything below it, "XICS" alone every table's notifications.
// It counts the subscriptions per table (nil: those that name no table) so
// that a notification nobody can receive costs nothing, and publishes nothing
// while its base runs in simulation. Main thread only.
#include <cstdint>
#include <map>

#include "foundation/PublisherParametresBase.h"

class TBaseXi;
class TXi;

class TPublisherBaseXi : public TPublisherParametresBase {
  MK_CLASSE(TPublisherBaseXi);

 public:
  explicit TPublisherBaseXi(TBaseXi* ABase) : FBase(ABase) {}

  // The topic-path forms stay reachable (they are not counted per table).
  using TPublisher::Abonner;
  using TPublisher::Desabonner;
  using TPublisher::Notifier;

  // Subscribe or unsubscribe the callback on the topic of the table (or
  // nil), the kind and the article number; on success the table's count
  // goes up (or down, the entry going at 0).
  bool Abonner(TXi* ATable, TypeOperation AOperation, int32_t ANumeroArticle,
               const TypeCallbackNotification& ACallback);
  bool Desabonner(TXi* ATable, TypeOperation AOperation, int32_t ANumeroArticle,
                  const TypeCallbackNotification& ACallback);
  // Publishes AData on the topic, unless the base is in simulation or
  // neither the table nor nil has a subscription.
  void Notifier(TXi* ATable, TypeOperation AOperation, void* AData, int32_t ANumeroArticle = 0);

  // Drops every subscriber, and the counts with them (the persistent base
  // does it before reading a base).
  void ViderAbonnes();

  // The topic path of a table (or nil), a kind and an article number.
  static TDynArray<Chaine> Sujet(TXi* ATable, TypeOperation AOperation, int32_t ANumeroArticle);
  // The subscriptions counted for the table (nil: naming no table).
  int32_t NbAbonnements(TXi* ATable) const;
  TBaseXi* Base() const { return FBase; }

 protected:
  bool NotificationsSuspendues() const override;

 private:
  TBaseXi* FBase;                          // not owned: the base owns the publisher
  std::map<TXi*, int32_t> FAbonnements;  // table (or nil) -> subscription count
};
