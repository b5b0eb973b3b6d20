#include "verification/VerificationsTrv_Cours.h"

#include <functional>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "queries/OutilsSubstituts.h"
#include "queries/Requetes_Cours.h"
#include "queries/Requetes_Domaines.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_Site.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurReferencementCorrigeableDeCours, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurParenteEtCoursPereDeCours, TVerificationArticleTrvCorrectionModificationAvecNumero,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureeNulleDeCours, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNumeroCalendrierDeCours, TVerificationArticleTrvCorrectionModificationAvecNumero,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurEtatDeCoursFils, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursPereSansFils, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomainePotentielDeCours, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDomaineCoursDeCours, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNonPlaceDeCours, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPeriodeEtDomaineDeCoursPlace, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursFilsNonPlace, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDepassementGrilleDeCours, TVerificationArticleTrvCorrectionModificationAvecNumero,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurChampsDeCoursFilsOuSimple, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurModeRepartitionReelDeCours, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureeDeCoursTropGrande, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurVerrouJauneSurCoursPlace, TVerificationArticleTrvCorrectionModification, nullptr)

namespace VerificationsCoursStructure {

IPtr<IErreur> Faute(const Chaine& ATexte) { return IPtr<IErreur>(new TErreur(ATexte)); }

// Both 32-bit words zero: a week above 55 makes a set that is not empty.
bool EstVide(const TypeDomaine& ADomaine) { return ADomaine.Image() == 0; }

uint32_t NonPlace(TBaseXiTrv* ABase) {
  const int32_t places = ABase->ParametresGrille()->GetPlacesParSemaine();
  return places > 0 ? static_cast<uint32_t>(places) : 0;
}

uint32_t PlacesParJour(TBaseXiTrv* ABase) { return ABase->ParametresGrille()->GetPlacesParJour(); }

// The course under verification, which the loop has seen exist.
TypeCours Cours(TXiClientServeur_* AXiObj, uint32_t ANumero) {
  TypeCours cours;
  static_cast<TXiCours*>(AXiObj)->LireArticle(ANumero, cours);
  return cours;
}

TypeCours& Record(void* ARecord) { return *static_cast<TypeCours*>(ARecord); }

// The references of check 1, in the order of the message.
struct TReferenceCours {
  const char16_t* Nom;
  uint32_t TypeCours::*Champ;
  std::function<bool(TBaseXiTrv&, uint32_t)> Existe;
  std::function<uint32_t(TBaseXiTrv&)> Remplacement;
};

const std::vector<TReferenceCours>& ReferencesCours() {
  static const std::vector<TReferenceCours> references{
      {u"NumeroMatiere", &TypeCours::NumeroMatiere,
       [](TBaseXiTrv& B, uint32_t N) { return B.XiMatiere()->ArticleExiste(N); },
       [](TBaseXiTrv& B) { return B.XiMatiere()->GetNumeroMatiereVide(); }},
      {u"NumeroSite", &TypeCours::NumeroSite, [](TBaseXiTrv& B, uint32_t N) { return B.XiSite()->ArticleExiste(N); },
       [](TBaseXiTrv&) { return 0u; }},
      {u"NumeroPonderation", &TypeCours::NumeroPonderation,
       [](TBaseXiTrv& B, uint32_t N) { return B.XiPonderation()->ArticleExiste(N); },
       [](TBaseXiTrv& B) { return B.XiPonderation()->NumeroPonderationParDefaut(); }},
      {u"NumeroAlternance", &TypeCours::NumeroAlternance,
       [](TBaseXiTrv& B, uint32_t N) { return B.XiAlternance()->ArticleExiste(N); },
       [](TBaseXiTrv& B) { return B.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide); }},
      {u"NumeroModalite", &TypeCours::NumeroModalite,
       [](TBaseXiTrv& B, uint32_t N) { return B.XiModalite()->ArticleExiste(N); },
       [](TBaseXiTrv& B) { return B.XiModalite()->NumeroModaliteVide(); }},
  };
  return references;
}

// Which references of check 1 are tested for that course: the subject of
// every course, class councils included; the others on a normal course.
bool ReferenceTestee(const TypeCours& ACours, size_t AIndice) {
  if (AIndice == 0) return true;
  if (ACours.StatutCours != EnseignementNormal) return false;
  // The site alone may be left empty.
  return AIndice != 1 || ACours.NumeroSite != 0;
}

}  // namespace VerificationsCoursStructure

using namespace VerificationsCoursStructure;

