#include "verification/VerificationsTrv_AnnulationsLiens.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_AnnulationsCours.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Domaines.h"
#include "queries/Requetes_Substituts.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableTrv_RelationViolationCours.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Violation.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"

MK_DEFINIR_CLASSE(TCorrecteurViolationsDeLaBase, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TVerificateurParenteCoursDeCoursGenantSession, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGenreTemporaireDAnnulation, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursAnnulableDAnnulation, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomaineDAnnulation, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCauseAnnulationTjsValable, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurComposantesGroupeDeRelation, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurClasseDePartieDeRelation, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursFilsDeRelation, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPeriodeDomaineDeRelation, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomainePartielDeRelationCoursRessource, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDoublonDeRelation, TVerificationTable, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSemaineDeRelationCoursEtiquette, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificationArticleViolation, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurIdentiteDeViolation, TVerificationArticleViolation, nullptr)
MK_DEFINIR_CLASSE(TVerificateurExisteRelationsDeViolation, TVerificationArticleViolation, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomaineVioleDeViolation, TVerificationArticleViolation, nullptr)
MK_DEFINIR_CLASSE(TVerificateurParenteCoursDeRelationViolationCours, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurParenteCompliceEsclaveDeRelationViolationCours,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)

namespace {

// Week sets hold the school weeks 1 to 52.
constexpr uint32_t kDerniereSemaine = 52;

// The text with the number written after it (each text carries its own spacing).
Chaine TexteNumeroAnnulationsLiens(const TResourceString& ATexte, uint32_t ANumero) {
  return LoadResString(ATexte) + UIntToStr(ANumero);
}

// The statuses a substitution gives a course.
bool EstStatutDeSubstitution(TypeStatutCours AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule || AStatut == EnseignementPermanence;
}

// The teaching statuses: normal or one of substitution (a council is not).
bool EstStatutDEnseignement(TypeStatutCours AStatut) {
  return AStatut == EnseignementNormal || EstStatutDeSubstitution(AStatut);
}

const TypeCours* CoursSiExiste(TBaseXiTrv* ABase, uint32_t ACours) { return RecordSiExiste(*ABase->XiCours(), ACours); }

// The week sets compare on weeks 1 to 52 (operator== of TypeDomaine).
bool DomainesDifferents(const TypeDomaine& A, const TypeDomaine& B) { return !(A == B); }

// The course of a link, when it exists and has a teaching status.
const TypeCours* CoursDEnseignementDeRelation(TBaseXiTrv* ABase, const TypeRelationCoursRessource& ARelation) {
  const TypeCours* cours = CoursSiExiste(ABase, ARelation.NumeroCours);
  return cours != nullptr && EstStatutDEnseignement(cours->StatutCours) ? cours : nullptr;
}

// The article's course-resource link (read into ARelation), when it names a
// resource of AGenre in a course of teaching.
bool LienDEnseignementAnnulationsLiens(TBaseXiTrv* ABase, TXiRelationCoursRessource* ARelations, uint32_t ANumero,
                                       TypeGenreRessource AGenre, TypeRelationCoursRessource& ARelation) {
  ARelations->LireArticle(ANumero, ARelation);
  return ARelation.GenreRessource == AGenre && CoursDEnseignementDeRelation(ABase, ARelation) != nullptr;
}

// The highest number of links of the course to the resource active in one
// week of ADomaine (weeks 1 to 52); 0 when none.
int32_t NbMaxOccurrencesDansCours(TXiRelationCoursRessource* ARelations, TypeGenreRessource AGenre, uint32_t ARessource,
                                  const TypeDomaine& ADomaine, uint32_t ACours) {
  const TypeListeCardinal liens = ARelations->NumerosRelationsCoursRessource(ACours, AGenre, ARessource);
  int32_t maximum = 0;
  for (uint32_t semaine = 1; semaine <= kDerniereSemaine; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    int32_t nombre = 0;
    for (int32_t i = 0; i < liens.Count(); ++i)
      if (RecordDe(*ARelations, liens.Element(i)).DomaineRelation.Contient(semaine)) ++nombre;
    maximum = std::max(maximum, nombre);
  }
  return maximum;
}

// Another group linked to the course over ADomaine shares a component
// (class or class part) with AGroupe.
bool AutreGroupeAvecEleveCommun(TBaseXiTrv* ABase, uint32_t AGroupe, uint32_t ACours, const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* relations = ABase->XiRelationCoursRessource();
  const TypeListeCardinal liens =
      relations->NumerosRelationsDeCoursEtGenreDansDomaine(ACours, TypeGenreRessource::Groupe, ADomaine);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const uint32_t autre = RecordDe(*relations, liens.Element(i)).NumeroRessource;
    if (autre != AGroupe && ABase->XiRelationGroupeComposante()->GroupesOntComposanteCommune(AGroupe, autre))
      return true;
  }
  return false;
}

