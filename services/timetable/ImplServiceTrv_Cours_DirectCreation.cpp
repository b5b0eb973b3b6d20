// The creation methods of the course rules: a course from a whole record,
// simple courses from a subject, weeks and resources, a child inside a
// father, and the courses that an import of services makes (one per
// day-long piece of the duration, with every teacher or one teacher each).
#include "services/timetable/ImplServiceTrv_Cours_DirectCreation.h"

#include <cstdint>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "services/timetable/ImplServiceTrv_Cours_Direct.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

const TResourceString rsCreationCoursDomainePotentielVide{"services.CreationCoursDomainePotentielVide",
                                                          u"Création cours domaine potentiel vide"};
const TResourceString rsCreationCoursDureeNulle{"services.CreationCoursDureeNulle", u"Création cours durée 0"};
const TResourceString rsCreationCoursFrequenceIncompatible{
    "services.CreationCoursFrequenceIncompatible",
    u"Création cours sur fréquence incompatible avec son domaine potentiel"};
const TResourceString rsCreationCoursSansRessource{"services.CreationCoursSansRessource",
                                                   u"Création cours sans ressource sans autorisation"};
const TResourceString rsCreationCoursSansCalendrier{"services.CreationCoursSansCalendrier",
                                                    u"Création de cours vide sans calendrier spécifique"};
const TResourceString rsCreationCoursRessourceRefusee{"services.CreationCoursRessourceRefusee",
                                                      u"Création de cours refusée car ressource refusée"};
const TResourceString rsCreationCoursSimulationRessourceRefusee{
    "services.CreationCoursSimulationRessourceRefusee",
    u"Création de cours en simulation refusée car ressource refusée"};

const TResourceString rsCreationFilsDeFils{"services.CreationFilsDeFils",
                                           u"Création de cours fils d'un cours déjà fils"};
const TResourceString rsCreationFilsApresFinPere{"services.CreationFilsApresFinPere",
                                                 u"Création de cours fils commençant après la fin du père"};
const TResourceString rsCreationFilsFinissantApresPere{"services.CreationFilsFinissantApresPere",
                                                       u"Création de cours fils finissant après son père"};
const TResourceString rsCreationFilsQuinzaineDansPereAB{"services.CreationFilsQuinzaineDansPereAB",
                                                        u"Création de cours fils semaineQ dans père AB"};

const TResourceString rsImportCoenseignementSansRessource{"services.ImportCoenseignementSansRessource",
                                                          u"Import cours coenseignement: vide de ressources"};
const TResourceString rsImportCoenseignementCreationRefusee{"services.ImportCoenseignementCreationRefusee",
                                                            u"Import cours coenseignement: création refusée"};
const TResourceString rsImportCoenseignementProfesseursRefuses{
    "services.ImportCoenseignementProfesseursRefuses", u"Import cours coenseignement: ajout professeurs refusé"};
const TResourceString rsImportCoenseignementModaliteRefusee{"services.ImportCoenseignementModaliteRefusee",
                                                            u"Import cours coenseignement: modalité refusée"};
const TResourceString rsImportNonCoenseignementTropDeProfesseurs{
    "services.ImportNonCoenseignementTropDeProfesseurs",
    u"Import cours non coenseignement: plus de profs que de cours"};
const TResourceString rsImportNonCoenseignementSansRessource{"services.ImportNonCoenseignementSansRessource",
                                                             u"Import cours non coenseignement: vide de ressources"};
const TResourceString rsImportNonCoenseignementCreationRefusee{"services.ImportNonCoenseignementCreationRefusee",
                                                               u"Import cours non coenseignement: création refusée"};
const TResourceString rsImportNonCoenseignementProfesseurRefuse{
    "services.ImportNonCoenseignementProfesseurRefuse", u"Import cours non coenseignement: ajout professeur refusé"};
const TResourceString rsImportNonCoenseignementModaliteRefusee{"services.ImportNonCoenseignementModaliteRefusee",
                                                               u"Import cours non coenseignement: modalité refusée"};

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace CreationCoursDirect {

// The weeks an import's courses may take: every week of the year.
constexpr TypeDomaineHebdomadaire cToutesSemaines = DomaineComplet.FSemaines;

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.data(), static_cast<int32_t>(ANumeros.size()));
}

// The frequency whose weeks a course of that week kind may take.
TypeFrequencePlace FrequenceDePeriode(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case SemaineA: return TypeFrequencePlace::QZ1;
    case SemaineB: return TypeFrequencePlace::QZ2;
    case SemaineAB:
    case SemaineQ: break;
  }
  return TypeFrequencePlace::H;
}

