#include "storage/bases/CorrectionsApresLectureVlm.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/Duree.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_MaitreDeStage.h"
#include "queries/RequetesVisu_Responsable.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "shell/OptionsProduits.h"
#include "storage/timetable/NetTableTrv_EtiquetteCours.h"
#include "storage/forecast/NetTableTrv_RelationMetaMatiereEleve.h"
#include "storage/internships/NetTableTrv_Stage.h"
#include "storage/bases/OutilsCorrectionsVlm.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/bases/TraitementsApresChargementVlm.h"
#include "storage/common/TraitementsExternesBase.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace CorrectionsApresLectureVlm {

namespace {

using Type_ProduitMorvaneKelsa::CreerVersion;
using Type_ProduitMorvaneKelsa::VersionInferieure;
using Type_ProduitMorvaneKelsa::VersionSuperieureOuEgale;

// The meta-subjects whose pillar the correction sets: label (compared
// ignoring case, first match wins) and code of the pillar.
struct CALTypeMetaMatierePilier {
  const char16_t* Libelle;
  const char16_t* CodePilier;
};
constexpr CALTypeMetaMatierePilier cCALPiliersMetaMatieres[] = {
    {u"FRANCAIS", u"LANGFRANC"},
    {u"MATHEMATIQUES", u"MATH"},
    {u"LV1", u"LVE-A2"},
    {u"SVT", u"MATH"},
    {u"PHYSIQUE-CHIMIE", u"MATH"},
    {u"EPS", u"AUTOINI"},
    {u"ARTS PLASTIQUES", u"HUMAN"},
    {u"EDUCATION MUSICALE", u"HUMAN"},
    {u"TECHNOLOGIE", u"INFCOM"},
    {u"LV2", u"LVE-A2"},
    {u"LATIN", u"AUTOINI"},
    {u"GREC", u"AUTOINI"},
    {u"LANGUE REGIONALE", u"AUTOINI"},
    {u"HISTOIRE-GEOGRAPHIE", u"HUMAN"},
    {u"EDUCATION CIVIQUE", u"CIVIQ"},
    {u"SCIENCES PHYSIQUES", u"MATH"},
    {u"PREVENTION SANTE ENVIRONNEMENT", u"CIVIQ"},
    {u"EDUCATION ARTISTIQUE", u"HUMAN"},
    {u"HIST-GEO-ED.CIVIQUE", u"HUMAN"},
    {u"ECONOMIE FAMILIALE ET SOCIALE", u"CIVIQ"},
    {u"EDUCATION SOCIO-CULTURELLE", u"CIVIQ"},
    {u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"MATH"},
    {u"SECT.TECHN.AGRIC.TERT.", u"INFCOM"},
    {u"DECOUV. PROFESSION. 6H", u"AUTOINI"},
    {u"DECOUV. PROFESSION. 3H", u"AUTOINI"},
    {u"VIE SCOLAIRE", u"CIVIQ"},
    {u"B2I", u"INFCOM"},
    {u"NIVEAU A2 EN LANGUE ETRANGERE", u"LVE-A2"},
    {u"NIVEAU A2 EN LANGUE REGIONALE", u"LVE-A2"},
};
static_assert(std::size(cCALPiliersMetaMatieres) == 29);

bool CALEstVersionMajeure(const TypeVersion& AVersion, uint8_t AMajeure) {
  return AVersion.Numeros.Length() > 0 && AVersion.Numeros[0] == AMajeure;
}

// --- Sent letters of the absence follow-ups -----------------------------------

// The pupil of the follow-up's element, 0 when the element does not exist.
uint32_t CALEleveDeSuivi(TBaseXiVlm* ABaseXi, const TypeSuiviAbsenceRetard& ASuivi) {
  const uint32_t numero = ASuivi.NumeroElement;
  switch (ASuivi.GenreAbsenceRetard) {
    case GAR_Absence: {
      TypeAbsenceEleve absence;
      return ABaseXi->XiAbsenceEleve() != nullptr && ABaseXi->XiAbsenceEleve()->TryLireArticle(numero, absence)
                 ? absence.NumeroEleve
                 : 0;
    }
    case GAR_Retard: {
      TypeRetard retard;
      return ABaseXi->XiRetard() != nullptr && ABaseXi->XiRetard()->TryLireArticle(numero, retard) ? retard.NumeroEleve
                                                                                                   : 0;
    }
    case GAR_AbsenceRepas: {
      TypeAbsenceRepas absence;
      return ABaseXi->XiAbsenceRepas() != nullptr && ABaseXi->XiAbsenceRepas()->TryLireArticle(numero, absence)
                 ? absence.NumeroEleve
                 : 0;
    }
    case GAR_AbsenceInternat: {
      TypeAbsenceInternat absence;
      return ABaseXi->XiAbsenceInternat() != nullptr && ABaseXi->XiAbsenceInternat()->TryLireArticle(numero, absence)
                 ? absence.NumeroEleve
                 : 0;
    }
  }
  return 0;
}

// The name (and, when not empty, the first name) of the person are both
// found, ignoring case, in the addressee name recorded by the follow-up.
bool CALNomCorrespond(const Chaine& ANom, const Chaine& APrenom, const Chaine& AInterlocuteur) {
  const Chaine interlocuteur = AnsiUpperCase(AInterlocuteur);
  if (ANom.empty() || Pos(AnsiUpperCase(ANom), interlocuteur) == 0) return false;
  return APrenom.empty() || Pos(AnsiUpperCase(APrenom), interlocuteur) > 0;
}

// The addressee of the letter among the pupil's guardians or the masters of
// his internships; 0 when nobody is found.
uint32_t CALChercherDestinataireLettre(TBaseXiVlm* ABaseXi, TypeGenreIndividuMessage AGenre, uint32_t AEleve,
                                       const Chaine& AInterlocuteur) {
  if (AGenre == GIM_Responsable) {
    TXiRelationEleveResponsable* relations = ABaseXi->XiRelationEleveResponsable();
    TRequetesVisuResponsable* visu = ABaseXi->RequetesVisuResponsable();
    if (relations == nullptr || visu == nullptr) return 0;
    const TypeListeCardinal responsables = relations->GetResponsablesDEleve(AEleve);
    for (int32_t i = 0; i < responsables.Count(); ++i) {
      const uint32_t responsable = responsables.Element(i);
      if (CALNomCorrespond(visu->GetNom(responsable, MNP_Nom), visu->GetNom(responsable, MNP_Prenom), AInterlocuteur))
        return responsable;
    }
    // Nobody of that name: the pupil's first guardian receives it.
    return responsables.Count() > 0 ? responsables.Element(0) : 0;
  }
  if (AGenre == GIM_MaitreDeStage) {
    TXiStage* stages = ABaseXi->XiStage();
    TXiRelationStageMaitreDeStage* relations = ABaseXi->XiRelationStageMaitreDeStage();
    TRequetesVisuMaitreDeStage* visu = ABaseXi->RequetesVisuMaitreDeStage();
    if (stages == nullptr || relations == nullptr || visu == nullptr) return 0;
    const TCardinalDynArray stagesEleve = stages->NumerosStagesDEleve(AEleve);
    for (int32_t i = 0; i < stagesEleve.Length(); ++i) {
      const TCardinalDynArray maitres = relations->NumerosMaitresDeStageDeStage(stagesEleve[i]);
      for (int32_t j = 0; j < maitres.Length(); ++j)
        if (CALNomCorrespond(visu->GetNom(maitres[j], MNP_Nom), visu->GetNom(maitres[j], MNP_Prenom), AInterlocuteur))
          return maitres[j];
    }
  }
  return 0;
}

// The name of the pupil's class on the date (the last one when he was in
// several), empty when none.
Chaine CALNomClasseALaDate(TBaseXiVlm* ABaseXi, uint32_t AEleve, TDateTime ADate) {
  TXiRelationRessourceEleve* relations = ABaseXi->XiRelationRessourceEleve();
  TXiClasse* classes = ABaseXi->XiClasse();
  if (relations == nullptr || classes == nullptr) return Chaine();
  const TypeEnsembleCardinal numeros = relations->GetRessourcesDEleveALaDate(TypeGenreRessource::Classe, AEleve, ADate);
  if (numeros.Count() == 0) return Chaine();
  TypeClasse classe;
  return classes->TryLireArticle(numeros.Element(numeros.Count() - 1), classe) ? classe.Nom : Chaine();
}

// --- Login records shared by several persons ----------------------------------

// Counts, for each login record, the distinct persons of the table that name
// it in one of the given fields.
template <class TTable, class TRecord>
void CALCompterReferences(TTable* ATable, std::initializer_list<uint32_t TRecord::*> AChamps,
                          std::map<uint32_t, uint32_t>& AComptes) {
  if (ATable == nullptr) return;
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(ATable)) {
    TRecord personne;
    if (!ATable->TryLireArticle(numero, personne)) continue;
    std::set<uint32_t> authentifiants;
    for (uint32_t TRecord::*champ : AChamps)
      if (personne.*champ != 0) authentifiants.insert(personne.*champ);
    for (const uint32_t authentifiant : authentifiants) ++AComptes[authentifiant];
  }
}