// The widening of a link's weeks to the calendar periods they touch, taken
// again until it grows no more: periods that overlap bring in further ones.
TypeDomaine DomaineEtenduStable(TBaseXiTrv* ABase, const TypeDomaine& ADomaine, uint32_t ACalendrier) {
  TypeDomaine domaine = ABase->RequetesDomaines()->EtendreAuxPeriodes(ADomaine, ACalendrier);
  for (int32_t tour = 0; tour < static_cast<int32_t>(kDerniereSemaine); ++tour) {
    const TypeDomaine suivant = ABase->RequetesDomaines()->EtendreAuxPeriodes(domaine, ACalendrier);
    if (suivant == domaine) break;
    domaine = suivant;
  }
  return domaine;
}

}  // namespace

void I_CorrecteurViolations::CorrecteurViolations(IPtr<ICorrecteurViolation>& ACorrecteur) {
  ACorrecteur =
      Supports<ICorrecteurViolation>(TSingletonDictionnaireExtensions::GetExtension(ICorrecteurViolation::IID));
}

TCorrecteurViolationsDeLaBase::TCorrecteurViolationsDeLaBase() : TObjetInterfacable(true) {}

bool TCorrecteurViolationsDeLaBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCorrecteurViolationsDeLaBase, ICorrecteurViolation>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

std::vector<uint32_t> TCorrecteurViolationsDeLaBase::ViolationsEnFaute(TBaseXiTrv* ABaseXi) {
  std::vector<uint32_t> enFaute;
  if (ABaseXi == nullptr) return enFaute;
  // The checks themselves say what is wrong, so that the repair removes
  // exactly what the verification reports.
  TVerificateurIdentiteDeViolation identite;
  TVerificateurExisteRelationsDeViolation relations;
  TVerificateurDomaineVioleDeViolation domaine;
  TVerificationArticle* verifications[] = {&identite, &relations, &domaine};
  for (TVerificationArticle* verification : verifications) verification->Init(ABaseXi, ABaseXi->XiViolation());
  const IPtr<IOptionsVerification> options =
      CreerOptionsVerification(TImplOptionsVerification::Ensemble({OV_AvecMessage}));
  TDynArray<uint32_t> numeros;
  ABaseXi->XiViolation()->GetNumerosArticles(numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    for (TVerificationArticle* verification : verifications) {
      IPtr<IErreur> faute;
      verification->Tester(numeros[i], options.get(), faute);
      if (!faute) continue;
      enFaute.push_back(numeros[i]);
      break;
    }
  }
  return enFaute;
}

void TCorrecteurViolationsDeLaBase::CorrigerViolations() {
  TBaseXiTrv* base = VlmSituation::GetBaseXiTrv(Stockage::BaseCourante);
  if (base == nullptr) return;
  IPtr<IServiceViolation> service;
  ServiceTrv_Violation::ServiceViolation(base->Services(), service);
  for (const uint32_t violation : ViolationsEnFaute(base))
    // A refusal leaves the violation for the next verification to report.
    AppelReussi([&] { service->Supprimer(violation); });
}

