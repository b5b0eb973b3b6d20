#pragma once
// The school base's mapping of the external-file register: the shared one,
// unchanged. Main thread only.
#include "storage/communication/NetTableCP_FichierExterne.h"

class TNetBase;

class TNetFichierExterne : public TNetFichierExterneCP {
  MK_CLASSE(TNetFichierExterne);

 public:
  using TNetFichierExterneCP::TNetFichierExterneCP;
};

class TInstanciateurFichierExterne {
 public:
  // FICHIEREXTERNE (".SFX"), stored from 20.0.0.0 in the integrated base,
  // 16.0.0.0 in the timetable product, 11.0.0.0 in the grades product;
  // the grades product below 12 reads its older record. Declares the
  // default-row provider with the base's file name.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
