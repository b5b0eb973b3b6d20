#include "services/structure/ImplServiceTrv_Departement.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "services/structure/ImplServiceTrv_Ville.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Ville.h"

MK_DEFINIR_CLASSE(TServiceDepartement, TServiceLocal, nullptr)

TServiceDepartement::TServiceDepartement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase) {}

void TServiceDepartement::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceDepartement, cMasqueClientsTrvEtVlm);
}

TXiDepartement& TServiceDepartement::Xi() const { return *BaseTrv().XiDepartement(); }

void TServiceDepartement::CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) {
  ADepartement.Code = TXiDepartement::FormaterCode(ADepartement.Code);
  ANumeroCree = Creation<TypeDepartement>(Xi(), ADepartement);
}

void TServiceDepartement::Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeDepartement>(Xi(), [&](TypeDepartement& ADepartement) {
    ADepartement.Code = TXiDepartement::FormaterCode(ACode);
    ADepartement.Libelle = ALibelle;
  });
}

void TServiceDepartement::Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) {
  RemplacementSurModele<TypeDepartement>(Xi(), ANumeroDepartement, ADepartement);
}

void TServiceDepartement::TraiterVille(uint32_t ANumeroVille) {
  TBaseXiTrv& base = BaseTrv();
  TXiVille& villes = *base.XiVille();
  TypeVille ville;
  villes.LireArticle(ANumeroVille, ville);
  const uint32_t homonyme = villes.ChercherVille(ville.Libelle, 0);
  if (homonyme == 0) {
    // No town of that name outside any department: this one stays, without
    // department.
    Service<IServiceVille>()->ModifierDepartement(ANumeroVille, 0);
    return;
  }
  if (villes.EstReference(ANumeroVille)) {
    ServiceListeBase<IServiceCoordonnees>()->ModifierNumeroVilleTableau(
        TableauNumerosDeCle(base.XiCoordonnees()->FIndexVille, {ANumeroVille}), homonyme, OOT_AnnulerSiErreur);
    Service<IServiceEleve>()->ModifierVilleNaissanceTableau(
        base.XiEleve()->GetElevesDeVilleNaissance(ANumeroVille).VersTableau(), homonyme, OOT_AnnulerSiErreur);
    TServiceVille::DeplacerNaissancesElevesGEP(*this, ANumeroVille, homonyme);
    Service<IServiceCoordonneesMemoire>()->ModifierVilleTableauMemoire(
        base.XiCoordonneesMemoire()->GetCoordonneesDeVille(ANumeroVille).VersTableau(), homonyme, OOT_AnnulerSiErreur);
  }
  // What still refers to the town (the teachers' birth town among them) is
  // cleared by the town's own deletion.
  ServiceListeBase<IServiceVille>()->Supprimer(ANumeroVille);
}

void TServiceDepartement::Supprimer(uint32_t ANumeroDepartement) {
  SuppressionEnCascade(Xi(), ANumeroDepartement, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    // Taken before any change: the merges move and delete towns of the
    // department index being read.
    const TDynArray<uint32_t> villes = TableauNumerosDeCle(base.XiVille()->FIndexDepartement, {ANumeroDepartement});
    for (const uint32_t ville : villes) TraiterVille(ville);
    ServiceListeBase<IServiceCoordonnees>()->ModifierNumeroDepartementTableau(
        TableauNumerosDeCle(base.XiCoordonnees()->FIndexDepartement, {ANumeroDepartement}), 0, OOT_AnnulerSiErreur);
  });
}

bool TServiceDepartement::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceDepartement, IServiceDepartement>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Departement_Operations.inc"
