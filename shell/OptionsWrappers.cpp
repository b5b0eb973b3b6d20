#include "shell/OptionsWrappers.h"

#include "shell/OptionsLibrairies.h"
#include "shell/OptionsProduits.h"

MK_DEFINIR_CLASSE(TOptionsWrapperLibrairies, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() : TOptionsWrapperRTTI(TypeInfo_TypeOptionsLibrairies) {
  Attacher(&GOptionsLibrairies, &cOptionsLibrairiesDefaut);
}

MK_DEFINIR_CLASSE(TOptionsWrapperCommunProduits, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits()
    : TOptionsWrapperRTTI(TypeInfo_TypeOptionsCommunProduits) {
  Attacher(&GOptionsCommunProduits, &cOptionsCommunProduitsDefaut);
}

MK_DEFINIR_CLASSE(TOptionsWrapperCommunProduitsFichiersInternet, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperCommunProduitsFichiersInternet::TOptionsWrapperCommunProduitsFichiersInternet()
    : TOptionsWrapperRTTI(TypeInfo_TypeOptionsCommunProduitsFichiersInternet) {
  Attacher(&GOptionsCommunProduitsFichiersInternet, &cOptionsCommunProduitsFichiersInternetDefaut);
}

MK_DEFINIR_CLASSE(TOptionsWrapperCommunProduitsServeurHttp, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperCommunProduitsServeurHttp::TOptionsWrapperCommunProduitsServeurHttp()
    : TOptionsWrapperRTTI(TypeInfo_TypeOptionsCommunProduitsServeurHttp) {
  Attacher(&GOptionsCommunProduitsServeurHttp, &cOptionsCommunProduitsServeurHttpDefaut);
}

MK_DEFINIR_CLASSE(TOptionsWrapperImpressionVIRAMEL, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperImpressionVIRAMEL::TOptionsWrapperImpressionVIRAMEL()
    : TOptionsWrapperRTTI(TypeInfo_TypeOptionsApplicationImpression) {
  Attacher(&GOptionsApplicationImpression, &cOptionsApplicationImpressionDefaut);
}

MK_DEFINIR_CLASSE(TOptionsWrapperServeurHttp, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperServeurHttp::TOptionsWrapperServeurHttp()
    : TOptionsWrapperRTTI(TypeInfo_TypeOptionsApplicationServeurHttp) {
  Attacher(&GOptionsApplicationServeurHttp, &cOptionsApplicationServeurHttpDefaut);
}

MK_DEFINIR_CLASSE(TOptionsWrapperVIRAMEL, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperVIRAMEL::TOptionsWrapperVIRAMEL() : TOptionsWrapperRTTI(TypeInfo_TypeOptionsApplication) {
  Attacher(&GOptionsApplication, &cOptionsApplicationDefaut);
}

MK_DEFINIR_CLASSE(TOptionsWrapperTarvik, TOptionsWrapperRTTI, nullptr)
TOptionsWrapperTarvik::TOptionsWrapperTarvik() : TOptionsWrapperRTTI(TypeInfo_TypeOptionsTarvik) {
  Attacher(&GOptionsTarvik, &cOptionsTarvikDefaut);
}

void ChargerOptions() {
  GOptionsLibrairies = cOptionsLibrairiesDefaut;
  GOptionsCommunProduits = cOptionsCommunProduitsDefaut;
  GOptionsCommunProduitsFichiersInternet = cOptionsCommunProduitsFichiersInternetDefaut;
  GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
  GOptionsApplicationImpression = cOptionsApplicationImpressionDefaut;
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  GOptionsApplication = cOptionsApplicationDefaut;
  GOptionsTarvik = cOptionsTarvikDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  // A program started in debug gets the web client's debug switches unless
  // the web server's own file says otherwise.
  if (GOptionsLibrairies.debug) {
    GOptionsApplicationServeurHttp.Debug = true;
    GOptionsApplicationServeurHttp.FenetreDebug = HttpFenetreDebug_Accessible;
  }
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduitsFichiersInternet>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduitsServeurHttp>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperImpressionVIRAMEL>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperServeurHttp>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperVIRAMEL>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperTarvik>();
}
