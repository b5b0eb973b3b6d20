#pragma once
// The local registry of a base: the list that holds one local
// implementation of every service of the base. Creating it creates every
// service, each with the list itself as its own list (so that a service's
// cascades reach the other services of the same registry), and each
// registers itself under its interfaces' GUIDs as it is made; the services
// live as long as the list.
//
// The school registry creates, in this order: the 21 services of the
// base's settings, the 8 services shared by every product, the photos, then
// the 311 table services in the case-insensitive order of their class
// names. The product's registry adds the product's course, relation and
// direct services and the course API (connection identifier 0: no main
// server behind it), and last the import of the sibling grade book.
//
// No two services of a registry may register the same interface: the
// creation checks it service by service and raises, naming the GUID and
// both classes, so that a registry never answers with whichever came last.
//
// The web server's published base and the auxiliary bases get the product's
// registry through IFabriqueServicesLocaux (TFabriqueServicesLocaux, put in
// the extension registry at start). Main thread only.
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "domain/FabriquesBaseServeurHttp.h"

class TBaseXi;
class TBaseXiTrv;
class TBaseXiVlm;
class TNetBase;

namespace ServicesLocauxRegistre {

// Creates one service on the list, over the base object and its persistent
// base.
using TCreateurService = void (*)(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

struct TServiceRecense {
  // The implementation's class.
  const char16_t* Classe;
  TCreateurService Creer;
};

// The school registry's services, in their order (341).
const std::vector<TServiceRecense>& ServicesTrv();
// The product's, after them (7, the grade-book import's last).
const std::vector<TServiceRecense>& ServicesVlm();

// The grade-book import's service runs the import, which sits above the
// services (on the verification of a base): the import's layer declares its
// creator when the program starts (nil withdraws it). While none is
// declared, the import's entry creates nothing, so that a program without
// the import gets every other service.
void DeclarerCreateurImportTessarin(TCreateurService ACreer);

// Creates the services of the table on AListe, in order, over ABase (kept
// by plain pointer: the list is emptied before the base closes). A service
// whose registration replaces the proxy of an earlier service of the table
// raises Exception "Service recensé deux fois %s (%s, %s)": the GUID, the
// earlier class, the later; the services made until then stay on the list.
// What the list held before (a stand-in, a main server's proxy) is replaced
// as each service's registration form says, without complaint; with
// APrealablesDuRegistre it is the school registry's, and replacing it is a
// second registration as well (the earlier class named
// "TProxiesServicesLocauxTrv").
void Creer(const std::vector<TServiceRecense>& AServices, TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
           TNetBase* ANetBase, bool APrealablesDuRegistre = false);

// The school registry's services then the product's, as one table.
const std::vector<TServiceRecense>& ServicesTrvEtVlm();

}  // namespace ServicesLocauxRegistre

class TProxiesServicesLocauxTrv : public TListeProxiesServicesInvocables {
  MK_CLASSE(TProxiesServicesLocauxTrv);

 public:
  // A fresh network identifier, then the school registry's services.
  TProxiesServicesLocauxTrv(TBaseXiTrv* ABaseXiTrv, TNetBase* ANetBase);
};

class TProxiesServicesLocauxVlm : public TProxiesServicesLocauxTrv {
  MK_CLASSE(TProxiesServicesLocauxVlm);

 public:
  // The school registry over the product's base object, then the
  // product's services.
  TProxiesServicesLocauxVlm(TBaseXiVlm* ABaseXiVlm, TNetBase* ANetBase);
};

class TFabriqueServicesLocaux : public TObjetInterfacable, public IFabriqueServicesLocaux {
 public:
  // Free-when-unreferenced.
  TFabriqueServicesLocaux();

  // A new product registry over the base; the caller owns it.
  TListeProxiesServicesInvocables* CreerProxiesServicesLocaux(TBaseXiVlm* ABaseXi, TNetBase* ANetBase) override;

  // Puts a factory in the extension registry, or removes it.
  static void Enregistrer();
  static void Retirer();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
