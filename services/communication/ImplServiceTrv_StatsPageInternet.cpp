#include "services/communication/ImplServiceTrv_StatsPageInternet.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"

MK_DEFINIR_CADRE_SERVICE(TServiceStatsPageInternet, IServiceStatsPageInternet, DescriptionServiceStatsPageInternet,
                         cMasqueClientsTrvEtVlm)

TXiStatsPageInternet& TServiceStatsPageInternet::Xi() const { return *BaseTrv().XiStatsPageInternet(); }

void TServiceStatsPageInternet::CreerSurModele(TypeStatsPageInternet& AStatsPageInternet, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AStatsPageInternet);
}

void TServiceStatsPageInternet::Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, TDateTime ADate,
                                      uint32_t ANombreDAcces, uint32_t ANombreDeVisualisation, TDateTime ATempsSurPage,
                                      uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeStatsPageInternet& AStats) {
    AStats.Onglet = AOnglet;
    AStats.Espace = AEspace;
    AStats.Date = ADate;
    AStats.NombreDAcces = ANombreDAcces;
    AStats.NombreDeVisualisation = ANombreDeVisualisation;
    AStats.TempsSurPage = ATempsSurPage;
  });
}

void TServiceStatsPageInternet::Supprimer(uint32_t ANumeroStatsPageInternet) {
  Suppression(Xi(), ANumeroStatsPageInternet, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_StatsPageInternet_Operations.inc"