// Ranks the rows (relation, name) by name: the relations whose rank is not
// already their place get it (1, 2, 3...).
template <class TModifier>
void CALOrdonnerParNom(std::vector<std::pair<uint32_t, Chaine>>& ARelations, const std::vector<int32_t>& AOrdres,
                       TModifier AModifier) {
  std::vector<size_t> ordre(ARelations.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(), [&ARelations](size_t A, size_t B) {
    return AnsiCompareText(ARelations[A].second, ARelations[B].second) < 0;
  });
  for (size_t rang = 0; rang < ordre.size(); ++rang) {
    const int32_t ordreVoulu = static_cast<int32_t>(rang + 1);
    if (AOrdres[ordre[rang]] == ordreVoulu) continue;
    try {
      AModifier(ARelations[ordre[rang]].first, ordreVoulu);
    } catch (const Exception&) {
      // This relation keeps its rank; the next one is ranked.
    }
  }
}

// The class part of the group's service for the class, 0 when none.
uint32_t CALServicePartieDeClasse(TXiService* AServices, const TypeListeCardinal& AFils, uint32_t AClasse) {
  for (int32_t i = 0; i < AFils.Count(); ++i)
    if (AServices->NumeroClasseDeService(AFils.Element(i)) == AClasse) return AFils.Element(i);
  return 0;
}

