#include "tables/internships/TableTrv_SuiviStage.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/internships/TableTrv_Stage.h"

MK_DEFINIR_CLASSE(TXiSuiviStage_Base, TXiClientServeur<TypeSuiviStage>, nullptr)
MK_DEFINIR_CLASSE(TXiSuiviStage, TXiSuiviStage_Base, nullptr)

TXiSuiviStage_Base::TXiSuiviStage_Base(TXiLettreType* ALettresTypes, TXiLieuDossier* ALieuxDossier,
                                       TXiMaitreDeStage* AMaitresDeStage, TXiObjetDossier* AObjetsDossier,
                                       TXiSMSType* ASMSTypes, TXiStage* AStages)
    : FLettresTypes(ALettresTypes),
      FLieuxDossier(ALieuxDossier),
      FMaitresDeStage(AMaitresDeStage),
      FObjetsDossier(AObjetsDossier),
      FSMSTypes(ASMSTypes),
      FStages(AStages) {
  FIndexStageDate = DeclarerIndex(false, {u"NumeroStage", u"Date"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexLieuDossier = DeclarerIndex(false, {u"NumeroLieuDossier"});
  FIndexMaitreDeStage = DeclarerIndex(false, {u"NumeroMaitreDeStage"});
  FIndexObjetDossier = DeclarerIndex(false, {u"NumeroObjetDossier"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSuiviStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeSuiviStage>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroLieuDossier", FLieuxDossier, true);
  DeclarerReference(u"NumeroMaitreDeStage", FMaitresDeStage, true);
  DeclarerReference(u"NumeroObjetDossier", FObjetsDossier, false);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
  DeclarerReference(u"NumeroStage", FStages, false);
}

void TXiSuiviStage_Base::NumerosSuivisDeStage(uint32_t ANumeroStage, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexStageDate, {ANumeroStage}, ANumeros);
}

void TXiSuiviStage_Base::NumerosSuivisDeLettreType(uint32_t ANumeroLettreType, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexLettreType, {ANumeroLettreType}, ANumeros);
}

void TXiSuiviStage_Base::NumerosSuivisDeLieuDossier(uint32_t ANumeroLieuDossier, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexLieuDossier, {ANumeroLieuDossier}, ANumeros);
}

void TXiSuiviStage_Base::NumerosSuivisDObjetDossier(uint32_t ANumeroObjetDossier, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexObjetDossier, {ANumeroObjetDossier}, ANumeros);
}

void TXiSuiviStage_Base::NumerosSuivisDeSMSType(uint32_t ANumeroSMSType, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSMSType, {ANumeroSMSType}, ANumeros);
}

TXiSuiviStage::TXiSuiviStage(TXiLettreType* ALettresTypes, TXiLieuDossier* ALieuxDossier,
                             TXiMaitreDeStage* AMaitresDeStage, TXiObjetDossier* AObjetsDossier, TXiSMSType* ASMSTypes,
                             TXiStage* AStages)
    : TXiSuiviStage_Base(ALettresTypes, ALieuxDossier, AMaitresDeStage, AObjetsDossier, ASMSTypes, AStages) {}
