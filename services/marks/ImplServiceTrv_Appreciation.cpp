#include "services/marks/ImplServiceTrv_Appreciation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAppreciation, IServiceAppreciation, DescriptionServiceAppreciation,
                         cMasqueClientsTrvEtVlm)

TXiAppreciation& TServiceAppreciation::Xi() const { return *BaseTrv().XiAppreciation(); }

void TServiceAppreciation::CreerSurModele(TypeAppreciation& AAppreciation, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAppreciation);
}

void TServiceAppreciation::Creer(uint32_t ANumeroEleve, uint32_t ANumeroClasse, uint32_t ANumeroService,
                                 uint32_t ARangAppreciation, uint32_t ANumeroPeriodeNotation, const Chaine& AIntitule,
                                 uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, true);
  base.XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  base.XiService()->VerifierArticleExiste(ANumeroService, true);
  base.XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAppreciation& AAppreciation) {
    AAppreciation.NumeroEleve = ANumeroEleve;
    AAppreciation.NumeroClasse = ANumeroClasse;
    AAppreciation.NumeroService = ANumeroService;
    AAppreciation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    AAppreciation.Rang = ARangAppreciation;
    if (ARangAppreciation == cRangEvolution)
      AAppreciation.Evolution = ChaineEnEvolution(AIntitule);
    else
      AAppreciation.Intitule = AIntitule;
  });
}

void TServiceAppreciation::Modifier(uint32_t ANumeroAppreciation, TypeAppreciation& AAppreciation) {
  RemplacementSurModele(Xi(), ANumeroAppreciation, AAppreciation);
}

void TServiceAppreciation::Supprimer(uint32_t ANumeroAppreciation) {
  Suppression(Xi(), ANumeroAppreciation, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Appreciation_Operations.inc"
