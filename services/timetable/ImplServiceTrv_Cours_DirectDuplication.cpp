// The deletion of courses, the turning of children into simple courses, and
// the duplication of courses as fractions or as rotated copies. Each method
// holds the base's compaction locked while it works, so that the fractions
// it is making or removing are not merged back under its feet.
#include "services/timetable/ImplServiceTrv_Cours_DirectDuplication.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/Types_TraitementEmploiDuTemps.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_ServiceGEP.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/timetable/ImplServiceTrv_Cours_Direct.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

const TResourceString rsSuppressionCoursRefuseeRaiseSiErreur{
    "services.CoursDirect.SuppressionRefuseeRaiseSiErreur",
    u"Suppression refusée pour un des cours, avec option cRaiseSiErreur (équivalent OOT_AnnulerSiErreur)"};
const TResourceString rsCoursPereRefuseALaSuppression{"services.CoursDirect.CoursPereRefuseALaSuppression",
                                                      u"Cours père refusé à la suppression"};
const TResourceString rsDuplicationCoursDomaineVide{"services.CoursDirect.DuplicationDomaineVide",
                                                    u"Duplication de cours sur domaine vide"};
const TResourceString rsDuplicataCoursPlaceSurDomaineCoursVide{
    "services.CoursDirect.DuplicataPlaceSurDomaineCoursVide",
    u"Cours placé, duplicata refusé car fractionné sur domaine cours vide"};
const TResourceString rsDuplicataPereAbandonneFilsRefuse{
    "services.CoursDirect.DuplicataPereAbandonneFilsRefuse",
    u"Cours père duplicata abandonné car duplication fils refusée"};

// Named rather than anonymous: the units of a batch are compiled together.
namespace ImplCoursDirectDuplication {

using Types_TraitementEmploiDuTemps::AjouterCodeRefus;
using Types_TraitementEmploiDuTemps::AjouterRefusMultiple;

// The base's compaction locked for the life of the object: +1 when made,
// -1 when it goes, on every path. When an exception is already unwinding,
// a failure of the unlocking is dropped so that the caller sees the
// exception that ended its call; otherwise it reaches the caller.
class TVerrouCompactage {
 public:
  using TSens = std::function<void(int32_t)>;

  explicit TVerrouCompactage(TSens AVerrouiller)
      : FVerrouiller(std::move(AVerrouiller)), FExceptionsEnCours(std::uncaught_exceptions()) {
    FVerrouiller(1);
  }
  ~TVerrouCompactage() noexcept(false) {
    if (std::uncaught_exceptions() == FExceptionsEnCours) {
      FVerrouiller(-1);
      return;
    }
    try {
      FVerrouiller(-1);
    } catch (...) {  // the exception being unwound is the call's outcome
    }
  }
  TVerrouCompactage(const TVerrouCompactage&) = delete;
  TVerrouCompactage& operator=(const TVerrouCompactage&) = delete;

 private:
  TSens FVerrouiller;
  int FExceptionsEnCours;
};

// The lock taken through the course API (every compaction of the base).
TVerrouCompactage::TSens ParAPI(const TServicePartielCoursDirect& AService) {
  return [&AService](int32_t ASens) {
    const IPtr<IServiceCours> api = AService.Service<IServiceCours>();
    if (ASens > 0)
      api->VerrouillerTousCompactages();
    else
      api->DeverrouillerTousCompactages();
  };
}

// The lock taken by the course rules themselves, no course to recompact.
TVerrouCompactage::TSens ParRegles(TServicePartielCoursDirect& AService) {
  return [&AService](int32_t ASens) { AService.VerrouillerCompactage(ASens, TOpenArray<uint32_t>(), 0); };
}

bool EstInclus(const TypeDomaine& AInterieur, const TypeDomaine& AExterieur) {
  return AInterieur - AExterieur == DomaineVide;
}

TCardinalDynArray VersTableau(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.data(), static_cast<int32_t>(ANumeros.size()));
}

}  // namespace ImplCoursDirectDuplication

using namespace ImplCoursDirectDuplication;

