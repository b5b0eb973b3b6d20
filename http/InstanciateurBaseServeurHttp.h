#pragma once
// TInstanciateurBaseServeurHttp: the web publication server's factory of
// open bases. The list of open bases asks it for the couple (base object,
// persistent base) of a base number; each persistent base then calls its
// hooks. It wires every new base to the manager of the web requests, the
// base cache and the server's external-file configuration, and, after each
// read, to the main server's service proxies and the local services; it
// tells the main server when a base is unloaded. The server creates one at
// initialise and gives it to the list of open bases. Counted; main thread only.
#include "link/CustomInstanciateurBase.h"

class TInstanciateurBaseServeurHttp : public TCustomInstanciateurBase {
  MK_CLASSE(TInstanciateurBaseServeurHttp);

 public:
  TInstanciateurBaseServeurHttp();

  // A grades base object of ANumeroBase and its TVlmNetBaseServeurHttp (the
  // product's parameters file, the program's events manager, this
  // instanciator as its personalisation), subscribed to its own events; the
  // web request manager attached to the base object; the base handed to the
  // base cache when one is registered; the server's external-file
  // configuration installed on the base object's external-file table.
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  // The base of number 0 becomes the published base (a second one raises
  // before anything else is done); then the main server's proxies over the
  // interlocutor of kind 1 and the local services are built, the two
  // integrity services of the local set also answer in the remote set, and
  // the base takes both sets.
  void ApresLectureBase(TNetBase* ANetBase) override;
  // Tells the main server, through the interlocutor of kind 1, that the
  // published base (number 0) is unloaded; nothing waits for an answer. A
  // base of another number (a copy read beside it) is not told.
  void SurDechargementBase(TNetBase* ANetBase) override;
  // A new registry of the product's formatters.
  void GetListeFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override;
  // The interlocutor of kind 1 of the registered interlocutor manager;
  // empty when there is none.
  void GetInterlocuteurBase(IPtr<IInterlocuteur>& AInterlocuteur) override;
};
