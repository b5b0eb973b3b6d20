#include "services/structure/ImplServiceTrv_ParametresImportQel.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/framework/CadreService.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"

MK_DEFINIR_CADRE_SERVICE(TServiceParametresImportQel, IServiceParametresImportQel,
                         DescriptionServiceParametresImportQel, cMasqueClientsTrvEtVlm)

template <class TChangement>
void TServiceParametresImportQel::Changer(TChangement&& AChangement) {
  TParametresTachesAuto& bloc = *BaseTrv().ParametresTachesAuto();
  TypeParametresLectureAutoQeL parametres = bloc.GetParametresLectureAutoQeL();
  AChangement(parametres);
  bloc.SetParametresLectureAutoQeL(parametres);
}

void TServiceParametresImportQel::ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.FrequenceDActivation = AFrequenceDActivation; });
}

void TServiceParametresImportQel::ModifierHeureImport(TDateTime AHeureImport) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.HeureImport = AHeureImport; });
}

void TServiceParametresImportQel::ModifierIntervalleDImport(uint32_t AIntervalleDImport) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.IntervalleDImport = AIntervalleDImport; });
}

void TServiceParametresImportQel::ModifierRepertoireDeLecture(const Chaine& ARepertoireDeLecture) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.RepertoireDeLecture = ARepertoireDeLecture; });
}

void TServiceParametresImportQel::ModifierDateGenerationQeL(TDateTime ADateGenerationQeL, uint32_t AIndice) {
  // Eight dates: another index would write outside them.
  if (AIndice >= static_cast<uint32_t>(cNbDatesGenerationQeL))
    throw EArgumentInvalide(u"Indice de date de génération invalide : " + UIntToStr(AIndice) + u" (0 à " +
                            IntToStr(cNbDatesGenerationQeL - 1) + u" attendu)");
  Changer([&](TypeParametresLectureAutoQeL& P) { P.DateGenerationQeL[AIndice] = ADateGenerationQeL; });
}

void TServiceParametresImportQel::ModifierDateTimeProchainImportAutoQeL(TDateTime ADateTimeProchainImportAutoQeL) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.DateTimeProchainImportAutoQeL = ADateTimeProchainImportAutoQeL; });
}

void TServiceParametresImportQel::AjouterMessageDAlerteImportAutoQeL(TypeMessageAlerteImportAutoQeL AMessageDAlerte) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.MessagesDAlerte.Inclure(AMessageDAlerte); });
}

void TServiceParametresImportQel::ViderMessagesDAlerteImportAutoQeL() {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.MessagesDAlerte = TypeEnsembleMessagesDAlerte(); });
}

void TServiceParametresImportQel::ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.ImportAutomatiqueDe = AImportAutomatiqueDe; });
}

void TServiceParametresImportQel::ModifierIgnorerGAEV(bool AIgnorerGAEV) {
  Changer([&](TypeParametresLectureAutoQeL& P) { P.IgnorerGAEV = AIgnorerGAEV; });
}
