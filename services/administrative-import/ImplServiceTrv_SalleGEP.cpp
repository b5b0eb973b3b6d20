#include "services/administrative-import/ImplServiceTrv_SalleGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CADRE_SERVICE(TServiceSalleGEP, IServiceSalleGEP, DescriptionServiceSalleGEP, cMasqueClientsTrvEtVlm)

TXiSalleGEP& TServiceSalleGEP::Xi() const { return *BaseTrv().XiSalleGEP(); }

void TServiceSalleGEP::CreerSurModele(TypeSalleGEP& ASalleGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ASalleGEP);
}

void TServiceSalleGEP::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeSalleGEP& ASalleGEP) { ASalleGEP.Nom = ANom; });
}

void TServiceSalleGEP::Supprimer(uint32_t ANumeroSalleGEP) {
  SuppressionEnCascade(Xi(), ANumeroSalleGEP, Controle::Existence, [&] {
    UnParUn<IServiceSalle>(BaseTrv().XiSalle()->NumerosSallesDeSalleGEP(ANumeroSalleGEP).VersTableau(),
                           [](IServiceSalle& S, uint32_t N) { S.ModifierSalleGEP(N, 0); });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_SalleGEP_Operations.inc"
