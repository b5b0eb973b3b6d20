#include "foundation/PublisherParametresBase.h"

#include "foundation/ParametresBase.h"

MK_DEFINIR_CLASSE(TPublisherParametresBase, TPublisherStd, nullptr)

TDynArray<Chaine> TPublisherParametresBase::SujetParametreBase(TParametresBase* AParametreBase,
                                                               TypeOperation AOperation,
                                                               const Chaine& ANomParametre) {
  const bool avecOperation = AOperation != cNotifGenerique;
  const bool avecNom = avecOperation && !ANomParametre.empty();
  TDynArray<Chaine> sujet(2 + (avecOperation ? 1 : 0) + (avecNom ? 1 : 0));
  Chaine* elements = sujet.Modifiable();
  elements[0] = cRacineParamBase;
  elements[1] = AParametreBase->ClassName();
  if (avecOperation) elements[2] = cNomsOperations[AOperation];
  if (avecNom) elements[3] = ANomParametre;
  return sujet;
}

void TPublisherParametresBase::NotifierParametreBase(TParametresBase* AParametreBase, TypeOperation AOperation,
                                                     const Chaine& ANomParametre, void* AArg) {
  Notifier(SujetParametreBase(AParametreBase, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                                              TParametresBase* AParametreBase,
                                                              const Chaine& ANomParametre, TypeOperation AOperation) {
  return AbonnerOuDesabonner(AAbonner, SujetParametreBase(AParametreBase, AOperation, ANomParametre), ACallback);
}