TypeRefusMultiple TServicePartielCoursDirect::Supprimer(TOpenArray<uint32_t> AListeCours,
                                                        TypeOptionsSuppressionCours AOptions) {
  TypeRefusMultiple refus;
  if (AListeCours.Length() == 0) return refus;
  const TVerrouCompactage verrou(ParAPI(*this));
  DansTransaction([&] {
    for (const uint32_t numero : AListeCours) {
      TypeCours cours;
      if (!TryLireCours(numero, cours)) {
        AjouterCodeRefus(refus, CODE_REFUS_COURS_INEXISTANT);
        continue;
      }
      if (cours.Etat == TypeEtatCours::Impose && !AOptions.Contient(cAutoriserSuppressionVerrouilles)) {
        AjouterCodeRefus(refus, CODE_REFUS_COURS_VERROUILLE);
        continue;
      }
      if (cours.StatutCours == EnseignementNormal && cours.Parente == CoursPere) {
        // The children go first, locked ones too: a parent is never left
        // with children that lost it.
        TypeOptionsSuppressionCours optionsFils = AOptions;
        optionsFils.Inclure(cAutoriserSuppressionVerrouilles);
        const TypeRefusMultiple refusFils = Supprimer(XiCours().NumerosCoursFils(numero), optionsFils);
        if (refusFils.Length() > 0) {
          AjouterRefusMultiple(refus, refusFils);
          continue;
        }
      }
      DoSupprimerCours(numero, false);
    }
    if (refus.Length() > 0 && AOptions.Contient(cRaiseSiErreur))
      throw EEtapeRefusee(LoadResString(rsSuppressionCoursRefuseeRaiseSiErreur));
  });
  return refus;
}

