#include "tables/settings/ParametresTrv_Contact.h"

#include "tables/settings/Type_ParametresCalculateur.h"

MK_DEFINIR_CLASSE(TParametresContact, TParametresBase, nullptr)

void TParametresContact::Initialiser() {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FIndicatifTelephonique = pays.IndicatifTelephoniqueDef;
}

void TParametresContact::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationIndicatifTelephonique:
      SetIndicatifTelephonique(AParametres.GetChaine(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresContact::SetIndicatifTelephonique(const Chaine& AValeur) {
  ChangerChaine(FIndicatifTelephonique, AValeur, cOperationIndicatifTelephonique);
}