void VerificateurTrv_Cours::RendreCoursNonPlace(TBaseXiTrv* ABase, TypeCours& ACours) {
  ACours.Etat = TypeEtatCours::APoser;
  ACours.Place = NonPlace(ABase);
  ACours.DomaineCours = DomaineVide;
  if (ACours.Parente != CoursFils && ACours.Periode != SemaineAB) ACours.Periode = SemaineQ;
  if (ACours.Parente != CoursPere) return;
  // A father's NumeroCoursPere is its own number.
  TXiCours* table = ABase->XiCours();
  const TDynArray<uint32_t> fils = table->NumerosCoursFils(ACours.NumeroCoursPere);
  for (int32_t i = 0; i < fils.Length(); ++i) {
    TypeCours enfant;
    if (!table->TryLireArticle(fils[i], enfant)) continue;
    RendreCoursNonPlace(ABase, enfant);
    try {
      table->Modifier(fils[i], enfant);
    } catch (const Exception&) {
      // A child the table refuses keeps its place; its own checks report it.
    }
  }
}

// ---- 1

void TVerificateurReferencementCorrigeableDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv& base = *GetBaseXiTrv();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  Chaine champs;
  const auto& references = ReferencesCours();
  for (size_t i = 0; i < references.size(); ++i)
    if (ReferenceTestee(cours, i) && !references[i].Existe(base, cours.*(references[i].Champ)))
      champs += Chaine(references[i].Nom) + u" ";
  if (champs.empty()) return;
  AErreur =
      Faute(champs + LoadResString(rsCoursReferencementIncorrect) + IntToStr(static_cast<int64_t>(ANumeroArticle)));
}

void TVerificateurReferencementCorrigeableDeCours::CorrigerArticle(void* ARecord) {
  TBaseXiTrv& base = *GetBaseXiTrv();
  TypeCours& cours = Record(ARecord);
  for (const TReferenceCours& reference : ReferencesCours())
    if (!reference.Existe(base, cours.*(reference.Champ))) cours.*(reference.Champ) = reference.Remplacement(base);
}

// ---- 2

void TVerificateurParenteEtCoursPereDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TXiRelationCours* liens = GetBaseXiTrv()->XiRelationCours();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  const TypeParenteCours parente = liens->ParenteDeCours(ANumeroArticle);
  const uint32_t pere = liens->NumeroCoursPere(ANumeroArticle);
  if (cours.Parente != parente || cours.NumeroCoursPere != pere ||
      (pere != ANumeroArticle && liens->NombreCoursFils(ANumeroArticle) != 0))
    AErreur = Faute(LoadResString(rsCoursDesynchronisationParente));
}

bool TVerificateurParenteEtCoursPereDeCours::CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) {
  TXiRelationCours* liens = GetBaseXiTrv()->XiRelationCours();
  Record(ARecord).Parente = liens->ParenteDeCours(ANumeroArticle);
  Record(ARecord).NumeroCoursPere = liens->NumeroCoursPere(ANumeroArticle);
  return true;
}

// ---- 3

void TVerificateurDureeNulleDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (Cours(FXiObj, ANumeroArticle).Duree == 0) AErreur = Faute(LoadResString(rsCoursDureeNulle));
}

// ---- 4

void TVerificateurNumeroCalendrierDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.StatutCours != EnseignementNormal) return;
  TXiCalendrier* calendriers = GetBaseXiTrv()->XiCalendrier();
  if (cours.NumeroCalendrier == 0 && calendriers->NbArticles() == 0) return;
  if (!calendriers->ArticleExiste(cours.NumeroCalendrier)) AErreur = Faute(LoadResString(rsCoursNumeroCalendrier));
}

bool TVerificateurNumeroCalendrierDeCours::CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) {
  TBaseXiTrv& base = *GetBaseXiTrv();
  TDynArray<uint32_t> calendriers;
  base.XiCalendrier()->GetNumerosArticles(calendriers);
  uint32_t choisi = 0;
  for (int32_t i = 0; i < calendriers.Length() && choisi == 0; ++i)
    if (base.RequetesCours()->EstCoursConformeAuCalendrier(ANumeroArticle, calendriers[i])) choisi = calendriers[i];
  if (choisi == 0) choisi = base.XiCalendrier()->NumeroCalendrierParDefaut();
  Record(ARecord).NumeroCalendrier = choisi;
  return true;
}

// ---- 5

void TVerificateurEtatDeCoursFils::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.Parente != CoursFils || cours.StatutCours == EnseignementNormal) return;
  TypeCours pere;
  // A father that is gone is the parentage check's to report.
  if (!GetBaseXiTrv()->XiCours()->TryLireArticle(cours.NumeroCoursPere, pere)) return;
  if (cours.Etat != pere.Etat) AErreur = Faute(LoadResString(rsCoursEtatFilsDifferent));
}

void TVerificateurEtatDeCoursFils::CorrigerArticle(void* ARecord) {
  TypeCours& cours = Record(ARecord);
  TypeCours pere;
  if (!GetBaseXiTrv()->XiCours()->TryLireArticle(cours.NumeroCoursPere, pere)) return;
  cours.Etat = pere.Etat;
  if (!EstEtatPlace(pere.Etat)) {
    cours.DomaineCours = DomaineVide;
    cours.Place = NonPlace(GetBaseXiTrv());
  }
}