void EnregistrerCorrecteurViolations() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      ICorrecteurViolation::IID,
      IPtr<IInterface>(static_cast<ICorrecteurViolation*>(new TCorrecteurViolationsDeLaBase())));
}

void RetirerCorrecteurViolations() { TSingletonDictionnaireExtensions::SupprimerExtension(ICorrecteurViolation::IID); }

// ---- Courses that clash with a council session

void TVerificateurParenteCoursDeCoursGenantSession::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeCoursGenantSession genant;
  TranstyperObjet<TXiCoursGenantSession>(FXiObj)->LireArticle(ANumeroArticle, genant);
  const TypeCours* cours = CoursSiExiste(GetBaseXiTrv(), genant.NumeroCours);
  if (cours != nullptr && EstStatutDEnseignement(cours->StatutCours) && cours->Parente != CoursPere) return;
  AErreur =
      ErreurVerification(Format(LoadResString(rsVerifStatutCoursGenantSession), {ANumeroArticle, genant.NumeroCours}));
}

// ---- Cancellations

void TVerificateurGenreTemporaireDAnnulation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeAnnulationCours annulation;
  TranstyperObjet<TXiAnnulationCours>(FXiObj)->LireArticle(ANumeroArticle, annulation);
  if (annulation.GenreCauseAnnulation == cacTemporaire)
    AErreur = ErreurVerification(LoadResString(rsVerifAnnulationTemporaire));
}

void TVerificateurCoursAnnulableDAnnulation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeAnnulationCours annulation;
  TranstyperObjet<TXiAnnulationCours>(FXiObj)->LireArticle(ANumeroArticle, annulation);
  TBaseXiTrv* base = GetBaseXiTrv();
  if (base->XiCours()->EstAnnulableSurDomaine(annulation.NumeroCours, annulation.DomaineAnnulation)) return;
  Chaine message = LoadResString(rsVerifCoursNonAnnulable);
  const TypeCours* cours = CoursSiExiste(base, annulation.NumeroCours);
  if (cours == nullptr) {
    message += LoadResString(rsVerifCoursNonAnnulableInexistant);
  } else {
    if (cours->StatutCours != EnseignementNormal) message += LoadResString(rsVerifCoursNonAnnulableStatut);
    if (!EstEtatPlace(cours->Etat)) message += LoadResString(rsVerifCoursNonAnnulableNonPlace);
    if (cours->Parente == CoursPere) message += LoadResString(rsVerifCoursNonAnnulablePere);
    if (!((annulation.DomaineAnnulation - cours->DomaineCours) == DomaineVide))
      message += LoadResString(rsVerifCoursNonAnnulableDomaine);
  }
  AErreur = ErreurVerification(message);
}

void TVerificateurDomaineDAnnulation::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeAnnulationCours annulation;
  TranstyperObjet<TXiAnnulationCours>(FXiObj)->LireArticle(ANumeroArticle, annulation);
  bool faute = annulation.DomaineAnnulation.Image() == 0;
  if (!faute) {
    TypeDomaine effectif;
    GetBaseXiTrv()->RequetesAnnulationsCours()->DomaineAnnulationEffectif(ANumeroArticle, effectif);
    faute = DomainesDifferents(annulation.DomaineAnnulation, effectif);
  }
  if (faute) AErreur = ErreurVerification(LoadResString(rsVerifDomaineDAnnulation));
}