// The duration cut into day-long pieces, in order: whole days while more
// than a day is left, then the rest. A grid without places per day would
// give pieces of nothing for ever: the whole duration is then one piece.
std::vector<uint32_t> MorceauxJournaliers(uint32_t ADuree, uint32_t APlacesParJour) {
  std::vector<uint32_t> morceaux;
  if (ADuree == 0) return morceaux;
  if (APlacesParJour == 0) return {ADuree};
  uint32_t reste = ADuree;
  while (reste > APlacesParJour) {
    morceaux.push_back(APlacesParJour);
    reste -= APlacesParJour;
  }
  morceaux.push_back(reste);
  return morceaux;
}

// The import's group name given to the course's link with the teacher, when
// the course has one, through the course resources' precision.
void NommerGroupeDeProfesseur(TServicePartielCoursDirect& AService, uint32_t ACours, uint32_t AProfesseur,
                              const Chaine& ANomGroupe) {
  const uint32_t relation = AService.BaseTrv().XiRelationCoursRessource()->NumeroRelationCoursRessource(
      ACours, TypeGenreRessource::Professeur, AProfesseur);
  if (relation != 0)
    AService.Service<IServiceRessourceCoursDirect>()->ModifierPrecisionDeRelation(
        relation, TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, ANomGroupe);
}

}  // namespace CreationCoursDirect

using namespace CreationCoursDirect;

void TServicePartielCoursDirect::CreerSurModele(TypeCours& AContenuCours, uint32_t& ANumeroCree) {
  DansTransaction([&] { ANumeroCree = DoCreerCours(AContenuCours, false); });
}

TCardinalDynArray TServicePartielCoursDirect::CreerCoursSimples(
    int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles, const TypeDomaineHebdomadaire& ADomainePotentiel,
    uint32_t ADuree, uint32_t AMatiere, TOpenArray<uint32_t> ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ACalendrier, bool AAutoriserCreationVide) {
  // A count below one asks for no course: nothing to check, nothing made.
  if (ANombreCours <= 0) return TCardinalDynArray();
  TBaseXiTrv& base = BaseTrv();
  const TypeDomaine potentiel = TypeDomaine(ADomainePotentiel) * DomaineComplet;
  if (potentiel == DomaineVide) throw EArgumentInvalide(LoadResString(rsCreationCoursDomainePotentielVide));
  if (ADuree == 0) throw EArgumentInvalide(LoadResString(rsCreationCoursDureeNulle));
  if (base.ParametresAnnee()->GetDomaineFrequence(FrequenceDePeriode(AQuinzainesPotentielles)) * potentiel ==
      DomaineVide)
    throw EArgumentInvalide(LoadResString(rsCreationCoursFrequenceIncompatible));
  const bool avecRessources = ANumerosRessources.Length() > 0;
  if (!avecRessources && !AAutoriserCreationVide) throw EArgumentInvalide(LoadResString(rsCreationCoursSansRessource));
  TXiCalendrier& calendriers = *base.XiCalendrier();
  uint32_t calendrier = ACalendrier;
  if (calendrier == 0 && calendriers.EstNonVide()) {
    // The pupils' resources follow a calendar of their own: a course of
    // theirs must be given one.
    if (avecRessources &&
        (AGenreRessources == TypeGenreRessource::Groupe || AGenreRessources == TypeGenreRessource::Classe ||
         AGenreRessources == TypeGenreRessource::PartieDivision))
      throw EArgumentInvalide(LoadResString(rsCreationCoursSansCalendrier));
    calendrier = calendriers.NumeroCalendrierParDefaut();
  }
  calendriers.VerifierArticleExiste(calendrier, true);
  base.XiMatiere()->VerifierArticleExiste(AMatiere, false);

  TypeCours modele;
  XiCours().InitialiserArticle(modele);
  modele.StatutCours = EnseignementNormal;
  modele.Parente = CoursSimple;
  switch (AQuinzainesPotentielles) {
    case SemaineA:
      modele.Periode = SemaineQ;
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1};
      break;
    case SemaineB:
      modele.Periode = SemaineQ;
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S2};
      break;
    case SemaineAB:
      modele.Periode = SemaineAB;
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      break;
    case SemaineQ:
      modele.Periode = SemaineQ;
      modele.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
      break;
  }
  modele.DomainePotentiel = TypeDomaine(ADomainePotentiel);
  // Not placed: the place one past the grid's last.
  modele.Place = static_cast<uint32_t>(base.ParametresGrille()->GetPlacesParSemaine());
  modele.Duree = ADuree;
  modele.Etat = TypeEtatCours::APoser;
  modele.NumeroMatiere = AMatiere;
  modele.NumeroCalendrier = calendrier;
  // A new course starts from the first value of each of these, whatever
  // the table's defaults become.
  modele.StatusExportationViraMel = SJV_ExporterNotation;
  modele.StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  modele.CoEnseignement = false;
  modele.PersonnaliseForce = false;
  modele.ImpressionMonoBloc = TypeImpsMonoBloc{};
  modele.ImpressionSeancesProfs = TISP_Aucun;

  std::vector<uint32_t> crees;
  TCardinalDynArray liste;
  const IPtr<ITransactionBase> transaction = CommencerTransaction(false);
  try {
    for (int32_t i = 0; i < ANombreCours; ++i) {
      TypeCours cours = modele;
      cours.IdentifiantCours = 0;
      crees.push_back(DoCreerCours(cours, false));
    }
    liste = EnTableau(crees);
    // The alternation the new courses' weeks give; a course it leaves as it
    // was is still a valid course.
    ModifierAlternance(liste, ADomainePotentiel, 0);
    if (avecRessources) {
      if (Base()->EnSimulation()) {
        // A simulation checks no placement rule: the links are made as they
        // are asked.
        TXiRelationCoursRessource& relations = *base.XiRelationCoursRessource();
        try {
          for (const uint32_t cours : crees)
            for (const uint32_t ressource : ANumerosRessources) {
              TypeRelationCoursRessource relation;
              relations.InitialiserArticle(relation);
              relation.NumeroCours = cours;
              relation.NumeroRessource = ressource;
              relation.GenreRessource = AGenreRessources;
              relation.DomaineRelation = TypeDomaine(ADomainePotentiel);
              DoCreerRelationCoursRessource(relation);
            }
        } catch (const EExceptionSerialisable&) {
          throw ERessourceRefuseeDansCours(LoadResString(rsCreationCoursSimulationRessourceRefusee));
        }
      } else {
        const TypeRefusMultiple refus = Service<IServiceCours>()->ModifierRessources(
            liste, AGenreRessources, TOpenArray<uint32_t>(), ANumerosRessources, TypeDomaine(ADomainePotentiel),
            TypeOptionsModifRessource{});
        if (refus.Length() > 0) throw ERessourceRefuseeDansCours(LoadResString(rsCreationCoursRessourceRefusee));
      }
    }
  } catch (...) {
    // Before the first course nothing has changed.
    if (crees.empty())
      transaction->Valider();
    else
      transaction->Annuler();
    throw;
  }
  transaction->Valider();
  return liste;
}

