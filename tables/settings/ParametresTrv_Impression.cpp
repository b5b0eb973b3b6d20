#include "tables/settings/ParametresTrv_Impression.h"

MK_DEFINIR_CLASSE(TParametresImpression, TParametresBase, nullptr)

namespace {

using MethodesReleve = TMethodesOptionsImpressionServiceReleve;
using MethodesBulletin = TMethodesOptionsImpressionServiceBulletin;

// Every option of each document: bits 0 to 7, and 0 to 8.
constexpr uint32_t cToutesOptionsReleve = 255;
constexpr uint32_t cToutesOptionsBulletin = 511;

}  // namespace

TParametresImpression::TParametresImpression() { Initialiser(); }

void TParametresImpression::Initialiser() {
  FImprimerMoyenneGenerale = true;
  FImpressionAlarmeSurNombrePages = false;
  FImpressionSeuilAlarmeSurNombrePages = 100;
  FOptionsServiceReleve = MethodesReleve::CardinalEnEnsemble(cToutesOptionsReleve);
  FOptionsSousServiceReleve = FOptionsServiceReleve;
  FImprimerAnnotationReleve = true;
  FOptionsServiceBulletin = MethodesBulletin::CardinalEnEnsemble(cToutesOptionsBulletin);
  FOptionsSousServiceBulletin = FOptionsServiceBulletin;
  FImprimerAnnotationBulletin = true;
}

void TParametresImpression::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationImprimerMoyenneGenerale:
      SetImprimerMoyenneGenerale(AParametres.GetBoolean(u""));
      break;
    case cOperationImpressionAlarmeSurNombrePages:
      SetImpressionAlarmeSurNombrePages(AParametres.GetBoolean(u""));
      break;
    case cOperationImpressionSeuilAlarmeSurNombrePages:
      SetImpressionSeuilAlarmeSurNombrePages(AParametres.GetCardinal(u""));
      break;
    case cOperationParamImpServicesReleve: {
      // Only the changed values travel; the others keep the block's.
      TypeParamImpServicesReleve param = GetParamImpServicesReleve();
      AParametres.TryGetBoolean(u"RIA", param.ImprimerAnnotationReleve);
      uint32_t image = 0;
      if (AParametres.TryGetCardinal(u"ROIS", image)) param.OptionsServiceReleve = MethodesReleve::CardinalEnEnsemble(image);
      if (AParametres.TryGetCardinal(u"ROISS", image))
        param.OptionsSousServiceReleve = MethodesReleve::CardinalEnEnsemble(image);
      SetParamImpServicesReleve(param);
      break;
    }
    case cOperationParamImpBulletin: {
      TypeParamImpBulletin param = GetParamImpBulletin();
      AParametres.TryGetBoolean(u"BIA", param.ImprimerAnnotationBulletin);
      uint32_t image = 0;
      if (AParametres.TryGetCardinal(u"BOIS", image))
        param.OptionsServiceBulletin = MethodesBulletin::CardinalEnEnsemble(image);
      if (AParametres.TryGetCardinal(u"BOISS", image))
        param.OptionsSousServiceBulletin = MethodesBulletin::CardinalEnEnsemble(image);
      SetParamImpBulletin(param);
      break;
    }
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresImpression::SetImprimerMoyenneGenerale(Boolean AValeur) {
  ChangerBooleen(FImprimerMoyenneGenerale, AValeur, cOperationImprimerMoyenneGenerale);
}

void TParametresImpression::SetImpressionAlarmeSurNombrePages(Boolean AValeur) {
  ChangerBooleen(FImpressionAlarmeSurNombrePages, AValeur, cOperationImpressionAlarmeSurNombrePages);
}

void TParametresImpression::SetImpressionSeuilAlarmeSurNombrePages(uint32_t AValeur) {
  ChangerCardinal(FImpressionSeuilAlarmeSurNombrePages, AValeur, cOperationImpressionSeuilAlarmeSurNombrePages);
}

TypeParamImpServicesReleve TParametresImpression::GetParamImpServicesReleve() const {
  return {FImprimerAnnotationReleve, FOptionsServiceReleve, FOptionsSousServiceReleve};
}

TypeParamImpBulletin TParametresImpression::GetParamImpBulletin() const {
  return {FImprimerAnnotationBulletin, FOptionsServiceBulletin, FOptionsSousServiceBulletin};
}

void TParametresImpression::SetParamImpServicesReleve(const TypeParamImpServicesReleve& AParam) {
  TTableauParametres valeurs;
  valeurs.SetLength(3);
  int32_t nombre = 0;
  if (bool(AParam.ImprimerAnnotationReleve) != bool(FImprimerAnnotationReleve))
    AjouterParametre(valeurs, CreerParametreBooleen(AParam.ImprimerAnnotationReleve, u"RIA"), nombre);
  if (!(AParam.OptionsServiceReleve == FOptionsServiceReleve))
    AjouterParametre(
        valeurs, CreerParametreCardinal(MethodesReleve::EnsembleEnCardinal(AParam.OptionsServiceReleve), u"ROIS"),
        nombre);
  if (!(AParam.OptionsSousServiceReleve == FOptionsSousServiceReleve))
    AjouterParametre(
        valeurs,
        CreerParametreCardinal(MethodesReleve::EnsembleEnCardinal(AParam.OptionsSousServiceReleve), u"ROISS"), nombre);
  if (nombre == 0) return;
  AvantModification();
  FImprimerAnnotationReleve = AParam.ImprimerAnnotationReleve;
  FOptionsServiceReleve = AParam.OptionsServiceReleve;
  FOptionsSousServiceReleve = AParam.OptionsSousServiceReleve;
  EnregistrerParametres(cOperationParamImpServicesReleve, valeurs, nombre);
}

void TParametresImpression::SetParamImpBulletin(const TypeParamImpBulletin& AParam) {
  TTableauParametres valeurs;
  valeurs.SetLength(3);
  int32_t nombre = 0;
  if (bool(AParam.ImprimerAnnotationBulletin) != bool(FImprimerAnnotationBulletin))
    AjouterParametre(valeurs, CreerParametreBooleen(AParam.ImprimerAnnotationBulletin, u"BIA"), nombre);
  if (!(AParam.OptionsServiceBulletin == FOptionsServiceBulletin))
    AjouterParametre(
        valeurs,
        CreerParametreCardinal(MethodesBulletin::EnsembleEnCardinal(AParam.OptionsServiceBulletin), u"BOIS"), nombre);
  if (!(AParam.OptionsSousServiceBulletin == FOptionsSousServiceBulletin))
    AjouterParametre(
        valeurs,
        CreerParametreCardinal(MethodesBulletin::EnsembleEnCardinal(AParam.OptionsSousServiceBulletin), u"BOISS"),
        nombre);
  if (nombre == 0) return;
  AvantModification();
  FImprimerAnnotationBulletin = AParam.ImprimerAnnotationBulletin;
  FOptionsServiceBulletin = AParam.OptionsServiceBulletin;
  FOptionsSousServiceBulletin = AParam.OptionsSousServiceBulletin;
  EnregistrerParametres(cOperationParamImpBulletin, valeurs, nombre);
}