void TVerificateurCauseAnnulationTjsValable::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeAnnulationCours annulation;
  TranstyperObjet<TXiAnnulationCours>(FXiObj)->LireArticle(ANumeroArticle, annulation);
  if (annulation.GenreCauseAnnulation != cacAbsence) return;
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeAbsenceRessource absence;
  base->XiAbsenceRessource()->LireArticle(annulation.NumeroCauseAnnulation, absence);
  TRequetesCoursDeRessource* requetes = base->RequetesCoursDeRessource();
  const TypeListeCardinal aucuneExclusion;
  const auto dansCours = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    return requetes->RessourceDansCours(AGenre, ANumero, annulation.NumeroCours, annulation.DomaineAnnulation, false,
                                        aucuneExclusion);
  };
  bool valable = dansCours(absence.GenreRessource, absence.NumeroRessource);
  if (!valable && absence.GenreRessource == TypeGenreRessource::Classe) {
    const TypeListeCardinal parties = base->XiPartieDeClasse()->GetPartiesDeClasse(absence.NumeroRessource);
    for (int32_t i = 0; i < parties.Count() && !valable; ++i)
      valable = dansCours(TypeGenreRessource::PartieDivision, parties.Element(i));
  } else if (!valable && absence.GenreRessource == TypeGenreRessource::PartieDivision) {
    const uint32_t classe = base->XiPartieDeClasse()->GetNumeroClasse(absence.NumeroRessource);
    valable = classe != 0 && dansCours(TypeGenreRessource::Classe, classe);
  }
  if (!valable)
    AErreur = ErreurVerification(TexteNumeroAnnulationsLiens(rsVerifCauseAnnulationInvalide, ANumeroArticle));
}

void VerificateurTrv_AnnulationCours::VerifierSiAnnulationsInvalides(TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ABaseXi);
  TVerificateurTable::CorrigerUnitaire(ABaseXi, base->XiAnnulationCours(), u"TVerificateurAnnulationCours", nullptr,
                                       AErreurMere, {new TVerificateurCauseAnnulationTjsValable()});
}

// ---- Course-resource links

void TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation::Tester(uint32_t ANumeroArticle,
                                                                                 IOptionsVerification*,
                                                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationCoursRessource relation;
  if (!LienDEnseignementAnnulationsLiens(base, TranstyperObjet<TXiRelationCoursRessource>(FXiObj), ANumeroArticle,
                                         TypeGenreRessource::Groupe, relation))
    return;
  if (AutreGroupeAvecEleveCommun(base, relation.NumeroRessource, relation.NumeroCours, relation.DomaineRelation))
    GenerationErreurStandard(LoadResString(rsVerifGroupeEleveCommunDeRelation), ANumeroArticle, AErreur);
}

void TVerificateurComposantesGroupeDeRelation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  auto* relations = TranstyperObjet<TXiRelationCoursRessource>(FXiObj);
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationCoursRessource relation;
  if (!LienDEnseignementAnnulationsLiens(base, relations, ANumeroArticle, TypeGenreRessource::Groupe, relation)) return;
  TypeListeGenreRessourceEtNumero composantes;
  base->XiRelationGroupeComposante()->GetComposantesDeGroupe(relation.NumeroRessource, composantes);
  for (int32_t i = 0; i < composantes.Count(); ++i) {
    const TypeGenreRessourceEtNumero composante = composantes.Element(i);
    if (relations->NumerosRelationsCoursRessource(relation.NumeroCours, composante.Genre, composante.Numero).Count() >
        0)
      continue;
    if (composante.Genre == TypeGenreRessource::PartieDivision) {
      const uint32_t classe = base->XiPartieDeClasse()->GetNumeroClasse(composante.Numero);
      if (classe != 0 &&
          relations->NumerosRelationsCoursRessource(relation.NumeroCours, TypeGenreRessource::Classe, classe).Count() >
              0)
        continue;
    }
    GenerationErreurStandard(LoadResString(rsVerifComposantesGroupeDeRelation), ANumeroArticle, AErreur);
    return;
  }
}

void TVerificateurClasseDePartieDeRelation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  auto* relations = TranstyperObjet<TXiRelationCoursRessource>(FXiObj);
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationCoursRessource relation;
  if (!LienDEnseignementAnnulationsLiens(base, relations, ANumeroArticle, TypeGenreRessource::PartieDivision, relation))
    return;
  const uint32_t classe = base->XiPartieDeClasse()->GetNumeroClasse(relation.NumeroRessource);
  if (classe != 0 && NbMaxOccurrencesDansCours(relations, TypeGenreRessource::Classe, classe, relation.DomaineRelation,
                                               relation.NumeroCours) != 0)
    GenerationErreurStandard(LoadResString(rsVerifClasseDePartieDeRelation), ANumeroArticle, AErreur);
}