bool CALEstServiceDeGroupe(TXiService* AServices, uint32_t AService) {
  return AServices->EstServiceSansClasse(AService) && !AServices->EstServiceSansGroupe(AService);
}

}  // namespace

// --- Orchestration -------------------------------------------------------------

void CorrigerDonneesApresLecture(TNetBase* ANetBase, TBaseXiVlm* ABaseXi) {
  if (ANetBase == nullptr || ABaseXi == nullptr || !ANetBase->EstOperationEnCours(onb_ConversionDonnees)) return;
  CorrigerDonneesDeVersion(ABaseXi, ANetBase->GetVersionFichierLu());
}

std::vector<TypeCorrectionApresLecture> CorrectionsDeVersion(const TypeVersion& AVersion) {
  using C = TypeCorrectionApresLecture;
  std::vector<C> corrections;
  const bool avant12 = OutilsCorrectionsVlm::VersionInferieureA(AVersion, {12});
  if (CALEstVersionMajeure(AVersion, 10)) corrections.push_back(C::CreerRelationsClassesPiliers);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersion, {11}))
    corrections.push_back(C::CorrigerStagesEtRelationsMetaMatiereEleve);
  if (avant12) {
    corrections.push_back(C::BornerRelationsRessourceEleveALAnnee);
    corrections.push_back(C::SupprimerEtiquettesCoursMarquees);
    corrections.push_back(C::SupprimerCiviliteEtNiveauSansLibelle);
  }
  corrections.push_back(C::SupprimerEtablissementsElevesInutilises);
  if (avant12) {
    corrections.push_back(C::AffecterPiliersAuxMetaMatieres);
    corrections.push_back(C::CreerLettresEnvoyeesDesSuivis);
  }
  if (VersionSuperieureOuEgale(AVersion, CreerVersion({12, 0, 0, 0})))
    corrections.push_back(C::CorrigerSMSAutoriseCoordonnees);
  if (VersionSuperieureOuEgale(AVersion, CreerVersion({13, 0, 0, 0})))
    corrections.push_back(C::SupprimerEtablissementsVides);
  corrections.push_back(C::NettoyerRelationsElevePilierObsoletes);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersion, {20})) corrections.push_back(C::CreerProgressionsParDefaut);
  corrections.push_back(C::ActiverPeriodesDesServices);
  if (OutilsCorrectionsVlm::VersionInferieureA(AVersion, {21}))
    corrections.push_back(C::OrdonnerMaitresEtProfesseursDeStage);
  corrections.push_back(C::DupliquerAuthentifiantsPartages);
  corrections.push_back(C::CorrigerServicesParties);
  corrections.push_back(C::CorrigerAffectationsDevoirService);
  corrections.push_back(C::CorrigerPunitionsSeancesMultiples);
  return corrections;
}

void CorrigerDonneesDeVersion(TBaseXiVlm* ABaseXi, const TypeVersion& AVersion) {
  if (ABaseXi == nullptr) return;
  using C = TypeCorrectionApresLecture;
  for (const C correction : CorrectionsDeVersion(AVersion)) {
    // A correction stopped by an unexpected refusal leaves the others to run.
    try {
      switch (correction) {
        case C::CreerRelationsClassesPiliers: TVlmImplNetBaseTessarin::CreerRelationsClassesPiliers(ABaseXi); break;
        case C::CorrigerStagesEtRelationsMetaMatiereEleve: CorrigerStagesEtRelationsMetaMatiereEleve(ABaseXi); break;
        case C::BornerRelationsRessourceEleveALAnnee: BornerRelationsRessourceEleveALAnnee(ABaseXi); break;
        case C::SupprimerEtiquettesCoursMarquees: SupprimerEtiquettesCoursMarquees(ABaseXi); break;
        case C::SupprimerCiviliteEtNiveauSansLibelle: SupprimerCiviliteEtNiveauSansLibelle(ABaseXi); break;
        case C::SupprimerEtablissementsElevesInutilises: SupprimerEtablissementsElevesInutilises(ABaseXi); break;
        case C::AffecterPiliersAuxMetaMatieres: AffecterPiliersAuxMetaMatieres(ABaseXi); break;
        case C::CreerLettresEnvoyeesDesSuivis: CreerLettresEnvoyeesDesSuivis(ABaseXi); break;
        case C::CorrigerSMSAutoriseCoordonnees:
          // Shows its own count.
          TraitementsApresChargementVlm::CorrigerSMSAutoriseCoordonnees(ABaseXi);
          break;
        case C::SupprimerEtablissementsVides:
          OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageCorrectionEtablissementsVides,
                                                    SupprimerEtablissementsVides(ABaseXi));
          break;
        case C::NettoyerRelationsElevePilierObsoletes:
          OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageCorrectionRelationsElevePilierObsoletes,
                                                    NettoyerRelationsElevePilierObsoletes(ABaseXi));
          break;
        case C::CreerProgressionsParDefaut: CreerProgressionsParDefaut(ABaseXi); break;
        case C::ActiverPeriodesDesServices:
          OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageCorrectionPeriodesActivees,
                                                    ActiverPeriodesDesServices(ABaseXi));
          break;
        case C::OrdonnerMaitresEtProfesseursDeStage:
          OrdonnerMaitresDeStage(ABaseXi);
          OrdonnerProfesseursDeStage(ABaseXi);
          break;
        case C::DupliquerAuthentifiantsPartages: {
          const uint32_t nombre = DupliquerAuthentifiantsPartages(ABaseXi);
          if (nombre > 0 && GOptionsApplication.debug)
            TraitementsExternesBase::AfficherMessage(
                Chaine(), Format(LoadResString(rsStockageCorrectionAuthentifiantsMultiReferences), {nombre}));
          break;
        }
        case C::CorrigerServicesParties: {
          uint32_t recrees = 0;
          uint32_t supprimes = 0;
          CorrigerServicesParties(ABaseXi, recrees, supprimes);
          OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageCorrectionServicesPartiesRecrees, recrees);
          OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageCorrectionServicesPartiesSupprimes, supprimes);
          break;
        }
        case C::CorrigerAffectationsDevoirService:
          OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageCorrectionAffectationsDevoirService,
                                                    CorrigerAffectationsDevoirService(ABaseXi));
          break;
        case C::CorrigerPunitionsSeancesMultiples:
          OutilsCorrectionsVlm::AfficherCompteDebug(rsStockageCorrectionPunitionsSeancesMultiples,
                                                    CorrigerPunitionsSeancesMultiples(ABaseXi));
          break;
      }
    } catch (const Exception&) {
      // Nothing more of this correction; the next one runs.
    }
  }
}

