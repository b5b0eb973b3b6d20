#include "storage/settings/NetParametresTrv_ExportNotanet.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"

MK_DEFINIR_CLASSE(TNetParametresExportNotanet, TNetParametresBaseTarvik, nullptr)

TNetParametresExportNotanet::TNetParametresExportNotanet(TNetBase* ANetBase, TParametresExportNotanet* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresExportNotanet), FBloc(AParametres) {}

void TNetParametresExportNotanet::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetOptionExportMMNonCalculees(static_cast<TypeOptionExportMMNonCalculees>(LireC(AFormatter) & 0xFF));
  FBloc->SetOptionExportMMFacultative(LireB(AFormatter));
}

void TNetParametresExportNotanet::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireC(AFormatter, FBloc->GetOptionExportMMNonCalculees());
  EcrireB(AFormatter, FBloc->GetOptionExportMMFacultative());
}