void TVerificateurCoursFilsDeRelation::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationCoursRessource relation;
  TranstyperObjet<TXiRelationCoursRessource>(FXiObj)->LireArticle(ANumeroArticle, relation);
  TBaseXiTrv* base = GetBaseXiTrv();
  const TypeCours* cours = CoursDEnseignementDeRelation(base, relation);
  if (cours == nullptr || cours->Parente != CoursFils) return;
  if (relation.NumeroPonderation != 0 ||
      relation.NumeroAlternance != base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide))
    GenerationErreurStandard(LoadResString(rsVerifCoursFilsDeRelation), ANumeroArticle, AErreur);
}

void TVerificateurCoursFilsDeRelation::CorrigerArticle(void* ARecord) {
  auto& relation = *static_cast<TypeRelationCoursRessource*>(ARecord);
  relation.NumeroPonderation = 0;
  relation.NumeroAlternance = GetBaseXiTrv()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
}

void TVerificateurPeriodeDomaineDeRelation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationCoursRessource relation;
  TranstyperObjet<TXiRelationCoursRessource>(FXiObj)->LireArticle(ANumeroArticle, relation);
  TBaseXiTrv* base = GetBaseXiTrv();
  const TypeCours* cours = CoursSiExiste(base, relation.NumeroCours);
  if (cours == nullptr || cours->StatutCours != EnseignementNormal) return;
  if (DomainesDifferents(relation.DomaineRelation,
                         DomaineEtenduStable(base, relation.DomaineRelation, cours->NumeroCalendrier)))
    GenerationErreurStandard(LoadResString(rsVerifPeriodeDomaineDeRelation), ANumeroArticle, AErreur);
}

void TVerificateurPeriodeDomaineDeRelation::CorrigerArticle(void* ARecord) {
  auto& relation = *static_cast<TypeRelationCoursRessource*>(ARecord);
  TBaseXiTrv* base = GetBaseXiTrv();
  const TypeCours* cours = CoursSiExiste(base, relation.NumeroCours);
  if (cours == nullptr) return;
  relation.DomaineRelation = DomaineEtenduStable(base, relation.DomaineRelation, cours->NumeroCalendrier);
}

void TVerificateurDomainePartielDeRelationCoursRessource::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationCoursRessource relation;
  TranstyperObjet<TXiRelationCoursRessource>(FXiObj)->LireArticle(ANumeroArticle, relation);
  const TypeCours* cours = CoursSiExiste(GetBaseXiTrv(), relation.NumeroCours);
  if (cours == nullptr || cours->Parente == CoursSimple) return;
  if (DomainesDifferents(relation.DomaineRelation, cours->DomainePotentiel))
    GenerationErreurStandard(LoadResString(rsVerifDomainePartielDeRelation), ANumeroArticle, AErreur);
}

