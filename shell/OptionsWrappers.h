#pragma once
// The eight options wrappers, one per option record, and the loading of
// their option files at start, in a fixed order.
#include "shell/OptionsWrapper.h"

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperLibrairies);

 public:
  TOptionsWrapperLibrairies();
};

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperCommunProduits);

 public:
  TOptionsWrapperCommunProduits();
};

class TOptionsWrapperCommunProduitsFichiersInternet : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperCommunProduitsFichiersInternet);

 public:
  TOptionsWrapperCommunProduitsFichiersInternet();
};

class TOptionsWrapperCommunProduitsServeurHttp : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperCommunProduitsServeurHttp);

 public:
  TOptionsWrapperCommunProduitsServeurHttp();
};

class TOptionsWrapperImpressionVIRAMEL : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperImpressionVIRAMEL);

 public:
  TOptionsWrapperImpressionVIRAMEL();
};

class TOptionsWrapperServeurHttp : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperServeurHttp);

 public:
  TOptionsWrapperServeurHttp();
};

class TOptionsWrapperVIRAMEL : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperVIRAMEL);

 public:
  TOptionsWrapperVIRAMEL();
};

class TOptionsWrapperTarvik : public TOptionsWrapperRTTI {
  MK_CLASSE(TOptionsWrapperTarvik);

 public:
  TOptionsWrapperTarvik();
};

// Each option record back to its defaults, then each wrapper's option file
// loaded when present (ChargerDepuisFichier), in the order of the wrappers
// above; with the libraries' option debug set, the web server's Debug and
// FenetreDebug start as on and accessible before its own file is read.
// Called once at start.
void ChargerOptions();
