#pragma once
// TPublisherParametresBase: the publisher of the parameter blocks' topics.
// A block's topic is "PARAMBASE", the block's class name, then the operation's
// name (when the operation is not cNotifGenerique) and the setting's key (when
// there is an operation and a key): subscribing with a shorter path receives
// everything below it. The base's publisher derives from it and answers the
// suspension test. Main thread only.
#include "foundation/PublisherStd.h"

class TParametresBase;

class TPublisherParametresBase : public TPublisherStd {
  MK_CLASSE(TPublisherParametresBase);

 public:
  // Notifies the topic of the block, operation and setting with AArg as the
  // notification's data.
  void NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                             const Chaine& ANomParametre, void* AArg);
  // Subscribes (AAbonner) or unsubscribes ACallback on the same topic;
  // answers the publisher's answer.
  bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                      TParametresBase* AParametreBase, const Chaine& ANomParametre,
                                      TypeOperation AOperation);

  // The topic path of a block, an operation and a setting.
  static TDynArray<Chaine> SujetParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                              const Chaine& ANomParametre);
};