void TVerificateurDoublonDeRelation::Tester(IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FListeArticlesErrones.Vider();
  auto* relations = TranstyperObjet<TXiRelationCoursRessource>(FXiObj);
  auto* base = TranstyperObjet<TBaseXiTrv>(FBaseXi);
  TDynArray<uint32_t> numeros;
  relations->GetNumerosArticles(numeros);
  std::vector<uint32_t> ordre;
  for (int32_t i = 0; i < numeros.Length(); ++i)
    if (relations->ArticleExiste(numeros[i])) ordre.push_back(numeros[i]);
  // The key's order: course, kind of resource (teachers first), resource;
  // the article number for equal keys.
  std::sort(ordre.begin(), ordre.end(), [relations](uint32_t A, uint32_t B) {
    const TypeRelationCoursRessource& a = RecordDe(*relations, A);
    const TypeRelationCoursRessource& b = RecordDe(*relations, B);
    if (a.NumeroCours != b.NumeroCours) return a.NumeroCours < b.NumeroCours;
    if (a.GenreRessource != b.GenreRessource) return a.GenreRessource < b.GenreRessource;
    if (a.NumeroRessource != b.NumeroRessource) return a.NumeroRessource < b.NumeroRessource;
    return A < B;
  });
  for (size_t i = 1; i < ordre.size(); ++i) {
    const TypeRelationCoursRessource& precedente = RecordDe(*relations, ordre[i - 1]);
    const TypeRelationCoursRessource& relation = RecordDe(*relations, ordre[i]);
    if (relation.NumeroCours != precedente.NumeroCours || relation.GenreRessource != precedente.GenreRessource ||
        relation.NumeroRessource != precedente.NumeroRessource)
      continue;
    bool doublon = false;
    switch (relation.GenreRessource) {
      case TypeGenreRessource::Groupe:
      case TypeGenreRessource::Classe:
      case TypeGenreRessource::PartieDivision: doublon = true; break;
      case TypeGenreRessource::Professeur: {
        const TypeProfesseur* professeur = RecordSiExiste(*base->XiProfesseur(), relation.NumeroRessource);
        doublon = professeur != nullptr && professeur->NombreDOccurences == 1;
        break;
      }
      case TypeGenreRessource::Salle: {
        const TypeSalle* salle = RecordSiExiste(*base->XiSalle(), relation.NumeroRessource);
        doublon = salle != nullptr && salle->NombreDOccurences == 1;
        break;
      }
    }
    if (doublon) FListeArticlesErrones.Ajouter(ordre[i]);
  }
  if (FListeArticlesErrones.Count() > 0) GenerationErreurStandard(LoadResString(rsVerifDoublonsDeRelation), 0, AErreur);
}

void TVerificateurDoublonDeRelation::Corriger(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TOptionsVerificationArticle* options = OptionsArticle(AOptions);
  auto* relations = TranstyperObjet<TXiRelationCoursRessource>(FXiObj);
  auto* base = TranstyperObjet<TBaseXiTrv>(FBaseXi);
  const auto ajouter = [&AErreur](const IPtr<IErreur>& ACompte) {
    if (!ACompte) return;
    if (!AErreur)
      AErreur = ACompte;
    else
      AErreur->AjouterResultat(IPtr<IResultat>(ACompte));
  };
  const TDynArray<uint32_t> doublons = FListeArticlesErrones.VersTableau();
  for (int32_t i = 0; i < doublons.Length(); ++i) {
    const uint32_t numero = doublons[i];
    if (!relations->ArticleExiste(numero)) continue;
    TypeRelationCoursRessource relation;
    relations->LireArticle(numero, relation);
    const TypeCours* cours = CoursSiExiste(base, relation.NumeroCours);
    const uint32_t pere = cours != nullptr && cours->Parente == CoursFils
                              ? base->XiRelationCours()->NumeroCoursPere(relation.NumeroCours)
                              : 0;
    IPtr<IErreur> compte;
    if (options != nullptr && options->NombreCorrections == 1 && relation.GenreRessource == TypeGenreRessource::Salle &&
        pere != 0 && pere != relation.NumeroCours && base->XiCours()->ArticleExiste(pere) &&
        relations->NumerosRelationsCoursRessource(pere, TypeGenreRessource::Salle, relation.NumeroRessource).Count() ==
            0) {
      relation.NumeroCours = pere;
      ModificationArticle(numero, &relation, compte);
      const bool ecrite = relations->ArticleExiste(numero) && RecordDe(*relations, numero).NumeroCours == pere;
      if (options != nullptr) options->ContinuerArticle = ecrite;
    } else {
      SuppressionArticle(numero, compte);
      AOptions->SetArret(true);
    }
    ajouter(compte);
  }
}

void VerificateurTrv_RelationCoursRessource::VerifierDoublonsRelationsCoursRessource(TBaseXi* ABaseXi,
                                                                                     IPtr<IErreur>& AErreurMere) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ABaseXi);
  TVerificateurTable::CorrigerUnitaire(ABaseXi, base->XiRelationCoursRessource(),
                                       u"TVerificateurRelationCoursRessource", nullptr, AErreurMere,
                                       {new TVerificateurDoublonDeRelation()});
}