TypeRefusMultiple TServicePartielCoursDirect::CoursFilsEnSimples(TOpenArray<uint32_t> AListeCoursPeres,
                                                                 TCardinalDynArray& ACoursSimplesFinaux) {
  TypeRefusMultiple refus;
  std::vector<uint32_t> simples;
  ACoursSimplesFinaux = TCardinalDynArray();
  const TVerrouCompactage verrou(ParRegles(*this));
  TBaseXiTrv& base = BaseTrv();
  TXiRelationCoursRessource& relations = *base.XiRelationCoursRessource();
  for (const uint32_t numero : AListeCoursPeres) {
    TypeCours pere;
    if (!TryLireCours(numero, pere)) {
      AjouterCodeRefus(refus, CODE_REFUS_COURS_INEXISTANT);
      continue;
    }
    if (pere.Parente != CoursPere) {
      AjouterCodeRefus(refus, CODE_REFUS_COURS_NON_PERE);
      continue;
    }
    DansTransaction([&] {
      for (const uint32_t fils : XiCours().NumerosCoursFils(numero)) {
        TypeCours cours;
        LireCours(fils, cours);
        cours.Place = XiCours().PlaceReelle(cours);
        cours.Parente = CoursSimple;
        cours.NumeroCoursPere = 0;
        DoModifierCours(fils, cours);
        simples.push_back(fils);
        // A group name that no imported teaching service of the course
        // names was the parent's business: the simple course drops it.
        const TypeListeCardinal liens = relations.NumerosRelationsDeCours(fils);
        if (liens.Count() != 1) continue;
        Chaine nomImporte;
        base.RequetesServiceGEP()->NomGroupeGEPDeCours(fils, nomImporte);
        TypeRelationCoursRessource relation;
        relations.LireArticle(liens.Element(0), relation);
        if (relation.NomGroupe.empty() || (!nomImporte.empty() && relation.NomGroupe == nomImporte)) continue;
        relation.NomGroupe.clear();
        DoModifierRelationCoursRessource(liens.Element(0), relation);
      }
      const TypeRefus refusPere = Service<IServiceCours>()->Supprimer(
          numero, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
      if (!refusPere.EstVide()) throw EEtapeRefusee(LoadResString(rsCoursPereRefuseALaSuppression));
    });
  }
  ACoursSimplesFinaux = VersTableau(simples);
  return refus;
}

TCardinalDynArray TServicePartielCoursDirect::Dupliquer(TOpenArray<uint32_t> AListeCoursModeles,
                                                        uint32_t ACoursPereDuplicata,
                                                        const TypeDomaineHebdomadaire& ADomainePotentielDuplicata,
                                                        // Only the modes that make new courses from a
                                                        // model use it, and they find no week to make
                                                        // them on.
                                                        [[maybe_unused]] uint32_t ADuree,
                                                        TypeModeDuplicationCours AMode) {
  const TypeDomaine domaineDemande(ADomainePotentielDuplicata);
  if (domaineDemande == DomaineVide) throw EArgumentInvalide(LoadResString(rsDuplicationCoursDomaineVide));
  const TVerrouCompactage verrou(ParRegles(*this));
  const bool fractionnement = AMode == dupFractionnement || AMode == dupFractionnementAvecDepose;
  uint32_t pereDuplicata = ACoursPereDuplicata;
  std::vector<uint32_t> resultat;
  for (const uint32_t numero : AListeCoursModeles) {
    TypeCours modele;
    if (!TryLireCours(numero, modele) || modele.StatutCours != EnseignementNormal) {
      resultat.push_back(0);
      continue;
    }
    if (modele.Parente == CoursFils && pereDuplicata == 0) {
      if (AMode != dupCreerSurModeleAccepterFils) {
        resultat.push_back(0);
        continue;
      }
      pereDuplicata = modele.NumeroCoursPere;
    }
    TypeDomaine domaine;
    if (fractionnement) {
      if (!EstInclus(domaineDemande, modele.DomainePotentiel)) {
        resultat.push_back(0);
        continue;
      }
      domaine = BaseTrv().RequetesDomaines()->EtendreAuxPeriodes(domaineDemande, modele.NumeroCalendrier);
    }
    if (domaine == DomaineVide) {
      resultat.push_back(0);
      continue;
    }
    uint32_t duplicata = 0;
    try {
      DansTransaction([&] {
        TypeCours copie = modele;
        // The identifier stays: a fraction is the same course over other
        // weeks.
        copie.DomaineCours = modele.DomaineCours * domaine;
        copie.DomainePotentiel = domaine;
        copie.NumeroCoursPere = pereDuplicata;
        if (AMode != dupFractionnementAvecDepose && copie.DomaineCours == DomaineVide && EstEtatPlace(modele.Etat))
          throw EEtapeRefusee(LoadResString(rsDuplicataCoursPlaceSurDomaineCoursVide));
        duplicata = DoCreerCours(copie, false);
        if (modele.Parente == CoursPere) {
          const TCardinalDynArray fils =
              Dupliquer(XiCours().NumerosCoursFils(numero), duplicata, ADomainePotentielDuplicata, 0, AMode);
          if (std::find(fils.begin(), fils.end(), 0u) != fils.end())
            throw EEtapeRefusee(LoadResString(rsDuplicataPereAbandonneFilsRefuse));
        }
      });
    } catch (const EExceptionSerialisable&) {
      // A refusal the link carries: this model gives no duplicate, the
      // others go on.
      duplicata = 0;
    }
    resultat.push_back(duplicata);
  }
  return VersTableau(resultat);
}

TCardinalDynArray TServicePartielCoursDirect::DupliquerPermuter(uint32_t ACours,
                                                                const TypeDomaineHebdomadaire& ADomaine) {
  TypeCours cours;
  LireCours(ACours, cours);
  const TypeDomaine domaineRotation(ADomaine);
  const TypeDomaine domaineCopies = cours.DomainePotentiel * domaineRotation;
  if (domaineCopies == DomaineVide) return TCardinalDynArray();
  const TVerrouCompactage verrou(ParAPI(*this));
  TXiCours& tableCours = XiCours();
  TXiRelationCoursRessource& relations = *BaseTrv().XiRelationCoursRessource();
  std::vector<uint32_t> resultat{ACours};
  const int32_t nombreCopies = tableCours.NumerosCoursFils(ACours).Length() - 1;
  uint32_t modele = ACours;
  for (int32_t k = 0; k < nombreCopies; ++k) {
    const uint32_t copie = Service<IServiceCours>()->Dupliquer(modele, domaineCopies, 0, false);
    resultat.push_back(copie);
    modele = copie;

    // The children in the order of the resource of their first link, the
    // first one again at the end to close the cycle.
    const TDynArray<uint32_t> numerosFils = tableCours.NumerosCoursFils(copie);
    std::vector<std::pair<uint32_t, uint32_t>> fils;  // (resource of the first link, child)
    for (const uint32_t enfant : numerosFils) {
      const TypeListeCardinal liens = relations.NumerosRelationsDeCours(enfant);
      uint32_t ressource = 0;
      if (liens.Count() > 0) {
        TypeRelationCoursRessource premier;
        relations.LireArticle(liens.Element(0), premier);
        ressource = premier.NumeroRessource;
      }
      fils.emplace_back(ressource, enfant);
    }
    std::stable_sort(fils.begin(), fils.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    if (fils.size() < 2) continue;

    // Every move is listed before any is made: a link moved into the next
    // child must not move on again with that child's own.
    std::vector<std::pair<uint32_t, uint32_t>> deplacements;  // (link, new course)
    for (size_t j = 0; j < fils.size(); ++j) {
      const uint32_t suivant = fils[(j + 1) % fils.size()].second;
      for (const TypeGenreRessource genre :
           {TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}) {
        const TypeListeCardinal liens =
            relations.NumerosRelationsDeCoursEtGenreDansDomaine(fils[j].second, genre, domaineRotation);
        for (int32_t i = 0; i < liens.Count(); ++i) deplacements.emplace_back(liens.Element(i), suivant);
      }
    }
    for (const auto& [lien, suivant] : deplacements) {
      TypeRelationCoursRessource relation;
      relations.LireArticle(lien, relation);
      relation.NumeroCours = suivant;
      DoModifierRelationCoursRessource(lien, relation);
    }
  }
  return VersTableau(resultat);
}
