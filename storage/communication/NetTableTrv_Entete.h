#pragma once
// The school base's document headers (ENTETE, in the main file, stored from
// 20.0.0.0 in every product kind): the shared stored form unchanged, and the
// default-row manager that finds the main header after a read, or creates
// it through the headers' service (label "Principal"; never while the
// server's copy is read; a failure leaves none), and records its number in
// the headers table. Main thread only.
#include <cstdint>

#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/communication/NetTableCP_Entete.h"

class TNetBase;

class TNetEntete : public TNetEnteteCP {
  MK_CLASSE(TNetEntete);

 public:
  using TNetEnteteCP::TNetEnteteCP;
};

class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxEntete);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurEntete {
 public:
  // Registers the headers in the main file and declares their manager.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
