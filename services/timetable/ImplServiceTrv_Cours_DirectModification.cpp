// The changes of one attribute over a list of courses: over a domain of
// weeks (a course running beyond the weeks asked is split first, so that
// only its part on those weeks changes), or over whole courses, with their
// children where the rule says so.
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/Types_TraitementEmploiDuTemps.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_Alternance.h"
#include "queries/Requetes_Domaines.h"
#include "services/timetable/ImplServiceTrv_Cours_Direct.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_Site.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace CoursDirectModif {

using Types_TraitementEmploiDuTemps::AjouterCodeRefus;
using Types_TraitementEmploiDuTemps::AjouterRefus;

// The state a lock asks for.
TypeEtatCours EtatDeVerrou(TypeVerrou AVerrou) {
  return AVerrou == VerrouilleMemePlace ? TypeEtatCours::Impose : TypeEtatCours::Pose;
}

// ---------------------------------------------------------------- over a domain

// The change of a course over the weeks asked; APere is the parent's record
// when the course is one of its children, nil otherwise. Answers whether
// the record changed.
using TModificationCours = std::function<bool(TypeCours& ACours, const TypeCours* APere)>;

enum class RegleFils : uint8_t {
  // A parent's children are left as they are.
  Jamais,
  // Each child of a changed parent gets the change, and is written when its
  // record changed.
  SiModifie,
};

struct TChangementSurDomaine {
  // Nil: every course takes the change.
  std::function<bool(const TypeCours&)> Filtre;
  TModificationCours Modification;
  RegleFils Fils;
};

// Field := value.
template <class T>
TModificationCours Affectation(T TypeCours::*AChamp, T AValeur) {
  return [AChamp, AValeur](TypeCours& ACours, const TypeCours*) {
    if (ACours.*AChamp == AValeur) return false;
    ACours.*AChamp = AValeur;
    return true;
  };
}