uint32_t TServicePartielCoursDirect::CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine,
                                               uint32_t APlaceRelative, uint32_t ADuree, uint32_t AMatiere,
                                               uint32_t AAlternance, uint32_t APonderation) {
  TBaseXiTrv& base = BaseTrv();
  TypeCours pere;
  LireCours(ACoursPere, pere);
  base.XiMatiere()->VerifierArticleExiste(AMatiere, true);
  base.XiAlternance()->VerifierArticleExiste(AAlternance, true);
  base.XiPonderation()->VerifierArticleExiste(APonderation, true);
  if (pere.Parente == CoursFils) throw EArgumentInvalide(LoadResString(rsCreationFilsDeFils));
  if (APlaceRelative >= pere.Duree) throw EArgumentInvalide(LoadResString(rsCreationFilsApresFinPere));
  const uint32_t duree = ADuree == 0 ? pere.Duree - APlaceRelative : ADuree;
  // In 64 bits: a duration near the largest Cardinal must not wrap round
  // to an end inside the father.
  if (uint64_t(APlaceRelative) + uint64_t(duree) > uint64_t(pere.Duree))
    throw EArgumentInvalide(LoadResString(rsCreationFilsFinissantApresPere));
  if (pere.Periode == SemaineAB && AQuinzaine == SemaineQ)
    throw EArgumentInvalide(LoadResString(rsCreationFilsQuinzaineDansPereAB));

  uint32_t numero = 0;
  DansTransaction([&] {
    if (pere.Parente != CoursPere) {
      pere.Parente = CoursPere;
      pere.ModeRepartition = TypeModeRepartition::Personnalise;
      pere.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      DoModifierCours(ACoursPere, pere);
    }
    TypeCours fils = pere;
    fils.Place = APlaceRelative;
    fils.Duree = duree;
    fils.Periode = AQuinzaine == SemaineQ ? SemaineA : AQuinzaine;
    fils.ModeRepartition = TypeModeRepartition::Aucun;
    fils.ModeRepartitionReel = TypeModeRepartition::Aucun;
    fils.Parente = CoursFils;
    fils.InfosCours.Exclure(0);
    fils.EstExtrait = false;
    if (AMatiere != 0) fils.NumeroMatiere = AMatiere;
    if (AAlternance != 0) fils.NumeroAlternance = AAlternance;
    if (APonderation != 0) fils.NumeroPonderation = APonderation;
    fils.IdentifiantCours = 0;
    fils.NumeroCoursPere = ACoursPere;
    numero = DoCreerCours(fils, false);
  });
  return numero;
}

