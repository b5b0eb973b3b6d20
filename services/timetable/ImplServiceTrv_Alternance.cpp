#include "services/timetable/ImplServiceTrv_Alternance.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_SaisiePrecision.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAlternance, IServiceAlternance, DescriptionServiceAlternance, cMasqueClientsTrvEtVlm)

TXiAlternance& TServiceAlternance::Xi() const { return *BaseTrv().XiAlternance(); }

void TServiceAlternance::CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AAlternance);
}

void TServiceAlternance::Creer(TypeOrigineCreationAlternance AOrigineCreation, const Chaine& ACode,
                               uint32_t ANumerateur, TypeChoixFrequencePlace AChoixFrequence,
                               const TypeDomaine& ADomaineAlternance, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeAlternance& AAlternance) {
    AAlternance.OrigineCreation = AOrigineCreation;
    AAlternance.Code = ACode;
    AAlternance.Numerateur = ANumerateur;
    AAlternance.ChoixFrequence = AChoixFrequence;
    AAlternance.DomaineAlternance = ADomaineAlternance;
  });
}

bool TServiceAlternance::EstUtilisee(uint32_t ANumeroAlternance) const {
  TBaseXiTrv& base = BaseTrv();
  return base.XiCours()->NumerosCoursDAlternance(ANumeroAlternance).Length() != 0 ||
         base.XiRelationCoursRessource()->NumerosRelationsDAlternance(ANumeroAlternance).Count() != 0 ||
         base.XiSaisiePrecision()->NumerosPrecisionsDAlternance(ANumeroAlternance).Count() != 0 ||
         base.XiRelationAlternancePeriodeCalendrierCalendrier()
                 ->NumerosRelationsPeriodesDAlternance(ANumeroAlternance)
                 .Length() != 0;
}

void TServiceAlternance::SupprimerpourCalendrierhebdoInutilisees() {
  DansTransaction([&] {
    for (const uint32_t numero : NumerosArticles(Xi())) {
      if (!Xi().ArticleExiste(numero)) continue;
      TypeAlternance alternance;
      Xi().LireArticle(numero, alternance);
      if (alternance.OrigineCreation == OCA_Expl_Hebdo && !EstUtilisee(numero)) Supprimer(numero);
    }
  });
}

void TServiceAlternance::Supprimer(uint32_t ANumeroAlternance) {
  SuppressionEnCascade(Xi(), ANumeroAlternance, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const uint32_t vide = Xi().NumeroAlternancePredefinie(OCA_Vide);
    // A course that refuses keeps the alternation: the table's own refusal
    // of the still-named row then undoes the whole deletion.
    for (const uint32_t cours : base.XiCours()->NumerosCoursDAlternance(ANumeroAlternance))
      Service<IServiceCours>()->ModifierAlternance(cours, vide, DomaineComplet);
    const TDynArray<uint32_t> relations =
        base.XiRelationCoursRessource()->NumerosRelationsDAlternance(ANumeroAlternance).VersTableau();
    const TypePrecisionsRelation precisions{cccAlternanceRelation};
    for (const uint32_t relation : relations)
      Service<IServiceRessourceCoursDirect>()->ModifierPrecisionDeRelation(relation, precisions, 0, vide, 0, Chaine());
    const TDynArray<uint32_t> saisies =
        base.XiSaisiePrecision()->NumerosPrecisionsDAlternance(ANumeroAlternance).VersTableau();
    Service<IServiceSaisiePrecision>()->ModifierAlternanceTableau(saisies, vide, OOT_AnnulerSiErreur);
    const TDynArray<uint32_t> liens =
        base.XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosRelationsPeriodesDAlternance(ANumeroAlternance);
    Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Alternance_Operations.inc"
