#include "services/people/ImplServiceTrv_StatutEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_StatutEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceStatutEleve, IServiceStatutEleve, DescriptionServiceStatutEleve,
                         cMasqueClientsTrvEtVlm)

TXiStatutEleve& TServiceStatutEleve::Xi() const { return *BaseTrv().XiStatutEleve(); }

void TServiceStatutEleve::CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AStatutEleve);
}

void TServiceStatutEleve::Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeStatutEleve& AStatut) { AStatut.LibelleLong = ALibelleLong; });
}

void TServiceStatutEleve::Supprimer(uint32_t ANumeroStatutEleve) {
  SuppressionEnCascade(Xi(), ANumeroStatutEleve, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    TXiEleve& eleves = *base.XiEleve();
    const IPtr<IServiceEleve> serviceEleves = Service<IServiceEleve>();
    serviceEleves->ModifierStatutEleveScolariteActiveTableau(
        eleves.GetElevesDeStatutEleve(ANumeroStatutEleve).VersTableau(), 0, OOT_AnnulerSiErreur);
    serviceEleves->ModifierStatutEleveScolaritePrecedenteTableau(
        eleves.GetElevesDeStatutElevePrecedent(ANumeroStatutEleve).VersTableau(), 0, OOT_AnnulerSiErreur);
    TXiEleveGEP& elevesGEP = *base.XiEleveGEP();
    const TCardinalDynArray importes = elevesGEP.GetElevesGEPDeStatutEleve(ANumeroStatutEleve).VersTableau();
    if (importes.Length() == 0) return;
    const IPtr<IServiceEleveGEPDirect> serviceImportes = ServiceListeBase<IServiceEleveGEPDirect>();
    ReecritureParLigne(
        elevesGEP, importes, [](TypeEleveGEP& AEleveGEP) { AEleveGEP.InfoAnneeEnCours.NumeroStatutEleve = 0; },
        [&](uint32_t ANumero, TypeEleveGEP& AEleveGEP) { serviceImportes->ModifierSurModele(ANumero, AEleveGEP); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_StatutEleve_Operations.inc"
