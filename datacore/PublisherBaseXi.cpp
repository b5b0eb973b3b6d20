#include "datacore/PublisherBaseXi.h"

#include "datacore/BaseXi.h"
#include "datacore/Xi.h"
#include "platform/Conversions.h"

MK_DEFINIR_CLASSE(TPublisherBaseXi, TPublisherParametresBase, nullptr)

TDynArray<Chaine> TPublisherBaseXi::Sujet(TXi* ATable, TypeOperation AOperation, int32_t ANumeroArticle) {
  const bool avecTable = ATable != nullptr;
  const bool avecOperation = AOperation != cNotifGenerique || ANumeroArticle != 0;
  const bool avecNumero = ANumeroArticle != 0;
  TDynArray<Chaine> sujet(1 + (avecTable ? 1 : 0) + (avecOperation ? 1 : 0) + (avecNumero ? 1 : 0));
  Chaine* elements = sujet.Modifiable();
  int32_t i = 0;
  elements[i++] = cRacineXics;
  if (avecTable) elements[i++] = ATable->ClassName();
  if (avecOperation) elements[i++] = cNomsOperations[AOperation];
  if (avecNumero) elements[i++] = IntToStr(ANumeroArticle);
  return sujet;
}

bool TPublisherBaseXi::Abonner(TXi* ATable, TypeOperation AOperation, int32_t ANumeroArticle,
                               const TypeCallbackNotification& ACallback) {
  const TDynArray<Chaine> sujet = Sujet(ATable, AOperation, ANumeroArticle);
  if (!TPublisher::Abonner(sujet, ACallback)) return false;
  ++FAbonnements[ATable];
  return true;
}

bool TPublisherBaseXi::Desabonner(TXi* ATable, TypeOperation AOperation, int32_t ANumeroArticle,
                                  const TypeCallbackNotification& ACallback) {
  const TDynArray<Chaine> sujet = Sujet(ATable, AOperation, ANumeroArticle);
  if (!TPublisher::Desabonner(sujet, ACallback)) return false;
  const auto it = FAbonnements.find(ATable);
  if (it != FAbonnements.end() && --it->second <= 0) FAbonnements.erase(it);
  return true;
}

void TPublisherBaseXi::Notifier(TXi* ATable, TypeOperation AOperation, void* AData, int32_t ANumeroArticle) {
  if (NotificationsSuspendues()) return;
  // Most tables have no subscriber: building the topic would be wasted.
  if (!FAbonnements.contains(ATable) && !FAbonnements.contains(nullptr)) return;
  TPublisher::Notifier(Sujet(ATable, AOperation, ANumeroArticle), AData);
}

void TPublisherBaseXi::ViderAbonnes() {
  TPublisher::ViderAbonnes();
  FAbonnements.clear();
}

int32_t TPublisherBaseXi::NbAbonnements(TXi* ATable) const {
  const auto it = FAbonnements.find(ATable);
  return it != FAbonnements.end() ? it->second : 0;
}

bool TPublisherBaseXi::NotificationsSuspendues() const { return FBase != nullptr && FBase->EnSimulation(); }