// --- The corrections -------------------------------------------------------------

void CorrigerStagesEtRelationsMetaMatiereEleve(TBaseXiVlm* ABaseXi) {
  // The internships of those bases named their teacher in their own record:
  // the teachers recorded while reading become internship-teacher links.
  TNetStage::CreerRelationsStageProfesseur(ABaseXi);
  // Those bases had no pupil / meta-subject links: they are made from the
  // exams' papers.
  try {
    CreerRelationsMetaMatiereElevesDExamens(ABaseXi);
  } catch (const Exception&) {
    // Without the links' service the pupils stay without meta-subject links.
  }
}

void BornerRelationsRessourceEleveALAnnee(TBaseXiVlm* ABaseXi) {
  TXiRelationRessourceEleve* relations = ABaseXi->XiRelationRessourceEleve();
  if (relations == nullptr || ABaseXi->ParametresAnnee() == nullptr) return;
  const TDateTime derniereDate = ABaseXi->ParametresAnnee()->GetDerniereDate();
  std::vector<uint32_t> aBorner;
  for (const uint32_t numero : *relations) {
    TypeRelationRessourceEleve relation;
    if (relations->TryLireArticle(numero, relation) && relation.DateFin > derniereDate) aBorner.push_back(numero);
  }
  if (aBorner.empty()) return;
  IPtr<IServiceRelationRessourceEleve> service;
  if (!OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service)) return;
  try {
    service->ModifierDateFinTableau(aBorner, derniereDate, OOT_ContinuerSiErreur);
  } catch (const Exception&) {
    // The memberships keep their end; the other corrections go on.
  }
}

void SupprimerEtiquettesCoursMarquees(TBaseXiVlm* ABaseXi) {
  try {
    TNetEtiquetteCours::SupprimerEtiquettesObsoletes(ABaseXi);
  } catch (const Exception&) {
    // A label that cannot be deleted stays; the marked ones after it too.
  }
}

void SupprimerCiviliteEtNiveauSansLibelle(TBaseXiVlm* ABaseXi) {
  TXiCivilite* civilites = ABaseXi->XiCivilite();
  IPtr<IServiceCivilite> serviceCivilite;
  if (civilites != nullptr && OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, serviceCivilite)) {
    for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(civilites)) {
      TypeCivilite civilite;
      if (!civilites->TryLireArticle(numero, civilite) || !civilite.Nom.empty()) continue;
      try {
        serviceCivilite->Supprimer(numero);
      } catch (const Exception&) {
        // The civility stays.
      }
      break;
    }
  }
  TXiNiveau* niveaux = ABaseXi->XiNiveau();
  IPtr<IServiceNiveau> serviceNiveau;
  if (niveaux == nullptr) return;
  const uint32_t niveau = niveaux->GetNiveauSansLibelle();
  if (niveau == 0 || !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, serviceNiveau)) return;
  try {
    serviceNiveau->Supprimer(niveau);
  } catch (const Exception&) {
    // The level stays.
  }
}

