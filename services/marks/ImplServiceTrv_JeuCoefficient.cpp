#include "services/marks/ImplServiceTrv_JeuCoefficient.h"

#include <cstdint>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"

MK_DEFINIR_CADRE_SERVICE(TServiceJeuCoefficient, IServiceJeuCoefficient, DescriptionServiceJeuCoefficient,
                         cMasqueClientsTrvEtVlm)

TXiJeuCoefficient& TServiceJeuCoefficient::Xi() const { return *BaseTrv().XiJeuCoefficient(); }

void TServiceJeuCoefficient::Creer(uint32_t ANumeroClasse, const Chaine& ALibelle, uint32_t ANumeroPeriodeNotation,
                                   uint32_t& ANumeroCree) {
  BaseTrv().XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  BaseTrv().XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeJeuCoefficient& AJeu) {
    AJeu.NumeroClasse = ANumeroClasse;
    AJeu.Libelle = ALibelle;
    AJeu.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  });
}

void TServiceJeuCoefficient::Supprimer(uint32_t ANumeroJeuCoefficient) {
  SuppressionEnCascade(Xi(), ANumeroJeuCoefficient, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    // Each list is taken whole before its first deletion: the deletions
    // change the index it comes from.
    const TypeListeCardinal liens =
        base.XiRelationEleveJeuCoefficient()->NumerosRelationsDeJeuCoefficient(ANumeroJeuCoefficient);
    for (int32_t i = 0; i < liens.Count(); ++i)
      Service<IServiceRelationEleveJeuCoefficient>()->Supprimer(liens.Element(i));
    const TypeListeCardinal coefficients = base.XiCoefficientGeneral()->NumerosCoefficientsDeJeu(ANumeroJeuCoefficient);
    for (int32_t i = 0; i < coefficients.Count(); ++i)
      Service<IServiceCoefficientGeneral>()->Supprimer(coefficients.Element(i));
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_JeuCoefficient_Operations.inc"