// ---- 6

void TVerificateurCoursPereSansFils::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.StatutCours != EnseignementNormal || cours.Parente != CoursPere) return;
  if (GetBaseXiTrv()->XiRelationCours()->NombreCoursFils(cours.NumeroCoursPere) == 0)
    AErreur = Faute(LoadResString(rsCoursPereSansFils));
}

void TVerificateurCoursPereSansFils::CorrigerArticle(void* ARecord) {
  TypeCours& cours = Record(ARecord);
  cours.Parente = CoursSimple;
  cours.Place = NonPlace(GetBaseXiTrv());
  cours.Etat = TypeEtatCours::EnEchec;
  cours.DomaineCours = DomaineVide;
  cours.ModeRepartition = TypeModeRepartition::Aucun;
  if (cours.Periode != SemaineAB) cours.Periode = SemaineQ;
}

// ---- 8

void TVerificateurDomainePotentielDeCours::Tester(uint32_t, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
}

void TVerificateurDomainePotentielDeCours::CorrigerArticle(void*) {}

// ---- 9

void TVerificateurDomaineCoursDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.StatutCours == EnseignementNormal && !EstEtatPlace(cours.Etat) && !EstVide(cours.DomaineCours))
    AErreur = Faute(LoadResString(rsCoursDomaineNonVide));
}

void TVerificateurDomaineCoursDeCours::CorrigerArticle(void* ARecord) { Record(ARecord).DomaineCours = DomaineVide; }

// ---- 10

void TVerificateurNonPlaceDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.StatutCours == EnseignementNormal && cours.Parente != CoursFils && !EstEtatPlace(cours.Etat) &&
      cours.Place != NonPlace(GetBaseXiTrv()))
    AErreur = Faute(LoadResString(rsCoursPlaceNonPlace));
}

void TVerificateurNonPlaceDeCours::CorrigerArticle(void* ARecord) { Record(ARecord).Place = NonPlace(GetBaseXiTrv()); }

// ---- 11, 12

void TVerificateurPeriodeEtDomaineDeCoursPlace::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils || !EstEtatPlace(cours.Etat)) return;
  const TypeDomaine sansJourOuvre = GetBaseXiTrv()->RequetesDomaines()->SemainesFermees();
  // The differences are cut to weeks 1 to 52.
  if (cours.DomainePotentiel - sansJourOuvre == DomaineVide) return;
  if (cours.Periode == SemaineQ)
    AErreur = Faute(LoadResString(rsCoursPeriodeQPlace));
  else if (EstVide(cours.DomaineCours))
    AErreur = Faute(LoadResString(rsCoursPlaceDomaineVide));
}

void TVerificateurPeriodeEtDomaineDeCoursPlace::CorrigerArticle(void* ARecord) {
  VerificateurTrv_Cours::RendreCoursNonPlace(GetBaseXiTrv(), Record(ARecord));
}

// ---- 15

void TVerificateurCoursFilsNonPlace::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.Parente == CoursFils && cours.Place >= NonPlace(GetBaseXiTrv()))
    AErreur = Faute(LoadResString(rsCoursFilsNonPlace));
}

// ---- 16

void TVerificateurDepassementGrilleDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.StatutCours != EnseignementNormal) return;
  const uint64_t places = PlacesParJour(GetBaseXiTrv());
  // Without places there is no day to run past.
  if (places == 0) return;
  // In 64 bits: a place and a duration near the 32-bit limit do not wrap.
  const uint64_t fin = cours.Place % places + uint64_t(cours.Duree);
  if (cours.Parente == CoursFils) {
    TypeCours pere;
    if (!GetBaseXiTrv()->XiCours()->TryLireArticle(cours.NumeroCoursPere, pere)) return;
    if (fin > pere.Duree) AErreur = Faute(LoadResString(rsCoursFilsDebordant));
  } else if (EstEtatPlace(cours.Etat) && fin > places) {
    AErreur = Faute(LoadResString(rsCoursDebordantGrille));
  }
}

bool TVerificateurDepassementGrilleDeCours::CorrigerArticleNumero(void* ARecord, uint32_t) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeCours& cours = Record(ARecord);
  const uint32_t places = PlacesParJour(base);
  if (places == 0) return false;
  if (cours.Parente != CoursFils) {
    cours.Duree = places - cours.Place % places;
    return true;
  }
  TypeCours pere;
  if (!base->XiCours()->TryLireArticle(cours.NumeroCoursPere, pere)) return false;
  if (cours.Place < pere.Duree) {
    cours.Duree = pere.Duree - cours.Place;
    return true;
  }
  if (pere.Duree < places) {
    // The children are written by the routine; the father's copy is not.
    VerificateurTrv_Cours::RendreCoursNonPlace(base, pere);
    cours.Duree = 1;
    VerificateurTrv_Cours::RendreCoursNonPlace(base, cours);
    return true;
  }
  return false;
}