void SupprimerEtablissementsElevesInutilises(TBaseXiVlm* ABaseXi) {
  TXiEtablissement* etablissements = ABaseXi->XiEtablissement();
  IPtr<IServiceEtablissement> service;
  if (etablissements == nullptr || !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service)) return;
  TypeUtilisationsEtablissement eleveSeul;
  eleveSeul.Inclure(UE_Eleve);
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(etablissements)) {
    TypeEtablissement etablissement;
    if (!etablissements->TryLireArticle(numero, etablissement) || etablissement.Utilisation != eleveSeul) continue;
    if (!etablissements->EstSupprimable(numero) || etablissements->EstReference(numero)) continue;
    try {
      service->Supprimer(numero);
    } catch (const Exception&) {
      // The establishment stays.
    }
  }
}

void AffecterPiliersAuxMetaMatieres(TBaseXiVlm* ABaseXi) {
  TXiMetaMatiere* metaMatieres = ABaseXi->XiMetaMatiere();
  TXiPilierDeCompetence* piliers = ABaseXi->XiPilierDeCompetence();
  IPtr<IServiceMetaMatiere> service;
  if (metaMatieres == nullptr || piliers == nullptr || !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service)) return;
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(metaMatieres)) {
    TypeMetaMatiere metaMatiere;
    if (!metaMatieres->TryLireArticle(numero, metaMatiere)) continue;
    const auto paire = std::find_if(
        std::begin(cCALPiliersMetaMatieres), std::end(cCALPiliersMetaMatieres),
        [&metaMatiere](const CALTypeMetaMatierePilier& A) { return AnsiSameText(metaMatiere.Libelle, A.Libelle); });
    if (paire == std::end(cCALPiliersMetaMatieres)) continue;
    const uint32_t pilier = piliers->ChercherParCode(paire->CodePilier, false);
    if (pilier == 0 || pilier == metaMatiere.NumeroPilierDeCompetence) continue;
    try {
      service->ModifierPilierDeCompetence(numero, pilier);
    } catch (const Exception&) {
      // This meta-subject keeps its pillar.
    }
  }
}

uint32_t CreerLettresEnvoyeesDesSuivis(TBaseXiVlm* ABaseXi) {
  TXiSuiviAbsenceRetard* suivis = ABaseXi->XiSuiviAbsenceRetard();
  TXiLettreType* lettresTypes = ABaseXi->XiLettreType();
  IPtr<IServiceLettreEnvoyee> service;
  if (suivis == nullptr || lettresTypes == nullptr || !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service)) return 0;
  uint32_t nombre = 0;
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(suivis)) {
    TypeSuiviAbsenceRetard suivi;
    if (!suivis->TryLireArticle(numero, suivi) || suivi.NumeroLettreType == 0) continue;
    const uint32_t eleve = CALEleveDeSuivi(ABaseXi, suivi);
    TypeLettreTypeCP lettreType;
    if (eleve == 0 || !lettresTypes->TryLireArticle(suivi.NumeroLettreType, lettreType)) continue;
    try {
      const TypeGenreIndividuMessage genre = TXiLettreType::GenreDestinataireDe(lettreType);
      const uint32_t destinataire = CALChercherDestinataireLettre(ABaseXi, genre, eleve, suivi.Envoi.Interlocuteur);
      if (destinataire == 0) continue;
      const Chaine nomEleve = ABaseXi->RequetesVisuEleve() != nullptr
                                  ? ABaseXi->RequetesVisuEleve()->GetNom(eleve, MNP_Nom_Prenom)
                                  : Chaine();
      TypeMediaLettreEnvoyee media;
      media.Inclure(MLE_Lettre);
      uint32_t numeroCree = 0;
      // A refusal may come back as the result rather than raised.
      const IPtr<IResultat> resultat = service->Creer(Chaine(), nullptr, genre, suivi.Envoi.Interlocuteur, destinataire, GIM_Eleve, nomEleve,
                     CALNomClasseALaDate(ABaseXi, eleve, suivi.Envoi.Date), eleve,
                     TXiLettreType::CategorieDe(lettreType), suivi.Envoi.Date, lettreType.Libelle,
                     suivi.NumeroLettreType, lettreType.NumeroEntete, media, PMK_VIRAMEL, numeroCree);
      if (resultat == nullptr) ++nombre;
    } catch (const Exception&) {
      // No letter for this follow-up; the next one is taken.
    }
  }
  return nombre;
}

