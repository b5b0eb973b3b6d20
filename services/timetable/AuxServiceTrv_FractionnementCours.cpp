#include "services/timetable/AuxServiceTrv_FractionnementCours.h"

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "link/ResultatsServices.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_Domaines.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/timetable/AuxServiceTrv_CompactageCours.h"
#include "services/timetable/ImplServiceTrv_Cours_Direct.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/timetable/TableTrv_Cours.h"

const TResourceString rsDomaineFractionnementIncomplet{"services.DomaineFractionnementIncomplet",
                                                       u"Le domaine de fractionnement est incomplet."};

// A namespace of their own: the sources of a layer are compiled in batches.
namespace AuxFractionnementCours {

// Whether a part of the course keeps none of its placed weeks: the part on
// ADomaine (ASurDomaine) or the rest.
bool SansSemainePlacee(const TypeCours& ACours, const TypeDomaine& ADomaine, bool ASurDomaine) {
  const TypeDomaine partie = ASurDomaine ? ACours.DomaineCours * ADomaine : ACours.DomaineCours - ADomaine;
  return partie == DomaineVide;
}

}  // namespace AuxFractionnementCours

namespace AuxServiceTrv_FractionnementCours {

using namespace AuxFractionnementCours;

TypeDomaine DomaineDeFractionPourCalendrier(TServicePartielCoursDirect& AService, const TypeDomaine& ADomainePeriode,
                                            uint32_t ACalendrier) {
  // The weeks that no period of the calendar covers are left to the other
  // fraction: a split must follow the calendar's periods.
  const TypeDomaine couvertes = AService.BaseTrv().RequetesDomaines()->EtendreAuxPeriodes(DomaineComplet, ACalendrier);
  return ADomainePeriode - (DomaineComplet - couvertes);
}

TypeRefus Fractionner(TServicePartielCoursDirect& AService, uint32_t ACours, const TypeDomaine& ADomaine,
                      uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TBaseXiTrv& base = AService.BaseTrv();
  TypeCours cours;
  if (!AService.TryLireCours(ACours, cours)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  if (!(base.RequetesDomaines()->EtendreAuxPeriodes(ADomaine, cours.NumeroCalendrier) == ADomaine))
    throw EArgumentInvalide(LoadResString(rsDomaineFractionnementIncomplet));

  const IPtr<IServiceCours> api = AService.Service<IServiceCours>();
  const IPtr<ITransactionBase> transaction = AService.CommencerTransaction(false);
  TypeRefus refus;
  uint32_t nouveau = 0;
  try {
    uint32_t numero = ACours;
    if (cours.Parente == CoursFils) {
      numero = cours.NumeroCoursPere;
      AService.LireCours(numero, cours);
    }
    if (base.RequetesCours()->CoursDebordeDomaine(cours, ADomaine)) {
      api->VerrouillerTousCompactages();
      try {
        bool partieSansPlace = false;
        bool resteSansPlace = false;
        if (EstEtatPlace(cours.Etat)) {
          partieSansPlace = SansSemainePlacee(cours, ADomaine, true);
          resteSansPlace = SansSemainePlacee(cours, ADomaine, false);
          if (cours.Parente == CoursPere && !(partieSansPlace && resteSansPlace)) {
            for (const uint32_t fils : base.XiCours()->NumerosCoursFils(numero)) {
              TypeCours enfant;
              AService.LireCours(fils, enfant);
              partieSansPlace = partieSansPlace || SansSemainePlacee(enfant, ADomaine, true);
              resteSansPlace = resteSansPlace || SansSemainePlacee(enfant, ADomaine, false);
            }
          }
        }

        const TypeDomaine autres =
            (cours.DomainePotentiel - ADomaine) * AuxServiceTrv_CompactageCours::SemainesDesFrequences(base);
        const TypeModeDuplicationCours mode = resteSansPlace ? dupFractionnementAvecDepose : dupFractionnement;
        // No week of the frequencies left for the new fraction: no duplicate.
        if (!(autres == DomaineVide)) {
          const TCardinalDynArray duplicatas = AService.Dupliquer({numero}, 0, autres.FSemaines, 0, mode);
          if (duplicatas.Length() > 0) nouveau = duplicatas[0];
        }
        if (nouveau == 0) {
          refus.Inclure(CODE_REFUS_FRACTIONNEMENT);
        } else if (mode == dupFractionnementAvecDepose) {
          refus = refus + api->Deposer(nouveau, DomaineComplet, TypeOptionsDeposeCours{});
        }

        if (refus.EstVide()) {
          TypeCours fraction;
          AService.LireCours(nouveau, fraction);
          const TypeDomaine horsFrequence =
              DomaineComplet - base.ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::H);
          refus = refus + api->ModifierDomainePotentiel(
                              numero, cours.DomainePotentiel - (fraction.DomainePotentiel + horsFrequence),
                              cours.NumeroCalendrier, true);
          if (refus.EstVide() && partieSansPlace) {
            AService.LireCours(numero, cours);
            refus = refus + api->Deposer(numero, cours.DomainePotentiel, TypeOptionsDeposeCours{});
          }
        }
      } catch (...) {
        api->DeverrouillerTousCompactages();
        throw;
      }
      api->DeverrouillerTousCompactages();
    }
  } catch (...) {
    transaction->Annuler();
    throw;
  }
  if (!refus.EstVide()) {
    transaction->Annuler();
    return refus;
  }
  transaction->Valider();
  ANumeroCree = nouveau;
  return refus;
}

}  // namespace AuxServiceTrv_FractionnementCours
