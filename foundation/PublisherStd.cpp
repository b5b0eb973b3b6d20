#include "foundation/PublisherStd.h"

#include "foundation/TypeListe.h"
#include "platform/Conversions.h"

const char16_t* const cNomsOperations[15] = {
    u"NotifGenerique",      u"AvantCreation",       u"ApresCreation",       u"AvantModification",
    u"ApresModification",   u"AvantSuppression",    u"ApresSuppression",    u"NotifAvantOuverture",
    u"NotifApresOuverture", u"NotifAvantFermeture", u"NotifApresFermeture", u"NotifAnnulation",
    u"NotifApModifSubst",   u"NotifAvSupprSubst",   u"NotifApSupprSubst",
};

MK_DEFINIR_CLASSE(TPublisherStd, TPublisher, nullptr)

TDynArray<Chaine> TPublisherStd::EvenementApi(const Chaine& AObjetRef, TypeOperation AOperation,
                                              int32_t AArticle) {
  TypeListeString sujet;
  sujet.Ajouter(cRacineApi);
  sujet.Ajouter(AObjetRef);
  if (AOperation != cNotifGenerique || AArticle != 0) sujet.Ajouter(cNomsOperations[AOperation]);
  if (AArticle != 0) sujet.Ajouter(IntToStr(AArticle));
  return sujet.Tableau();
}

TDynArray<Chaine> TPublisherStd::EvenementApi(TOpenArray<Chaine> AElements) {
  TypeListeString sujet;
  sujet.Ajouter(cRacineApi);
  sujet.AjouterTableau(AElements);
  return sujet.Tableau();
}

TDynArray<Chaine> TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero) {
  TypeListeString sujet;
  sujet.Ajouter(cRacineHebdo);
  sujet.Ajouter(cNomsOperations[AOperation]);
  if (ANumero != 0) sujet.Ajouter(IntToStr(ANumero));
  return sujet.Tableau();
}

TDynArray<Chaine> TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero,
                                                   int32_t ANumero2) {
  return {cRacineHebdo, cNomsOperations[AOperation], IntToStr(ANumero), IntToStr(ANumero2)};
}

void TPublisherStd::NotifierApi(const Chaine& AObjetRef, TypeOperation AOperation, void* AData,
                                int32_t AArticle) {
  if (NotificationsSuspendues()) return;
  Notifier(EvenementApi(AObjetRef, AOperation, AArticle), AData);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero, void* AData) {
  if (NotificationsSuspendues()) return;
  Notifier(EvenementApiHebdo(AOperation, ANumero), AData);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, int32_t ANumero, int32_t ANumero2,
                                     void* AData) {
  if (NotificationsSuspendues()) return;
  Notifier(EvenementApiHebdo(AOperation, ANumero, ANumero2), AData);
}

TypeOperation TPublisherStd::QuelleOperation(ChaineVue AMorceauEvt) {
  for (int i = cNotifGenerique; i <= cNotifApresSuppression; ++i)
    if (AMorceauEvt == cNomsOperations[i]) return static_cast<TypeOperation>(i);
  return cNotifGenerique;
}

int32_t TPublisherStd::QuelArticle(ChaineVue AMorceauEvt) {
  // Topic elements hold numbers written in decimal: the runtime's other
  // integer notations ("$1F", "0x1F", leading blanks) are not numbers here.
  size_t i = 0;
  if (i < AMorceauEvt.size() && (AMorceauEvt[i] == u'-' || AMorceauEvt[i] == u'+')) ++i;
  if (i == AMorceauEvt.size()) return 0;
  for (size_t j = i; j < AMorceauEvt.size(); ++j)
    if (AMorceauEvt[j] < u'0' || AMorceauEvt[j] > u'9') return 0;
  int32_t valeur = 0;
  return TryStrToInt(AMorceauEvt, valeur) ? valeur : 0;
}

int32_t TPublisherStd::Article(TOpenArray<Chaine> ASuffixe) {
  return (ASuffixe.Length() == 0) ? 0 : QuelArticle(ASuffixe[0]);
}

TypeOperation TPublisherStd::OpEtArticle(TOpenArray<Chaine> ASuffixe, int32_t& AArticle) {
  AArticle = ASuffixe.Length() > 1 ? QuelArticle(ASuffixe[1]) : 0;
  return (ASuffixe.Length() == 0) ? cNotifGenerique : QuelleOperation(ASuffixe[0]);
}

TypeOperation TPublisherStd::NetXiOpEtArticle(TOpenArray<Chaine> ASuffixe, int32_t& AArticle,
                                              Chaine& ANomNetXi) {
  ANomNetXi = (ASuffixe.Length() == 0) ? Chaine() : ASuffixe[0];
  AArticle = ASuffixe.Length() > 2 ? QuelArticle(ASuffixe[2]) : 0;
  return ASuffixe.Length() > 1 ? QuelleOperation(ASuffixe[1]) : cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(TOpenArray<Chaine> ASuffixe, Chaine& AParametre) {
  AParametre = ASuffixe.Length() > 1 ? ASuffixe[1] : Chaine();
  return (ASuffixe.Length() == 0) ? cNotifGenerique : QuelleOperation(ASuffixe[0]);
}

namespace {

TOpenArray<Chaine> SujetApi() {
  static const Chaine sujet[] = {cRacineApi};
  return TOpenArray<Chaine>(sujet, 1);
}

}  // namespace

void TPublisherStd::InhiberAffichage() {
  if (FCompteurInhibationAffichage == 0) ActivationEvenement(SujetApi(), false);
  ++FCompteurInhibationAffichage;
}

void TPublisherStd::DesinhiberAffichage() {
  if (FCompteurInhibationAffichage <= 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement(SujetApi(), true);
}
