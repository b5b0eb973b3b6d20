#include "services/forecast/ImplServiceTrv_Option.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"

MK_DEFINIR_CADRE_SERVICE(TServiceOption, IServiceOption, DescriptionServiceOption, cMasqueClientsTrvEtVlm)

TXiOption& TServiceOption::Xi() const { return *BaseTrv().XiOption(); }

void TServiceOption::Creer(const Chaine& AOpt1, const Chaine& AOpt2, const Chaine& AOpt3, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeOption& AOptionCree) {
    AOptionCree.Option1 = AOpt1;
    AOptionCree.Option2 = AOpt2;
    AOptionCree.Option3 = AOpt3;
  });
}

void TServiceOption::Modifier(uint32_t ANumeroOption, TypeOption& AOption) {
  RemplacementSurModele(Xi(), ANumeroOption, AOption);
}

void TServiceOption::Supprimer(uint32_t ANumeroOption) {
  const uint32_t option = ANumeroOption;
  SuppressionEnCascade(Xi(), option, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray liens;
    base.XiRelationSpecialiteOption()->NumerosRelationsDOption(option, liens);
    TCardinalDynArray orientations;
    base.XiOrientationEleve()->NumerosOrientationsDOption(option, orientations);

    UnParUn<IServiceRelationSpecialiteOption>(
        liens, [](IServiceRelationSpecialiteOption& S, uint32_t ALien) { S.Supprimer(ALien); });
    if (orientations.Length() != 0) {
      const IPtr<IServiceOrientationEleve> service = Service<IServiceOrientationEleve>();
      ReecritureParLigne(
          *base.XiOrientationEleve(), orientations, [](TypeOrientationEleve& ALigne) { ALigne.NumeroOption = 0; },
          [&](uint32_t ANumero, TypeOrientationEleve& ALigne) { service->Modifier(ANumero, ALigne); });
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Option_Operations.inc"
