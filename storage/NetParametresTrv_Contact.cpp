#include "storage/NetParametresTrv_Contact.h"

#include "tables/reference/NomsGroupesParametres.h"
#include "tables/reference/ParametresTrv_Contact.h"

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