TCardinalDynArray TServicePartielCoursDirect::CreerCoursImportCoenseignement(
    uint32_t ADureeAGenerer, uint32_t AMatiereGenerique, TOpenArray<uint32_t> AClasses, TOpenArray<uint32_t> AProfs,
    TOpenArray<uint32_t> AMatieresPrecisees, uint32_t AModalite, const Chaine& ANomGroupeGEP) {
  if (AClasses.Length() == 0 && AProfs.Length() == 0)
    throw EArgumentInvalide(LoadResString(rsImportCoenseignementSansRessource));
  std::vector<uint32_t> crees;
  TCardinalDynArray liste;
  DansTransaction([&] {
    for (const uint32_t morceau :
         MorceauxJournaliers(ADureeAGenerer, BaseTrv().ParametresGrille()->GetPlacesParJour())) {
      const TCardinalDynArray cree = CreerCoursSimples(1, SemaineAB, cToutesSemaines, morceau, AMatiereGenerique,
                                                       AClasses, TypeGenreRessource::Classe, 0, true);
      if (cree.Length() == 0) throw EEtapeRefusee(LoadResString(rsImportCoenseignementCreationRefusee));
      crees.insert(crees.end(), cree.begin(), cree.end());
    }
    liste = EnTableau(crees);
    if (Service<IServiceCours>()
            ->ModifierRessources(liste, TypeGenreRessource::Professeur, TOpenArray<uint32_t>(), AProfs,
                                 TypeDomaine(cToutesSemaines), TypeOptionsModifRessource{})
            .Length() > 0)
      throw EEtapeRefusee(LoadResString(rsImportCoenseignementProfesseursRefuses));
    if (ModifierModalite(liste, cToutesSemaines, AModalite).Length() > 0)
      throw EEtapeRefusee(LoadResString(rsImportCoenseignementModaliteRefusee));
    if (!ANomGroupeGEP.empty() && AProfs.Length() > 0) {
      for (const uint32_t cours : crees) NommerGroupeDeProfesseur(*this, cours, AProfs[0], ANomGroupeGEP);
    }
    // The rules refuse co-teaching asked this way; the courses stay as made.
    if (AMatieresPrecisees.Length() == 0) ModifierCoEnseignement(liste, cToutesSemaines, true);
  });
  return liste;
}

TCardinalDynArray TServicePartielCoursDirect::CreerCoursImportNonCoenseignement(
    uint32_t AMatiere, TOpenArray<uint32_t> AClasses, TOpenArray<uint32_t> AProfs, TOpenArray<uint32_t> ADurees,
    uint32_t AModalite, const Chaine& ANomGroupeGEP) {
  if (ADurees.Length() < AProfs.Length())
    throw EArgumentInvalide(LoadResString(rsImportNonCoenseignementTropDeProfesseurs));
  if (AClasses.Length() == 0 && AProfs.Length() == 0)
    throw EArgumentInvalide(LoadResString(rsImportNonCoenseignementSansRessource));
  const bool avecProfesseurs = AProfs.Length() > 0;
  std::vector<uint32_t> crees;
  TCardinalDynArray liste;
  DansTransaction([&] {
    const uint32_t placesParJour = BaseTrv().ParametresGrille()->GetPlacesParJour();
    // Without teachers, the classes' courses once, from the first duration
    // (none given: no course).
    const int32_t nombre = avecProfesseurs ? AProfs.Length() : 1;
    for (int32_t k = 0; k < nombre; ++k) {
      const uint32_t duree = k < ADurees.Length() ? ADurees[k] : 0;
      for (const uint32_t morceau : MorceauxJournaliers(duree, placesParJour)) {
        const TCardinalDynArray cree = CreerCoursSimples(1, SemaineAB, cToutesSemaines, morceau, AMatiere, AClasses,
                                                         TypeGenreRessource::Classe, 0, true);
        if (cree.Length() == 0) throw EEtapeRefusee(LoadResString(rsImportNonCoenseignementCreationRefusee));
        const uint32_t cours = cree[0];
        crees.push_back(cours);
        if (!avecProfesseurs) continue;
        if (!Service<IServiceCours>()
                 ->ModifierRessource(cours, TypeGenreRessource::Professeur, 0, AProfs[k], TypeDomaine(cToutesSemaines),
                                     TypeOptionsModifRessource{})
                 .EstVide())
          throw EEtapeRefusee(LoadResString(rsImportNonCoenseignementProfesseurRefuse));
        if (!ANomGroupeGEP.empty()) NommerGroupeDeProfesseur(*this, cours, AProfs[k], ANomGroupeGEP);
      }
    }
    liste = EnTableau(crees);
    if (ModifierModalite(liste, cToutesSemaines, AModalite).Length() > 0)
      throw EEtapeRefusee(LoadResString(rsImportNonCoenseignementModaliteRefusee));
  });
  return liste;
}