// ---- 17

void TVerificateurChampsDeCoursFilsOuSimple::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.Parente != CoursPere && cours.InfosCours.Contient(0))
    AErreur = Faute(LoadResString(rsCoursInfosFilsOuSimple));
}

void TVerificateurChampsDeCoursFilsOuSimple::CorrigerArticle(void* ARecord) { Record(ARecord).InfosCours.Exclure(0); }

// ---- 19

void TVerificateurModeRepartitionReelDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  const bool aucun = cours.ModeRepartitionReel == TypeModeRepartition::Aucun;
  if ((cours.Parente == CoursPere) == aucun) AErreur = Faute(LoadResString(rsCoursModeRepartitionReel));
}

void TVerificateurModeRepartitionReelDeCours::CorrigerArticle(void* ARecord) {
  TypeCours& cours = Record(ARecord);
  cours.ModeRepartitionReel =
      cours.Parente == CoursPere ? TypeModeRepartition::Personnalise : TypeModeRepartition::Aucun;
  cours.CoEnseignement = false;
}

// ---- 25

void TVerificateurDureeDeCoursTropGrande::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (cours.StatutCours == EnseignementNormal && !EstEtatPlace(cours.Etat) &&
      cours.Duree > PlacesParJour(GetBaseXiTrv()))
    AErreur = Faute(LoadResString(rsCoursDureeTropGrande));
}

void TVerificateurDureeDeCoursTropGrande::CorrigerArticle(void* ARecord) {
  Record(ARecord).Duree = PlacesParJour(GetBaseXiTrv());
}

// ---- 26

void TVerificateurVerrouJauneSurCoursPlace::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = Cours(FXiObj, ANumeroArticle);
  if (!EstEtatPlace(cours.Etat) && cours.VerrouJaune) AErreur = Faute(LoadResString(rsCoursVerrouJaune));
}

void TVerificateurVerrouJauneSurCoursPlace::CorrigerArticle(void* ARecord) { Record(ARecord).VerrouJaune = false; }

namespace VerificationsCoursStructure {}  // namespace VerificationsCoursStructure

void EnregistrerVerificationsCours() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurReferencementCorrigeableDeCours>(
      u"TVerificateurReferencementCorrigeableDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurParenteEtCoursPereDeCours>(
      u"TVerificateurParenteEtCoursPereDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDureeNulleDeCours>(
      u"TVerificateurDureeNulleDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNumeroCalendrierDeCours>(
      u"TVerificateurNumeroCalendrierDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurEtatDeCoursFils>(u"TVerificateurEtatDeCoursFils");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoursPereSansFils>(
      u"TVerificateurCoursPereSansFils");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurRessourcesDeCoursFils>(
      u"TVerificateurRessourcesDeCoursFils");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomainePotentielDeCours>(
      u"TVerificateurDomainePotentielDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDomaineCoursDeCours>(
      u"TVerificateurDomaineCoursDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNonPlaceDeCours>(u"TVerificateurNonPlaceDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPeriodeEtDomaineDeCoursPlace>(
      u"TVerificateurPeriodeEtDomaineDeCoursPlace");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoursSansRessource>(
      u"TVerificateurCoursSansRessource");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurConseilDeCours>(u"TVerificateurConseilDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoursFilsNonPlace>(
      u"TVerificateurCoursFilsNonPlace");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDepassementGrilleDeCours>(
      u"TVerificateurDepassementGrilleDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurChampsDeCoursFilsOuSimple>(
      u"TVerificateurChampsDeCoursFilsOuSimple");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoenseignementDeCours>(
      u"TVerificateurCoenseignementDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurModeRepartitionReelDeCours>(
      u"TVerificateurModeRepartitionReelDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNomDeGroupePreciseDeCours>(
      u"TVerificateurNomDeGroupePreciseDeCours");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPrecisionDeGroupeUnSeulProfesseur>(
      u"TVerificateurPrecisionDeGroupeUnSeulProfesseur");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoursNormalDeCoursSubstitut>(
      u"TVerificateurCoursNormalDeCoursSubstitut");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurEtatDeCoursSubstitut>(
      u"TVerificateurEtatDeCoursSubstitut");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurIdentifiantCoursFils>(
      u"TVerificateurIdentifiantCoursFils");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDureeDeCoursTropGrande>(
      u"TVerificateurDureeDeCoursTropGrande");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurVerrouJauneSurCoursPlace>(
      u"TVerificateurVerrouJauneSurCoursPlace");
}