TypeRefusMultiple ChangerSurDomaine(TServicePartielCoursDirect& AService, TOpenArray<uint32_t> AListeCours,
                                    const TypeDomaineHebdomadaire& ADomaine, const TChangementSurDomaine& AChangement) {
  TypeRefusMultiple refus;
  const TypeDomaine domaine(ADomaine);
  if (AListeCours.Length() == 0 || domaine == DomaineVide) return refus;
  TBaseXiTrv& base = AService.BaseTrv();
  std::vector<uint32_t> modifies;
  for (const uint32_t numero : AListeCours) {
    TypeCours cours;
    if (!AService.TryLireCours(numero, cours)) {
      AjouterCodeRefus(refus, CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    // The change follows the calendar's periods: it applies to every week of
    // the periods that the weeks asked touch.
    const TypeDomaine ajuste = base.RequetesDomaines()->EtendreAuxPeriodes(domaine, cours.NumeroCalendrier);
    // A course with no week among those asked, nor in their periods, has
    // nothing to change there: the split would leave it whole, and the
    // change would then reach weeks nobody asked for.
    if (!SeRencontrent(cours.DomainePotentiel, ajuste) && !SeRencontrent(cours.DomainePotentiel, domaine)) continue;
    if (!(cours.DomainePotentiel - ajuste == DomaineVide)) {
      uint32_t fraction = 0;
      const TypeRefus refusFractionnement = AService.Fractionner(numero, ajuste.FSemaines, fraction);
      if (!refusFractionnement.EstVide()) {
        AjouterRefus(refus, refusFractionnement);
        continue;
      }
      AService.LireCours(numero, cours);
    }
    if (AChangement.Filtre && !AChangement.Filtre(cours)) {
      AjouterCodeRefus(refus, CODE_REFUS_CONDITIONS_SPECIFIQUES);
      continue;
    }
    AChangement.Modification(cours, nullptr);
    AService.DoModifierCours(numero, cours);
    modifies.push_back(numero);
    if (cours.Parente != CoursPere || AChangement.Fils == RegleFils::Jamais) continue;
    for (const uint32_t numeroFils : base.XiCours()->NumerosCoursFils(numero)) {
      TypeCours fils;
      if (!AService.TryLireCours(numeroFils, fils)) continue;
      if (AChangement.Modification(fils, &cours)) AService.DoModifierCours(numeroFils, fils);
    }
  }
  // An empty list would compact nothing.
  if (!modifies.empty()) AService.VerrouillerCompactage(0, modifies, 0);
  return refus;
}

// ---------------------------------------------------------------- over whole courses

struct TChangementListe {
  // The refusal of a course of the list, CODE_REFUS_OK when it takes the
  // change; nil: none is refused.
  std::function<TypeCodeRefus(const TypeCours&)> Refus;
  // Whether a child of a parent that takes the change gets it too (both as
  // they were before any change); nil: the children are left as they are.
  std::function<bool(const TypeCours& APere, const TypeCours& AFils)> FilsConcerne;
  std::function<void(TypeCours&)> Modification;
  // Each course of the list, with its children, in a transaction of its own.
  bool TransactionParCours = false;
};

// Every course that takes the change (each followed by the children that
// follow it) is gathered before any is written, so that the children are
// chosen on their parent's former values; each is then read again, changed
// and written.
TypeRefusMultiple ChangerListe(TServicePartielCoursDirect& AService, TOpenArray<uint32_t> AListeCours,
                               const TChangementListe& AChangement) {
  TypeRefusMultiple refus;
  TXiCours& tableCours = *AService.BaseTrv().XiCours();
  std::vector<std::vector<uint32_t>> groupes;
  // A course is written once, even when it is listed and also the child of
  // a listed parent.
  std::set<uint32_t> retenus;
  for (const uint32_t numero : AListeCours) {
    TypeCours cours;
    if (!AService.TryLireCours(numero, cours)) {
      AjouterCodeRefus(refus, CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    if (AChangement.Refus) {
      const TypeCodeRefus code = AChangement.Refus(cours);
      if (code != CODE_REFUS_OK) {
        AjouterCodeRefus(refus, code);
        continue;
      }
    }
    std::vector<uint32_t> groupe;
    if (retenus.insert(numero).second) groupe.push_back(numero);
    if (AChangement.FilsConcerne && cours.Parente == CoursPere) {
      for (const uint32_t numeroFils : tableCours.NumerosCoursFils(numero)) {
        TypeCours fils;
        if (AService.TryLireCours(numeroFils, fils) && AChangement.FilsConcerne(cours, fils) &&
            retenus.insert(numeroFils).second)
          groupe.push_back(numeroFils);
      }
    }
    if (!groupe.empty()) groupes.push_back(std::move(groupe));
  }
  for (const std::vector<uint32_t>& groupe : groupes) {
    const auto ecrire = [&] {
      for (const uint32_t numero : groupe) {
        TypeCours cours;
        AService.LireCours(numero, cours);
        AChangement.Modification(cours);
        AService.DoModifierCours(numero, cours);
      }
    };
    if (AChangement.TransactionParCours)
      AService.DansTransaction(ecrire);
    else
      ecrire();
  }
  return refus;
}

bool TousLesFils(const TypeCours&, const TypeCours&) { return true; }

TypeCodeRefus RefusFils(const TypeCours& ACours) {
  return ACours.Parente == CoursFils ? CODE_REFUS_COURS_FILS : CODE_REFUS_OK;
}

TypeCodeRefus RefusNonPlace(const TypeCours& ACours) {
  return EstEtatPlace(ACours.Etat) ? CODE_REFUS_OK : CODE_REFUS_COURS_NON_PLACE;
}

}  // namespace CoursDirectModif

// Qualified below: the using directives of other sources of the same batch
// could make a short name ambiguous.
namespace Cdm = CoursDirectModif;

void TServicePartielCoursDirect::ModifierSurModele(uint32_t ANumeroCours, const TypeCours& AModele) {
  BaseTrv().XiCours()->VerifierArticleExiste(ANumeroCours, false);
  TypeCours stocke;
  LireCours(ANumeroCours, stocke);
  TypeCours cours = AModele;
  cours.Ident = stocke.Ident;
  DoModifierCours(ANumeroCours, cours);
}

// ---- Over a domain

TypeRefusMultiple TServicePartielCoursDirect::ModifierCoEnseignement(TOpenArray<uint32_t> AListeCours,
                                                                     const TypeDomaineHebdomadaire& ADomaine,
                                                                     bool AValeur) {
  // Co-teaching is only ever cleared here: asking for it refuses every course.
  return Cdm::ChangerSurDomaine(
      *this, AListeCours, ADomaine,
      {[AValeur](const TypeCours&) { return !AValeur; }, Cdm::Affectation(&TypeCours::CoEnseignement, Boolean(AValeur)),
       Cdm::RegleFils::Jamais});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierAvecInterClasse(TOpenArray<uint32_t> AListeCours,
                                                                      const TypeDomaineHebdomadaire& ADomaine,
                                                                      bool AValeur) {
  return Cdm::ChangerSurDomaine(
      *this, AListeCours, ADomaine,
      {nullptr, Cdm::Affectation(&TypeCours::AvecInterClasse, Boolean(AValeur)), Cdm::RegleFils::SiModifie});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierSite(TOpenArray<uint32_t> AListeCours,
                                                           const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) {
  BaseTrv().XiSite()->VerifierArticleExiste(ASite, true);
  return Cdm::ChangerSurDomaine(*this, AListeCours, ADomaine,
                                {nullptr, Cdm::Affectation(&TypeCours::NumeroSite, ASite), Cdm::RegleFils::SiModifie});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierPonderation(TOpenArray<uint32_t> AListeCours,
                                                                  const TypeDomaineHebdomadaire& ADomaine,
                                                                  uint32_t APonderation) {
  BaseTrv().XiPonderation()->VerifierArticleExiste(APonderation, false);
  return Cdm::ChangerSurDomaine(
      *this, AListeCours, ADomaine,
      {nullptr, Cdm::Affectation(&TypeCours::NumeroPonderation, APonderation), Cdm::RegleFils::SiModifie});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierAlternance(TOpenArray<uint32_t> AListeCours,
                                                                 const TypeDomaineHebdomadaire& ADomaine,
                                                                 uint32_t AAlternance) {
  BaseTrv().XiAlternance()->VerifierArticleExiste(AAlternance, true);
  TRequetesAlternance& requetes = *BaseTrv().RequetesAlternance();
  const Cdm::TModificationCours modification = [&requetes, AAlternance](TypeCours& ACours, const TypeCours* APere) {
    uint32_t alternance = APere != nullptr && ACours.Periode != APere->Periode ? 0 : AAlternance;
    // No course may be stored without an alternance: 0 asks for the one the
    // course's own weeks amount to (its automatic alternance).
    if (alternance == 0) alternance = requetes.AlternanceDeCours(ACours);
    if (ACours.NumeroAlternance == alternance) return false;
    ACours.NumeroAlternance = alternance;
    return true;
  };
  return Cdm::ChangerSurDomaine(*this, AListeCours, ADomaine, {nullptr, modification, Cdm::RegleFils::SiModifie});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierModalite(TOpenArray<uint32_t> AListeCours,
                                                               const TypeDomaineHebdomadaire& ADomaine,
                                                               uint32_t AModalite) {
  BaseTrv().XiModalite()->VerifierArticleExiste(AModalite, false);
  return Cdm::ChangerSurDomaine(
      *this, AListeCours, ADomaine,
      {nullptr, Cdm::Affectation(&TypeCours::NumeroModalite, AModalite), Cdm::RegleFils::SiModifie});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierLibelle(TOpenArray<uint32_t> AListeCours,
                                                              const TypeDomaineHebdomadaire& ADomaine,
                                                              uint32_t ALibelle) {
  BaseTrv().XiLibelleCours()->VerifierArticleExiste(ALibelle, true);
  return Cdm::ChangerSurDomaine(
      *this, AListeCours, ADomaine,
      {nullptr, Cdm::Affectation(&TypeCours::NumeroLibelle, ALibelle), Cdm::RegleFils::SiModifie});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierStatutExportationSTS(TOpenArray<uint32_t> AListeCours,
                                                                           TypeStatutExportationSTSWEB AValeur,
                                                                           const TypeDomaineHebdomadaire& ADomaine) {
  return Cdm::ChangerSurDomaine(
      *this, AListeCours, ADomaine,
      {nullptr, Cdm::Affectation(&TypeCours::StatutExportationSTSWEB, AValeur), Cdm::RegleFils::SiModifie});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierChoixSemaine(TOpenArray<uint32_t> AListeCours,
                                                                   TypeChoixSemaine AValeur,
                                                                   const TypeDomaineHebdomadaire& ADomaine) {
  return Cdm::ChangerSurDomaine(*this, AListeCours, ADomaine,
                                {nullptr, Cdm::Affectation(&TypeCours::ChoixSemaine, AValeur), Cdm::RegleFils::Jamais});
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierVerrouSurDomaine(TOpenArray<uint32_t> AListeCours,
                                                                       const TypeDomaineHebdomadaire& ADomaine,
                                                                       TypeVerrou AVerrou) {
  const TypeEtatCours cible = Cdm::EtatDeVerrou(AVerrou);
  const Cdm::TModificationCours modification = [cible](TypeCours& ACours, const TypeCours*) {
    // Only a placed course can be locked or unlocked.
    if (!EstEtatPlace(ACours.Etat) || ACours.Etat == cible) return false;
    ACours.Etat = cible;
    if (cible == TypeEtatCours::Impose) ACours.VerrouJaune = false;
    return true;
  };
  return Cdm::ChangerSurDomaine(*this, AListeCours, ADomaine, {nullptr, modification, Cdm::RegleFils::SiModifie});
}

// ---- Over whole courses

TypeRefusMultiple TServicePartielCoursDirect::ModifierModeRepartitionReel(TOpenArray<uint32_t> AListeCours,
                                                                          TypeModeRepartition AMode) {
  Cdm::TChangementListe changement;
  // Only a parent distributes its sessions among children.
  changement.Refus = [AMode](const TypeCours& ACours) {
    return ACours.Parente != CoursPere && AMode != TypeModeRepartition::Aucun ? CODE_REFUS_COURS_NON_PERE
                                                                              : CODE_REFUS_OK;
  };
  changement.Modification = [AMode](TypeCours& ACours) { ACours.ModeRepartitionReel = AMode; };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierStatutExportationViraMel(
    TOpenArray<uint32_t> AListeCours, TypeStatusExportationViraMel AStatutExport) {
  Cdm::TChangementListe changement;
  changement.FilsConcerne = Cdm::TousLesFils;
  changement.Modification = [AStatutExport](TypeCours& ACours) { ACours.StatusExportationViraMel = AStatutExport; };
  // A course and its children are exported alike, or not changed at all.
  changement.TransactionParCours = true;
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierImpressionMonoBloc(TOpenArray<uint32_t> AListeCours,
                                                                         TypeImpsMonoBloc AMode) {
  Cdm::TChangementListe changement;
  changement.Modification = [AMode](TypeCours& ACours) { ACours.ImpressionMonoBloc = AMode; };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierImpressionSeancesProfs(TOpenArray<uint32_t> AListeCours,
                                                                             TypeImpSeancesProfs AMode) {
  Cdm::TChangementListe changement;
  changement.Modification = [AMode](TypeCours& ACours) { ACours.ImpressionSeancesProfs = AMode; };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierCalendrier(TOpenArray<uint32_t> AListeCours,
                                                                 uint32_t ACalendrier) {
  BaseTrv().XiCalendrier()->VerifierArticleExiste(ACalendrier, true);
  Cdm::TChangementListe changement;
  // A child keeps its parent's calendar.
  changement.Refus = Cdm::RefusFils;
  changement.FilsConcerne = Cdm::TousLesFils;
  changement.Modification = [ACalendrier](TypeCours& ACours) { ACours.NumeroCalendrier = ACalendrier; };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierMatiere(TOpenArray<uint32_t> AListeCours, uint32_t AMatiere,
                                                              TypeModaliteDElection AModaliteDElection) {
  BaseTrv().XiMatiere()->VerifierArticleExiste(AMatiere, true);
  Cdm::TChangementListe changement;
  // A child with a subject of its own keeps it.
  changement.FilsConcerne = [](const TypeCours& APere, const TypeCours& AFils) {
    return AFils.NumeroMatiere == APere.NumeroMatiere && AFils.ModaliteDElection == APere.ModaliteDElection;
  };
  changement.Modification = [AMatiere, AModaliteDElection](TypeCours& ACours) {
    if (AMatiere != 0) ACours.NumeroMatiere = AMatiere;
    ACours.ModaliteDElection = AModaliteDElection;
  };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierVerrou(TOpenArray<uint32_t> AListeCours, TypeVerrou AVerrou) {
  const TypeEtatCours cible = Cdm::EtatDeVerrou(AVerrou);
  Cdm::TChangementListe changement;
  changement.Refus = Cdm::RefusNonPlace;
  changement.FilsConcerne = Cdm::TousLesFils;
  changement.Modification = [cible](TypeCours& ACours) {
    ACours.Etat = cible;
    if (cible == TypeEtatCours::Impose) ACours.VerrouJaune = false;
  };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::SetVerrouJaune(TOpenArray<uint32_t> AListeCours, bool AVal) {
  Cdm::TChangementListe changement;
  // The yellow lock marks a course placed but not locked.
  changement.Refus = [](const TypeCours& ACours) {
    if (!EstEtatPlace(ACours.Etat)) return CODE_REFUS_COURS_NON_PLACE;
    return ACours.Etat == TypeEtatCours::Impose ? CODE_REFUS_COURS_VERROUILLE : CODE_REFUS_OK;
  };
  changement.FilsConcerne = Cdm::TousLesFils;
  changement.Modification = [AVal](TypeCours& ACours) { ACours.VerrouJaune = AVal; };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierRaisonEchec(TOpenArray<uint32_t> AListeCours,
                                                                  TypeRaisonEchec ARaison) {
  Cdm::TChangementListe changement;
  // Only an unplaced course can fail.
  changement.Refus = [](const TypeCours& ACours) {
    return EstEtatPlace(ACours.Etat) ? CODE_REFUS_COURS_PLACE : CODE_REFUS_OK;
  };
  changement.FilsConcerne = Cdm::TousLesFils;
  changement.Modification = [ARaison](TypeCours& ACours) {
    if (ARaison == TypeRaisonEchec::PasEnEchec) {
      ACours.Etat = TypeEtatCours::APoser;
      ACours.RaisonEchec = TypeRaisonEchec::Indetermine;
    } else {
      ACours.Etat = TypeEtatCours::EnEchec;
      ACours.RaisonEchec = ARaison;
    }
  };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::ModifierFractionnabilite(TOpenArray<uint32_t> AListeCours,
                                                                       bool AFractionnable) {
  Cdm::TChangementListe changement;
  changement.Refus = Cdm::RefusFils;
  // A child that differed from its parent keeps its own setting.
  changement.FilsConcerne = [](const TypeCours& APere, const TypeCours& AFils) {
    return AFils.Fractionnable == APere.Fractionnable;
  };
  changement.Modification = [AFractionnable](TypeCours& ACours) { ACours.Fractionnable = AFractionnable; };
  return Cdm::ChangerListe(*this, AListeCours, changement);
}

TypeRefusMultiple TServicePartielCoursDirect::RemplacerCalendrier(uint32_t ACalendrierInitial,
                                                                  uint32_t ACalendrierRemplacant) {
  TXiCours& tableCours = *BaseTrv().XiCours();
  // The largest number stands for every calendar, none included.
  const TDynArray<uint32_t> cours = ACalendrierInitial == std::numeric_limits<uint32_t>::max()
                                        ? NumerosArticles(tableCours)
                                        : tableCours.NumerosCoursDeCalendrier(ACalendrierInitial);
  return ModifierCalendrier(cours, ACalendrierRemplacant);
}
