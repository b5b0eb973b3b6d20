#pragma once
// What orders and service proxies need of an interlocutor beyond what the
// shell keeps (its identifier and its serialisation context): the default
// behaviour of the orders sent through it, and the lists of service proxies
// through which that party's services are called or through which it may
// call ours, each list found by its network identifier. The link's
// interlocutors implement it. Main thread only.
#include "datacore/OrdreReseau.h"

class TListeProxiesServicesInvocables;

class IInterlocuteurOrdres : public virtual IInterlocuteur {
 public:
  static constexpr TGUID IID = "{E6CFFB35-789E-4D49-A165-F2E132061F94}"_guid;
  // The interlocutor's own list (not owned by the caller); nil when there
  // is none.
  virtual TListeProxiesServicesInvocables* ListeProxies() = 0;
  virtual TypeClasseComportement ComportementParDefaut() = 0;
  virtual void SetComportementParDefaut(TypeClasseComportement AComportement) = 0;
  // The null GUID gives the own list as it stands (nil when not built); any
  // other the list registered under it. An identifier that is not
  // registered raises "Liste proxies non recensée %s" (the GUID in its text
  // form).
  virtual TListeProxiesServicesInvocables* ListeProxiesParIdentifiant(const TGUID& AIdentifiant) = 0;
  // Registers the list (not owned) under its network identifier; nil is
  // ignored; a second list under the same identifier raises EListError
  // "Doublons non autorisés".
  virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
  // Removes the entry of the list's network identifier; nil is ignored.
  virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;

 protected:
  ~IInterlocuteurOrdres() = default;
};