// ---- Labels on one week of a course

void TVerificateurSemaineDeRelationCoursEtiquette::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationCoursEtiquette etiquette;
  TranstyperObjet<TXiRelationCoursEtiquette>(FXiObj)->LireArticle(ANumeroArticle, etiquette);
  TBaseXiTrv* base = GetBaseXiTrv();
  const TypeCours* cours = CoursSiExiste(base, etiquette.NumeroCours);
  if (cours == nullptr) return;
  // Contient knows no week above 55: such a label is outside every set.
  if (EstStatutDeSubstitution(cours->StatutCours)) {
    const bool exceptionnel =
        cours->StatutCours == EnseignementRemplacement &&
        base->XiRelationCoursSubstitut()->NumerosRelationsDeCoursSubstitut(etiquette.NumeroCours).Count() == 0;
    if (!cours->DomaineCours.Contient(etiquette.Semaine) && !exceptionnel)
      AErreur = ErreurVerification(TexteNumeroAnnulationsLiens(rsVerifEtiquetteCoursSubstitution, ANumeroArticle));
  } else if (cours->StatutCours == EnseignementNormal) {
    TypeDomaine annulees;
    base->RequetesSubstituts()->SemainesModifiees(etiquette.NumeroCours, DomaineComplet, cCausesModifToutes, annulees);
    if (!annulees.Contient(etiquette.Semaine))
      AErreur = ErreurVerification(TexteNumeroAnnulationsLiens(rsVerifEtiquetteCoursNormal, ANumeroArticle));
  }
}

// ---- Substitutions

void TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                        IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationCoursSubstitut substitution;
  TranstyperObjet<TXiRelationCoursSubstitut>(FXiObj)->LireArticle(ANumeroArticle, substitution);
  if (!GetBaseXiTrv()->XiCours()->EstAnnulableSurDomaine(substitution.NumeroCoursNormal, substitution.Domaine))
    GenerationErreurStandard(LoadResString(rsVerifCoursNormalDeSubstitution), ANumeroArticle, AErreur);
}

void TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationCoursSubstitut substitution;
  TranstyperObjet<TXiRelationCoursSubstitut>(FXiObj)->LireArticle(ANumeroArticle, substitution);
  TypeCours substitut;
  GetBaseXiTrv()->XiCours()->LireArticle(substitution.NumeroCoursSubstitut, substitut);
  if (!EstStatutDeSubstitution(substitut.StatutCours))
    GenerationErreurStandard(LoadResString(rsVerifCoursSubstitutDeSubstitution), ANumeroArticle, AErreur);
}

// ---- Violations

void TVerificationArticleViolation::Corriger(uint32_t, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions->SetArret(true);
  if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) options->ContinuerTable = false;
  IPtr<ICorrecteurViolation> correcteur;
  I_CorrecteurViolations::CorrecteurViolations(correcteur);
  if (correcteur) correcteur->CorrigerViolations();
}

void TVerificateurIdentiteDeViolation::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeViolation violation;
  TranstyperObjet<TXiViolation>(FXiObj)->LireArticle(ANumeroArticle, violation);
  const TypeIdentiteViolation& identite = violation.FIdentite;
  if (EstDiagnosticContrainteMatiere(identite.FDiagnostic) &&
      (identite.FGenreRessource == TypeGenreRessource::Classe ||
       identite.FGenreRessource == TypeGenreRessource::PartieDivision)) {
    if (!GetBaseXiTrv()->XiContrainteMatiereClasse()->ArticleExiste(identite.FNumeroContrainteMatiere))
      GenerationErreurStandard(LoadResString(rsVerifContrainteMatiereDeViolation), ANumeroArticle, AErreur);
  } else if (identite.FNumeroContrainteMatiere != 0) {
    GenerationErreurStandard(LoadResString(rsVerifContrainteMatiereNonNulleDeViolation), ANumeroArticle, AErreur);
  }
}

