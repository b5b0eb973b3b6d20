#include "storage/settings/NetParametresTrv_Contact.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Contact.h"

MK_DEFINIR_CLASSE(TNetParametresContact, TNetParametresBaseTarvik, nullptr)

TNetParametresContact::TNetParametresContact(TNetBase* ANetBase, TParametresContact* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresContact), FBloc(AParametres) {}

void TNetParametresContact::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetIndicatifTelephonique(LireT(AFormatter));
}

void TNetParametresContact::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireT(AFormatter, FBloc->GetIndicatifTelephonique());
}