uint32_t SupprimerEtablissementsVides(TBaseXiVlm* ABaseXi) {
  TXiEtablissement* etablissements = ABaseXi->XiEtablissement();
  TXiEleve* eleves = ABaseXi->XiEleve();
  IPtr<IServiceEtablissement> service;
  IPtr<IServiceEleve> serviceEleve;
  IPtr<IServiceHistorique> serviceHistorique;
  if (etablissements == nullptr || eleves == nullptr || !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service) ||
      !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, serviceEleve))
    return 0;
  OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, serviceHistorique);
  uint32_t nombre = 0;
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(etablissements)) {
    TypeEtablissement etablissement;
    if (!etablissements->TryLireArticle(numero, etablissement)) continue;
    if (!Trim(etablissement.Nom).empty() || !Trim(etablissement.NumeroRNE).empty() ||
        !Trim(etablissement.Sigle).empty() || !Trim(etablissement.Abreviation).empty())
      continue;
    // Its history rows are released through the history service: without it
    // the establishment, still referenced, stays.
    TXiHistorique* historiques = ABaseXi->XiHistorique();
    TCardinalDynArray numerosHistoriques;
    if (historiques != nullptr) historiques->NumerosHistoriquesDEtablissement(numero, numerosHistoriques);
    if (numerosHistoriques.Length() > 0 && serviceHistorique == nullptr) continue;
    try {
      const TypeListeCardinal derniers = eleves->GetElevesDeDernierEtablissement(numero);
      if (derniers.Count() > 0)
        serviceEleve->ModifierDernierEtablissementTableau(derniers.VersTableau(), 0, OOT_ContinuerSiErreur);
      std::vector<uint32_t> precedents;
      for (const uint32_t numeroEleve : *eleves) {
        TypeEleve eleve;
        if (eleves->TryLireArticle(numeroEleve, eleve) && eleve.ScolaritePrecedente.NumeroEtablissement == numero)
          precedents.push_back(numeroEleve);
      }
      if (!precedents.empty())
        serviceEleve->ModifierEtablissementAnneePrecedenteTableau(precedents, 0, OOT_ContinuerSiErreur);
      for (int32_t i = 0; i < numerosHistoriques.Length(); ++i) {
        TypeHistorique historique;
        if (!historiques->TryLireArticle(numerosHistoriques[i], historique)) continue;
        historique.NumeroEtablissement = 0;
        serviceHistorique->Modifier(numerosHistoriques[i], historique);
      }
      service->Supprimer(numero);
      ++nombre;
    } catch (const Exception&) {
      // This establishment stays; the next one is taken.
    }
  }
  return nombre;
}

uint32_t NettoyerRelationsElevePilierObsoletes(TBaseXiVlm* ABaseXi) {
  TXiRelationElevePilierDeCompetence* relations = ABaseXi->XiRelationElevePilierDeCompetence();
  TRequetesServiceNotation* requetes = ABaseXi->RequetesServiceNotation();
  TParametresAnnee* annee = ABaseXi->ParametresAnnee();
  if (relations == nullptr || requetes == nullptr || annee == nullptr) return 0;
  std::map<uint32_t, TypeEnsembleCardinal> servicesDesEleves;
  std::vector<uint32_t> obsoletes;
  for (const uint32_t numero : *relations) {
    TypeRelationElevePilierDeCompetence relation;
    if (!relations->TryLireArticle(numero, relation) || relation.NumeroService == 0) continue;
    auto services = servicesDesEleves.find(relation.NumeroEleve);
    if (services == servicesDesEleves.end()) {
      services = servicesDesEleves.emplace(relation.NumeroEleve, TypeEnsembleCardinal()).first;
      requetes->ServicesDEleve(relation.NumeroEleve, false, annee->GetPremiereDate(), annee->GetDerniereDate(),
                               services->second);
    }
    if (!services->second.Contient(relation.NumeroService)) obsoletes.push_back(numero);
  }
  if (obsoletes.empty()) return 0;
  IPtr<IServiceRelationElevePilierDeCompetence> service;
  if (!OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service)) return 0;
  try {
    service->SupprimerTableau(obsoletes, OOT_ContinuerSiErreur);
  } catch (const Exception&) {
    return 0;
  }
  return static_cast<uint32_t>(obsoletes.size());
}

void CreerProgressionsParDefaut(TBaseXiVlm* ABaseXi) {
  IPtr<IServiceProgression> service;
  if (!OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service)) return;
  try {
    service->CreerParDefaut();
  } catch (const Exception&) {
    // The base stays without default progression.
  }
}

uint32_t ActiverPeriodesDesServices(TBaseXiVlm* ABaseXi) {
  TXiService* services = ABaseXi->XiService();
  TXiRelationPeriodeNotationService* periodes = ABaseXi->XiRelationPeriodeNotationService();
  IPtr<IServiceRelationPeriodeNotationService> service;
  if (services == nullptr || periodes == nullptr || !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service)) return 0;
  uint32_t nombre = 0;
  // The relation (period, service) becomes active when it exists and is not.
  auto activer = [&](uint32_t APeriode, uint32_t AService) {
    const uint32_t relation = periodes->NumeroRelation(APeriode, AService);
    TypeRelationPeriodeNotationService article;
    if (relation == 0 || !periodes->TryLireArticle(relation, article) || article.PeriodeActive) return;
    try {
      service->ModifierPeriodeActive(relation, true);
      ++nombre;
    } catch (const Exception&) {
      // This period stays inactive.
    }
  };
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(services)) {
    TypeService article;
    if (!services->TryLireArticle(numero, article)) continue;
    const uint32_t pere = services->NumeroServicePereDeRecord(article);
    const TypeListeCardinal relations = periodes->NumerosRelationsDeService(numero);
    std::vector<uint32_t> periodesDuService;
    for (int32_t i = 0; i < relations.Count(); ++i) {
      TypeRelationPeriodeNotationService relation;
      if (periodes->TryLireArticle(relations.Element(i), relation))
        periodesDuService.push_back(relation.NumeroPeriodeNotation);
    }
    if (pere != 0 && pere != numero)
      for (const uint32_t periode : periodesDuService) activer(periode, pere);
    if (article.EstEnCoEnseignement) {
      const TypeEnsembleCardinal sousServices = services->NumerosSousServices(numero);
      for (const uint32_t periode : periodesDuService)
        for (int32_t i = 0; i < sousServices.Count(); ++i) activer(periode, sousServices.Element(i));
    }
  }
  return nombre;
}

