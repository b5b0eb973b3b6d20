#include "services/people/ImplServiceTrv_Provenance.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_Provenance.h"

MK_DEFINIR_CADRE_SERVICE(TServiceProvenance, IServiceProvenance, DescriptionServiceProvenance, cMasqueClientsTrvEtVlm)

TXiProvenance& TServiceProvenance::Xi() const { return *BaseTrv().XiProvenance(); }

void TServiceProvenance::CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AProvenance);
}

void TServiceProvenance::Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeProvenance& AProvenance) { AProvenance.LibelleLong = ALibelleLong; });
}

void TServiceProvenance::Supprimer(uint32_t ANumeroProvenance) {
  const uint32_t provenance = ANumeroProvenance;
  SuppressionEnCascade(Xi(), provenance, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    EnUnAppel<IServiceEleve>(
        base.XiEleve()->GetElevesDeProvenance(provenance).VersTableau(),
        [](IServiceEleve& S, TOpenArray<uint32_t> N) { S.ModifierProvenanceTableau(N, 0, OOT_AnnulerSiErreur); });
    const TDynArray<uint32_t> elevesGEP = base.XiEleveGEP()->GetElevesGEPDeProvenance(provenance).VersTableau();
    if (elevesGEP.Length() == 0) return;
    const IPtr<IServiceEleveGEPDirect> direct = Service<IServiceEleveGEPDirect>();
    ReecritureParLigne(
        *base.XiEleveGEP(), elevesGEP, [](TypeEleveGEP& AEleve) { AEleve.NumeroProvenance = 0; },
        [&](uint32_t ANumero, TypeEleveGEP& AEleve) { direct->ModifierSurModele(ANumero, AEleve); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Provenance_Operations.inc"