void TVerificateurExisteRelationsDeViolation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (GetBaseXiTrv()->XiRelationViolationCours()->NumerosRelationsDeViolation(ANumeroArticle).Count() == 0)
    GenerationErreurStandard(LoadResString(rsVerifViolationSansRelations), ANumeroArticle, AErreur);
}

void TVerificateurDomaineVioleDeViolation::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeViolation violation;
  TranstyperObjet<TXiViolation>(FXiObj)->LireArticle(ANumeroArticle, violation);
  if (violation.FDomaineViole == DomaineVide)
    GenerationErreurStandard(LoadResString(rsVerifDomaineVioleDeViolation), ANumeroArticle, AErreur);
}

// ---- Violation-course links

void TVerificateurParenteCoursDeRelationViolationCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationViolationCours relation;
  TranstyperObjet<TXiRelationViolationCours>(FXiObj)->LireArticle(ANumeroArticle, relation);
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->XiCours()->ArticleExiste(relation.FNumeroCours)) return;
  if (relation.FNumeroCoursPere != base->XiRelationCours()->NumeroCoursPere(relation.FNumeroCours))
    GenerationErreurStandard(LoadResString(rsVerifCoursPereDeViolation), ANumeroArticle, AErreur);
}

void TVerificateurParenteCompliceEsclaveDeRelationViolationCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                         IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationViolationCours relation;
  TranstyperObjet<TXiRelationViolationCours>(FXiObj)->LireArticle(ANumeroArticle, relation);
  const TypeContributionViolation& contribution = relation.FContribution;
  TBaseXiTrv* base = GetBaseXiTrv();
  bool faute = false;
  if (contribution.FNumeroCompliceEsclave == 0)
    faute = contribution.FNumeroPereDeCompliceEsclave != 0;
  else if (base->XiCours()->ArticleExiste(contribution.FNumeroCompliceEsclave))
    faute = contribution.FNumeroPereDeCompliceEsclave !=
            base->XiRelationCours()->NumeroCoursPere(contribution.FNumeroCompliceEsclave);
  if (faute) GenerationErreurStandard(LoadResString(rsVerifPereCompliceEsclaveDeViolation), ANumeroArticle, AErreur);
}

void EnregistrerVerificationsAnnulationsLiens() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurParenteCoursDeCoursGenantSession>(
      u"TVerificateurParenteCoursDeCoursGenantSession");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenreTemporaireDAnnulation>(
      u"TVerificateurGenreTemporaireDAnnulation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoursAnnulableDAnnulation>(
      u"TVerificateurCoursAnnulableDAnnulation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomaineDAnnulation>(
      u"TVerificateurDomaineDAnnulation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCauseAnnulationTjsValable>(
      u"TVerificateurCauseAnnulationTjsValable");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation>(
      u"TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurComposantesGroupeDeRelation>(
      u"TVerificateurComposantesGroupeDeRelation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurClasseDePartieDeRelation>(
      u"TVerificateurClasseDePartieDeRelation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoursFilsDeRelation>(
      u"TVerificateurCoursFilsDeRelation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPeriodeDomaineDeRelation>(
      u"TVerificateurPeriodeDomaineDeRelation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomainePartielDeRelationCoursRessource>(
      u"TVerificateurDomainePartielDeRelationCoursRessource");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDoublonDeRelation>(
      u"TVerificateurDoublonDeRelation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSemaineDeRelationCoursEtiquette>(
      u"TVerificateurSemaineDeRelationCoursEtiquette");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut>(
      u"TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut>(
      u"TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurIdentiteDeViolation>(
      u"TVerificateurIdentiteDeViolation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurExisteRelationsDeViolation>(
      u"TVerificateurExisteRelationsDeViolation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomaineVioleDeViolation>(
      u"TVerificateurDomaineVioleDeViolation");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurParenteCoursDeRelationViolationCours>(
      u"TVerificateurParenteCoursDeRelationViolationCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurParenteCompliceEsclaveDeRelationViolationCours>(
      u"TVerificateurParenteCompliceEsclaveDeRelationViolationCours");
}