namespace {

// The relations of each internship with its people (masters or teachers),
// ranked by the people's names.
template <class IService, class TRelation, class TPersonne, class TRelations, class TPersonnes>
void CALOrdonnerRelationsDeStage(TBaseXiVlm* ABaseXi, TRelations* ARelations, TPersonnes* APersonnes,
                                 uint32_t TRelation::*ANumeroPersonne) {
  TXiStage* stages = ABaseXi->XiStage();
  IPtr<IService> service;
  if (stages == nullptr || ARelations == nullptr || APersonnes == nullptr ||
      !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service))
    return;
  for (const uint32_t stage : OutilsCorrectionsVlm::NumerosArticles(stages)) {
    const TCardinalDynArray numeros = ARelations->NumerosRelationsDeStage(stage);
    std::vector<std::pair<uint32_t, Chaine>> lignes;
    std::vector<int32_t> ordres;
    for (int32_t i = 0; i < numeros.Length(); ++i) {
      TRelation relation;
      TPersonne personne;
      if (!ARelations->TryLireArticle(numeros[i], relation)) continue;
      APersonnes->TryLireArticle(relation.*ANumeroPersonne, personne);
      lignes.emplace_back(numeros[i], personne.Nom);
      ordres.push_back(relation.OrdreHierarchique);
    }
    CALOrdonnerParNom(lignes, ordres, [&service](uint32_t ARelation, int32_t AOrdre) {
      service->ModifierOrdreHierarchique(ARelation, AOrdre);
    });
  }
}

}  // namespace

void OrdonnerMaitresDeStage(TBaseXiVlm* ABaseXi) {
  CALOrdonnerRelationsDeStage<IServiceRelationStageMaitreDeStage, TypeRelationStageMaitreDeStage, TypeMaitreDeStage>(
      ABaseXi, ABaseXi->XiRelationStageMaitreDeStage(), ABaseXi->XiMaitreDeStage(),
      &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage);
}

void OrdonnerProfesseursDeStage(TBaseXiVlm* ABaseXi) {
  CALOrdonnerRelationsDeStage<IServiceRelationStageProfesseur, TypeRelationStageProfesseur, TypeProfesseur>(
      ABaseXi, ABaseXi->XiRelationStageProfesseur(), ABaseXi->XiProfesseur(),
      &TypeRelationStageProfesseur::NumeroProfesseur);
}

uint32_t DupliquerAuthentifiantsPartages(TBaseXiVlm* ABaseXi) {
  std::map<uint32_t, uint32_t> comptes;
  CALCompterReferences<TXiResponsable, TypeResponsable>(
      ABaseXi->XiResponsable(),
      {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT,
       &TypeResponsable::NumeroAuthentifiantCAS},
      comptes);
  CALCompterReferences<TXiProfesseur, TypeProfesseur>(
      ABaseXi->XiProfesseur(),
      {&TypeProfesseur::NumeroAuthentifiant, &TypeProfesseur::NumeroAuthentifiantENT,
       &TypeProfesseur::NumeroAuthentifiantCAS, &TypeProfesseur::NumeroAuthentifiantTessarin},
      comptes);
  CALCompterReferences<TXiPersonnel, TypePersonnel>(
      ABaseXi->XiPersonnel(),
      {&TypePersonnel::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiantENT,
       &TypePersonnel::NumeroAuthentifiantCAS},
      comptes);
  CALCompterReferences<TXiMaitreDeStage, TypeMaitreDeStage>(
      ABaseXi->XiMaitreDeStage(),
      {&TypeMaitreDeStage::NumeroAuthentifiant, &TypeMaitreDeStage::NumeroAuthentifiantENT,
       &TypeMaitreDeStage::NumeroAuthentifiantCAS},
      comptes);
  CALCompterReferences<TXiInspecteurPedagogique, TypeInspecteurPedagogique>(
      ABaseXi->XiInspecteurPedagogique(),
      {&TypeInspecteurPedagogique::NumeroAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiantENT,
       &TypeInspecteurPedagogique::NumeroAuthentifiantCAS},
      comptes);
  CALCompterReferences<TXiEleve, TypeEleve>(
      ABaseXi->XiEleve(),
      {&TypeEleve::NumeroAuthentifiant, &TypeEleve::NumeroAuthentifiantENT, &TypeEleve::NumeroAuthentifiantCAS},
      comptes);
  uint32_t nombre = 0;
  for (const auto& [authentifiant, compte] : comptes) {
    if (compte < 2) continue;
    ++nombre;
    try {
      TraitementsExternesBase::DupliquerLAuthentifiant(authentifiant, ABaseXi);
    } catch (const Exception&) {
      // This login stays shared; the next one is split.
    }
  }
  return nombre;
}

