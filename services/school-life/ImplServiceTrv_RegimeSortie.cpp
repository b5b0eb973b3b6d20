#include "services/school-life/ImplServiceTrv_RegimeSortie.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_RegimeSortie.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRegimeSortie, IServiceRegimeSortie, DescriptionServiceRegimeSortie,
                         cMasqueClientsTrvEtVlm)

TXiRegimeSortie& TServiceRegimeSortie::Xi() const { return *BaseTrv().XiRegimeSortie(); }

void TServiceRegimeSortie::Creer(const Chaine& ACode, const Chaine& ADescription, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRegimeSortie& ARegime) {
    ARegime.Code = ACode;
    ARegime.Description = ADescription;
  });
}

void TServiceRegimeSortie::Supprimer(uint32_t ANumeroRegimeSortie) {
  SuppressionEnCascade(Xi(), ANumeroRegimeSortie, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    // A pupil always wears an exit regime: the built-in one takes the
    // place of the deleted one.
    const uint32_t parDefaut = Xi().NumeroRegimeSortieVide();
    Service<IServiceEleve>()->ModifierRegimeSortieTableau(
        base.XiEleve()->GetElevesDeRegimeSortie(ANumeroRegimeSortie).VersTableau(), parDefaut, OOT_AnnulerSiErreur);
    TXiEleveGEP& elevesGEP = *base.XiEleveGEP();
    ReecritureParLigne(
        elevesGEP, elevesGEP.GetElevesGEPDeRegimeSortie(ANumeroRegimeSortie).VersTableau(),
        [&](TypeEleveGEP& AEleveGEP) { AEleveGEP.InfoAnneeEnCours.NumeroRegimeSortie = parDefaut; },
        [&](uint32_t ANumero, TypeEleveGEP& AEleveGEP) {
          Service<IServiceEleveGEPDirect>()->ModifierSurModele(ANumero, AEleveGEP);
        });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RegimeSortie_Operations.inc"
