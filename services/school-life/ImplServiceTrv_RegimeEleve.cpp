#include "services/school-life/ImplServiceTrv_RegimeEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_RegimeEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRegimeEleve, IServiceRegimeEleve, DescriptionServiceRegimeEleve,
                         cMasqueClientsTrvEtVlm)

TXiRegimeEleve& TServiceRegimeEleve::Xi() const { return *BaseTrv().XiRegimeEleve(); }

void TServiceRegimeEleve::CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARegimeEleve);
}

void TServiceRegimeEleve::Creer(const Chaine& ALibelleLong, TypeRepasEleve AGenreRegime, bool AInternat,
                                uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRegimeEleve& ARegime) {
    ARegime.LibelleLong = ALibelleLong;
    ARegime.GenreRegime = AGenreRegime;
    ARegime.Internat = AInternat;
  });
}

void TServiceRegimeEleve::Supprimer(uint32_t ANumeroRegimeEleve) {
  SuppressionEnCascade(Xi(), ANumeroRegimeEleve, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    // The pupils' own changes (their weekly meals follow the regime) are
    // the pupils' service's, which is called even without pupil.
    Service<IServiceEleve>()->ModifierRegimeTableau(
        base.XiEleve()->GetElevesDeRegimeEleve(ANumeroRegimeEleve).VersTableau(), 0, false, OOT_AnnulerSiErreur);
    TXiEleveGEP& elevesGEP = *base.XiEleveGEP();
    ReecritureParLigne(
        elevesGEP, elevesGEP.GetElevesGEPDeRegimeEleve(ANumeroRegimeEleve).VersTableau(),
        [&](TypeEleveGEP& AEleveGEP) { AEleveGEP.InfoAnneeEnCours.NumeroRegimeEleve = 0; },
        [&](uint32_t ANumero, TypeEleveGEP& AEleveGEP) {
          Service<IServiceEleveGEPDirect>()->ModifierSurModele(ANumero, AEleveGEP);
        });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RegimeEleve_Operations.inc"