void CorrigerServicesParties(TBaseXiVlm* ABaseXi, uint32_t& ARecrees, uint32_t& ASupprimes) {
  ARecrees = 0;
  ASupprimes = 0;
  TXiService* services = ABaseXi->XiService();
  TRequetesGroupe* requetesGroupe = ABaseXi->RequetesGroupe();
  IPtr<IServiceService> service;
  if (services == nullptr || requetesGroupe == nullptr || !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service))
    return;
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(services)) {
    if (!services->ArticleExiste(numero) || !CALEstServiceDeGroupe(services, numero)) continue;
    TypeEnsembleCardinal classes;
    requetesGroupe->ClassesDesElevesDeGroupeSurAnnee(services->NumeroGroupeDeService(numero), classes);
    const TypeListeCardinal fils = services->NumerosServicesFils(numero);
    for (int32_t i = 0; i < classes.Count(); ++i) {
      if (classes.Element(i) == 0 || CALServicePartieDeClasse(services, fils, classes.Element(i)) != 0) continue;
      try {
        uint32_t numeroCree = 0;
        service->CreerServicePartieGroupePourClasse(numero, classes.Element(i), numeroCree);
        ++ARecrees;
      } catch (const Exception&) {
        // The class stays without its part of the service.
      }
    }
    for (int32_t i = 0; i < fils.Count(); ++i) {
      const uint32_t classe = services->NumeroClasseDeService(fils.Element(i));
      if (classe == 0 || classes.Contient(classe)) continue;
      try {
        service->Supprimer(fils.Element(i));
        ++ASupprimes;
      } catch (const Exception&) {
        // The part of a class that left the group stays.
      }
    }
  }
}

uint32_t CorrigerAffectationsDevoirService(TBaseXiVlm* ABaseXi) {
  TXiDevoir* devoirs = ABaseXi->XiDevoir();
  TXiService* services = ABaseXi->XiService();
  TXiRelationDevoirService* relations = ABaseXi->XiRelationDevoirService();
  TXiClasse* classes = ABaseXi->XiClasse();
  TXiPeriodeNotation* periodes = ABaseXi->XiPeriodeNotation();
  IPtr<IServiceRelationDevoirService> service;
  if (devoirs == nullptr || services == nullptr || relations == nullptr || classes == nullptr || periodes == nullptr ||
      !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, service))
    return 0;
  uint32_t nombre = 0;
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(devoirs)) {
    TypeDevoir devoir;
    if (!devoirs->TryLireArticle(numero, devoir) || !services->ArticleExiste(devoir.NumeroService)) continue;
    std::vector<uint32_t> aAffecter;
    if (CALEstServiceDeGroupe(services, devoir.NumeroService)) {
      const TypeListeCardinal fils = services->NumerosServicesFils(devoir.NumeroService);
      for (int32_t i = 0; i < fils.Count(); ++i)
        if (relations->NumeroRelation(numero, fils.Element(i)) == 0) aAffecter.push_back(fils.Element(i));
    } else if (relations->NumeroRelation(numero, devoir.NumeroService) == 0) {
      aAffecter.push_back(devoir.NumeroService);
    }
    for (const uint32_t numeroService : aAffecter) {
      TypeClasse classe;
      if (!classes->TryLireArticle(services->NumeroClasseDeService(numeroService), classe)) continue;
      try {
        uint32_t numeroCree = 0;
        service->AffecterDevoirAuService(numero, numeroService,
                                         periodes->PremierePeriodeDeGenreNotation(classe.GenreNotation), 0, numeroCree);
        ++nombre;
      } catch (const Exception&) {
        // The assessment stays without this service.
      }
    }
  }
  return nombre;
}

uint32_t CorrigerPunitionsSeancesMultiples(TBaseXiVlm* ABaseXi) {
  TXiPunition* punitions = ABaseXi->XiPunition();
  TXiProgrammationPunition* programmations = ABaseXi->XiProgrammationPunition();
  IPtr<IServicePunition> servicePunition;
  IPtr<IServiceProgrammationPunition> serviceProgrammation;
  if (punitions == nullptr || programmations == nullptr ||
      !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, servicePunition) ||
      !OutilsCorrectionsVlm::ServiceDeBase(ABaseXi, serviceProgrammation))
    return 0;
  uint32_t nombre = 0;
  for (const uint32_t numero : OutilsCorrectionsVlm::NumerosArticles(punitions)) {
    TypePunition punition;
    if (!punitions->TryLireArticle(numero, punition) || punition.RetenueMultiple) continue;
    const TCardinalDynArray seances = programmations->NumerosProgrammationsDePunition(numero);
    if (seances.Length() < 2) continue;
    try {
      serviceProgrammation->ModifierDureeExecution(
          seances[0], TypeDuree::DepuisUnites(static_cast<int32_t>(punition.DureePunition), 24 * 60));
      servicePunition->ModifierRetenueMultiple(numero, false);
      for (int32_t i = 1; i < seances.Length(); ++i) serviceProgrammation->Supprimer(seances[i]);
      ++nombre;
    } catch (const Exception&) {
      // This punishment keeps what was not changed; the next one is taken.
    }
  }
  return nombre;
}

}  // namespace CorrectionsApresLectureVlm
