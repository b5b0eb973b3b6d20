#include "services/forecast/ImplServiceTrv_Orientation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceOrientation, IServiceOrientation, DescriptionServiceOrientation,
                         cMasqueClientsTrvEtVlm)

TXiOrientation& TServiceOrientation::Xi() const { return *BaseTrv().XiOrientation(); }

void TServiceOrientation::Creer(const Chaine& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeOrientation& AOrientation) {
    AOrientation.Libelle = ALibelle;
    AOrientation.Cycle = ACycle;
  });
}

void TServiceOrientation::Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) {
  RemplacementSurModele(Xi(), ANumeroOrientation, AOrientation);
}

void TServiceOrientation::Supprimer(uint32_t ANumeroOrientation, bool /*AForcerSiParDefaut*/) {
  const uint32_t orientation = ANumeroOrientation;
  SuppressionEnCascade(Xi(), orientation, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    // Each list is taken when its turn comes: a speciality's deletion may
    // change the rows the later steps look at.
    TCardinalDynArray niveaux;
    base.XiRelationOrientationNiveau()->NumerosRelationsDOrientation(orientation, niveaux);
    SupprimerLignes<IServiceRelationOrientationNiveau>(niveaux);
    TCardinalDynArray specialites;
    base.XiSpecialite()->NumerosSpecialitesDOrientation(orientation, specialites);
    SupprimerLignes<IServiceSpecialite>(specialites);
    TCardinalDynArray etablissements;
    base.XiRelationOrientationEtablissement()->NumerosRelationsDOrientation(orientation, etablissements);
    SupprimerLignes<IServiceRelationOrientationEtablissement>(etablissements);
    TCardinalDynArray eleves;
    base.XiOrientationEleve()->NumerosOrientationsDOrientation(orientation, eleves);
    if (eleves.Length() != 0) {
      const IPtr<IServiceOrientationEleve> service = Service<IServiceOrientationEleve>();
      ReecritureParLigne(
          *base.XiOrientationEleve(), eleves, [](TypeOrientationEleve& ALigne) { ALigne.NumeroOrientation = 0; },
          [&](uint32_t ANumero, TypeOrientationEleve& ALigne) { service->Modifier(ANumero, ALigne); });
    }
  });
}

IPtr<IResultat> TServiceOrientation::SupprimerTableau(TOpenArray<uint32_t> ATableauAbsences,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauAbsences, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero, false); });
}
