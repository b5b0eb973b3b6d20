#include "services/structure/ImplServiceTrv_Zone.h"

#include "base/BaseXiTrv.h"
#include "foundation/TypeListe.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceZone, IServiceZone, DescriptionServiceZone, cMasqueClientsTrvEtVlm)

TXiZone& TServiceZone::Xi() const { return *BaseTrv().XiZone(); }

void TServiceZone::CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) { ANumeroCree = Creation(Xi(), AZone); }

void TServiceZone::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeZone& AZone) { AZone.Libelle = ALibelle; });
}

void TServiceZone::Modifier(uint32_t ANumeroZone, TypeZone& AZone) {
  TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroZone);
  RemplacementSurModele(Xi(), ANumeroZone, AZone);
}

void TServiceZone::Supprimer(uint32_t ANumeroZone, bool AForcerSiParDefaut) {
  // A built-in zone stays whatever the caller asks: the table's permission
  // alone decides, so the flag is not read.
  static_cast<void>(AForcerSiParDefaut);
  SuppressionEnCascade(Xi(), ANumeroZone, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    UnParUn<IServiceEtablissement>(
        base.XiEtablissement()->NumerosEtablissementsDeZone(ANumeroZone).VersTableau(),
        [](IServiceEtablissement& AService, uint32_t AEtablissement) { AService.ModifierZone(AEtablissement, 0); });
    TCardinalDynArray orientations;
    base.XiOrientationEleve()->NumerosOrientationsDeZone(ANumeroZone, orientations);
    UnParUn<IServiceOrientationEleve>(orientations, [](IServiceOrientationEleve& AService, uint32_t AOrientation) {
      AService.ModifierZone(AOrientation, 0);
    });
  });
}

IPtr<IResultat> TServiceZone::SupprimerTableau(TOpenArray<uint32_t> ATableauZones, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauZones, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero, false); });
}
