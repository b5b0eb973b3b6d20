#include "services/forecast/ImplServiceTrv_Specialite.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/forecast/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSpecialite, IServiceSpecialite, DescriptionServiceSpecialite, cMasqueClientsTrvEtVlm)

TXiSpecialite& TServiceSpecialite::Xi() const { return *BaseTrv().XiSpecialite(); }

void TServiceSpecialite::CreerSurModele(TypeSpecialite& ASpecialite, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASpecialite);
}

void TServiceSpecialite::Creer(const Chaine& ALibelle, uint32_t ANumeroOrientation, uint32_t& ANumeroCree) {
  BaseTrv().XiOrientation()->VerifierArticleExiste(ANumeroOrientation, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSpecialite& ASpecialite) {
    ASpecialite.Libelle = ALibelle;
    ASpecialite.NumeroOrientation = ANumeroOrientation;
  });
}

void TServiceSpecialite::Modifier(uint32_t ANumeroSpecialite, TypeSpecialite& ASpecialite) {
  RemplacementSurModele(Xi(), ANumeroSpecialite, ASpecialite);
}

void TServiceSpecialite::Supprimer(uint32_t ANumeroSpecialite) {
  SuppressionEnCascade(Xi(), ANumeroSpecialite, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray options;
    base.XiRelationSpecialiteOption()->NumerosRelationsDeSpecialite(ANumeroSpecialite, options);
    UnParUn<IServiceRelationSpecialiteOption>(
        options, [](IServiceRelationSpecialiteOption& S, uint32_t ANumero) { S.Supprimer(ANumero); });
    TCardinalDynArray etablissements;
    base.XiRelationSpecialiteEtablissement()->NumerosRelationsDeSpecialite(ANumeroSpecialite, etablissements);
    UnParUn<IServiceRelationSpecialiteEtablissement>(
        etablissements, [](IServiceRelationSpecialiteEtablissement& S, uint32_t ANumero) { S.Supprimer(ANumero); });
    TXiOrientationEleve& orientations = *base.XiOrientationEleve();
    TCardinalDynArray voeux;
    orientations.NumerosOrientationsDeSpecialite(ANumeroSpecialite, voeux);
    if (voeux.Length() == 0) return;
    const IPtr<IServiceOrientationEleve> service = Service<IServiceOrientationEleve>();
    ReecritureParLigne(
        orientations, voeux, [](TypeOrientationEleve& AOrientation) { AOrientation.NumeroSpecialite = 0; },
        [&](uint32_t ANumero, TypeOrientationEleve& AOrientation) { service->Modifier(ANumero, AOrientation); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Specialite_Operations.inc"
