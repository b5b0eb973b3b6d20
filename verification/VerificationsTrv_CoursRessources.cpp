// The course checks that compare a course with its resource links, its
// class council, the normal courses it substitutes and its sibling child
// courses (declared in VerificationsTrv_Cours.h).
#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Ressource.h"
#include "queries/Requetes_ServiceGEP.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/interfaces/ServiceTrv_RessourceCours_Direct.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsTrv_Cours.h"

MK_DEFINIR_CLASSE(TVerificateurRessourcesDeCoursFils, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursSansRessource, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurConseilDeCours, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoenseignementDeCours, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNomDeGroupePreciseDeCours, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPrecisionDeGroupeUnSeulProfesseur, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoursNormalDeCoursSubstitut, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurEtatDeCoursSubstitut, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurIdentifiantCoursFils, TVerificationArticleTrv, nullptr)

namespace VerificationsCoursRessources {

IPtr<IErreur> FauteRessource(const Chaine& ATexte) { return IPtr<IErreur>(new TErreur(ATexte)); }

bool EstCoursPlace(TypeEtatCours AEtat) { return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose; }

bool EstSubstitut(TypeStatutCours AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule || AStatut == EnseignementPermanence;
}

TypeCours LireCours(TXiClientServeur_* AXiObj, uint32_t ANumero) {
  TypeCours cours;
  static_cast<TXiCours*>(AXiObj)->LireArticle(ANumero, cours);
  return cours;
}

// "To stop": no further pass of this check, and the other checks of the
// course are skipped.
void Arreter(IOptionsVerification* AOptions) {
  TerminerArticle(AOptions);
  AOptions->SetArret(true);
}

void Continuer(IOptionsVerification* AOptions, bool AContinuer) {
  if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) options->ContinuerArticle = AContinuer;
}

IPtr<IServiceCours> ServiceDesCours(TBaseXi* ABase) {
  IPtr<IServiceCours> service;
  ServiceTrv_Cours::ServiceCours(ABase->Services(), service);
  return service;
}

// The resource takes part in the course in some week, directly.
bool RessourceDansLeCours(TBaseXiTrv& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours) {
  return ABase.RequetesCoursDeRessource()->RessourceDansCours(AGenre, ANumero, ACours, DomaineComplet, false,
                                                              TypeListeCardinal());
}

// Nothing of the course stands in the way of co-teaching over the weeks: a
// normal simple course without distribution, with two teachers at least in
// those weeks, whose links all keep the empty alternation, no weighting
// and the empty subject.
bool CoEnseignementPossible(TBaseXiTrv& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours cours;
  if (!ABase.XiCours()->TryLireArticle(ACours, cours)) return false;
  if (cours.StatutCours != EnseignementNormal || cours.Parente != CoursSimple ||
      cours.ModeRepartition != TypeModeRepartition::Aucun)
    return false;
  TXiRelationCoursRessource* liens = ABase.XiRelationCoursRessource();
  if (liens->NbRessourcesDeCoursDansDomaine(ACours, TypeGenreRessource::Professeur, ADomaine) < 2) return false;
  const uint32_t alternanceVide = ABase.XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
  const uint32_t matiereVide = ABase.XiMatiere()->GetNumeroMatiereVide();
  const TypeListeCardinal relations = liens->NumerosRelationsDeCours(ACours);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    TypeRelationCoursRessource relation;
    if (!liens->TryLireArticle(relations.Element(i), relation)) continue;
    if (relation.NumeroAlternance != alternanceVide || relation.NumeroPonderation != 0 ||
        relation.NumeroMatiere != matiereVide)
      return false;
  }
  return true;
}

}  // namespace VerificationsCoursRessources

using namespace VerificationsCoursRessources;

void VerificateurTrv_Cours::ServiceCoursDirectBasNiveau(TBaseXi* ABase, IPtr<IServiceCours_DirectBasNiveau>& AService) {
  AService.reset();
  TListeProxiesServicesInvocables* liste = ABase != nullptr ? ABase->Services() : nullptr;
  if (liste == nullptr || !liste->ProxyRecense(IServiceCours_DirectBasNiveau::IID)) return;
  ServiceTrv_Cours_Direct::ServiceCours_DirectBasNiveau(liste, AService);
}

void TVerificateurCours::VerifierRessourcesDeCoursFils(TBaseXiTrv* ABase, IPtr<IErreur>& AErreurMere) {
  TVerificateurTable::CorrigerUnitaire(ABase, ABase->XiCours(), u"TVerificateurCours", nullptr, AErreurMere,
                                       {new TVerificateurRessourcesDeCoursFils()});
}

void TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXiTrv* ABase, IPtr<IErreur>& AErreurMere) {
  TVerificateurTable::CorrigerUnitaire(ABase, ABase->XiCours(), u"TVerificateurCours", nullptr, AErreurMere,
                                       {new TVerificateurPrecisionDeGroupeUnSeulProfesseur()});
}

void TVerificateurCours::VerifierIdentifiantCoursFils(TBaseXiTrv* ABase, IPtr<IErreur>& AErreurMere) {
  TVerificateurTable::CorrigerUnitaire(ABase, ABase->XiCours(), u"TVerificateurCours", nullptr, AErreurMere,
                                       {new TVerificateurIdentifiantCoursFils()});
}

// ---- 7

void TVerificateurRessourcesDeCoursFils::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FGenreNumeroErreurs.Vider();
  const TypeCours cours = LireCours(FXiObj, ANumeroArticle);
  if (cours.StatutCours != EnseignementNormal || cours.Parente != CoursFils) return;
  TBaseXiTrv& base = *GetBaseXiTrv();
  TypeListeGenreRessourceEtNumero ressources;
  base.XiRelationCoursRessource()->ListeRessourcesDeCours(ANumeroArticle, true, true, false, DomaineComplet,
                                                          ressources);
  for (int32_t i = 0; i < ressources.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = ressources.Element(i);
    if (RessourceDansLeCours(base, ressource.Genre, ressource.Numero, cours.NumeroCoursPere)) continue;
    switch (ressource.Genre) {
      case TypeGenreRessource::Professeur:
      case TypeGenreRessource::Classe:
      case TypeGenreRessource::Salle: FGenreNumeroErreurs.Ajouter(ressource); break;
      case TypeGenreRessource::PartieDivision:
        if (!RessourceDansLeCours(base, TypeGenreRessource::Classe,
                                  base.XiPartieDeClasse()->GetNumeroClasse(ressource.Numero), cours.NumeroCoursPere))
          FGenreNumeroErreurs.Ajouter(ressource);
        break;
      case TypeGenreRessource::Groupe: break;
    }
  }
  if (FGenreNumeroErreurs.Count() > 0) AErreur = FauteRessource(LoadResString(rsCoursFilsRessourcesHorsPere));
}

void TVerificateurRessourcesDeCoursFils::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!PremiereCorrectionArticle(AOptions)) {
    Arreter(AOptions);
    SuppressionArticle(ANumeroArticle, AErreur);
    return;
  }
  bool fait = false;
  try {
    fait = CorrigerRessources(ANumeroArticle);
  } catch (const Exception&) {
    // A refused un-placing of the father or change of resources is a repair
    // not done, as a refused change is: the next pass deletes the child.
  }
  if (!fait) AErreur = FauteRessource(LoadResString(rsCoursErreurCorrectionRessourcesFils));
  Continuer(AOptions, true);
}

bool TVerificateurRessourcesDeCoursFils::CorrigerRessources(uint32_t ANumeroArticle) {
  TBaseXiTrv& base = *GetBaseXiTrv();
  const IPtr<IServiceCours> service = ServiceDesCours(FBaseXi);
  bool resultat = true;
  for (int32_t i = 0; i < FGenreNumeroErreurs.Count(); ++i) {
    const TypeGenreRessourceEtNumero ressource = FGenreNumeroErreurs.Element(i);
    TypeCours fils;
    if (!base.XiCours()->TryLireArticle(ANumeroArticle, fils)) break;
    const uint32_t pere = fils.NumeroCoursPere;
    if (EstCoursPlace(fils.Etat))
      // A refusal shows when the resources are changed below.
      service->Deposer(pere, DomaineComplet, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cExtraireCoursDepose});
    TypeListeGenreRessourceEtNumero liees;
    base.RequetesRessource()->RessourcesLiees(ressource.Genre, ressource.Numero,
                                              ressource.Genre == TypeGenreRessource::Classe, true, false, false, liees);
    bool dansLePere = false;
    for (int32_t j = 0; j < liees.Count() && !dansLePere; ++j)
      dansLePere = RessourceDansLeCours(base, liees.Element(j).Genre, liees.Element(j).Numero, pere);
    if (!resultat) continue;
    if (!dansLePere)
      resultat = service
                     ->ModifierRessource(pere, ressource.Genre, 0, ressource.Numero, DomaineComplet,
                                         TypeOptionsModifRessource{})
                     .EstVide();
    else
      resultat = service
                     ->ModifierRessource(ANumeroArticle, ressource.Genre, ressource.Numero, 0, DomaineComplet,
                                         TypeOptionsModifRessource{})
                     .EstVide();
  }
  return resultat;
}

// ---- 13

void TVerificateurCoursSansRessource::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (LireCours(FXiObj, ANumeroArticle).StatutCours != EnseignementNormal) return;
  TBaseXiTrv& base = *GetBaseXiTrv();
  if (base.XiRelationCours()->ParenteDeCours(ANumeroArticle) != CoursSimple) return;
  if (base.XiRelationCoursRessource()->NumerosRelationsDeCours(ANumeroArticle).Count() == 0)
    AErreur = FauteRessource(LoadResString(rsCoursSansRessource));
}

// ---- 14

void TVerificateurConseilDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (LireCours(FXiObj, ANumeroArticle).StatutCours != ConseilDeClasse) return;
  if (GetBaseXiTrv()->XiConseilDeClasse()->NumeroConseilDeCours(ANumeroArticle) == 0)
    AErreur = FauteRessource(LoadResString(rsCoursConseilInexistant));
}

// ---- 18

void TVerificateurCoenseignementDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = LireCours(FXiObj, ANumeroArticle);
  if (cours.CoEnseignement && !CoEnseignementPossible(*GetBaseXiTrv(), ANumeroArticle, cours.DomainePotentiel))
    AErreur = FauteRessource(LoadResString(rsCoursCoEnseignement));
}

void TVerificateurCoenseignementDeCours::CorrigerArticle(void* ARecord) {
  static_cast<TypeCours*>(ARecord)->CoEnseignement = false;
}

// ---- 20

void TVerificateurNomDeGroupePreciseDeCours::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FRelationsDupliquees.Vider();
  TXiRelationCoursRessource* liens = GetBaseXiTrv()->XiRelationCoursRessource();
  if (!liens->RelationsANomGroupeCommun(ANumeroArticle, FRelationsDupliquees)) return;
  TypeEnsembleString noms;
  for (int32_t i = 0; i < FRelationsDupliquees.Count(); ++i) {
    TypeRelationCoursRessource relation;
    if (liens->TryLireArticle(FRelationsDupliquees.Element(i), relation)) noms.Ajouter(relation.NomGroupe);
  }
  Chaine texte = LoadResString(rsCoursNomGroupeDuplique);
  for (int32_t i = 0; i < noms.Count(); ++i) texte += u" \"" + noms.Element(i) + u"\"";
  AErreur = FauteRessource(texte);
}

void TVerificateurNomDeGroupePreciseDeCours::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  try {
    CorrigerNomsDeGroupe(ANumeroArticle, AOptions, AErreur);
  } catch (const Exception& e) {
    // A refused rename or change of the course is told, and the run goes
    // on with the next check.
    AErreur = FauteRessource(Format(LoadResString(rsVerifModificationImpossible), {e.Message()}));
    Arreter(AOptions);
  }
}

void TVerificateurNomDeGroupePreciseDeCours::CorrigerNomsDeGroupe(uint32_t ANumeroArticle,
                                                                  IOptionsVerification* AOptions,
                                                                  IPtr<IErreur>& AErreur) {
  TBaseXiTrv& base = *GetBaseXiTrv();
  TypeCours cours = LireCours(FXiObj, ANumeroArticle);
  IPtr<IServiceRessourceCoursDirect> ressources;
  ServiceTrv_RessourceCours_Direct::ServiceRessourceCoursDirect(FBaseXi->Services(), ressources);
  for (int32_t i = 0; i < FRelationsDupliquees.Count(); ++i)
    ressources->ModifierPrecisionDeRelation(FRelationsDupliquees.Element(i),
                                            TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, Chaine());
  // Do two children of the course share a place in a week once the names
  // no longer tell them apart? A child's place counts from 0 within the
  // father's duration: one placed outside it, or a fortnight child, takes
  // no slot (the occupied places are kept as sets, never as arrays indexed
  // by what the table holds).
  TypeEnsembleCardinal semaineA;
  TypeEnsembleCardinal semaineB;
  bool collision = false;
  const TDynArray<uint32_t> fils = base.XiCours()->NumerosCoursFils(ANumeroArticle);
  for (int32_t i = 0; i < fils.Length() && !collision; ++i) {
    TypeCours enfant;
    if (!base.XiCours()->TryLireArticle(fils[i], enfant)) continue;
    if (enfant.Place >= cours.Duree) continue;
    switch (enfant.Periode) {
      case SemaineAB:
        collision = semaineA.Contient(enfant.Place) || semaineB.Contient(enfant.Place);
        semaineA.Ajouter(enfant.Place);
        semaineB.Ajouter(enfant.Place);
        break;
      case SemaineA: collision = !semaineA.Ajouter(enfant.Place); break;
      case SemaineB: collision = !semaineB.Ajouter(enfant.Place); break;
      case SemaineQ: break;
    }
  }
  if (!collision) {
    Arreter(AOptions);
    return;
  }
  // A course that is not a father is tested again.
  if (cours.Parente != CoursPere) return;
  const IPtr<IServiceCours> service = ServiceDesCours(FBaseXi);
  Arreter(AOptions);
  if (service->CoursPereEnSimple(ANumeroArticle, false).EstVide() || !EstCoursPlace(cours.Etat)) return;
  service->Deposer(ANumeroArticle, cours.DomainePotentiel, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
  if (cours.Periode == SemaineA || cours.Periode == SemaineB) {
    cours.Periode = SemaineQ;
    IPtr<IServiceCoursDirect> direct;
    ServiceTrv_Cours_Direct::ServiceCoursDirect(FBaseXi->Services(), direct);
    direct->ModifierSurModele(ANumeroArticle, cours);
  }
  if (!service->CoursPereEnSimple(ANumeroArticle, false).EstVide())
    AErreur = FauteRessource(Format(LoadResString(rsCoursRepartitionIndelebile), {ANumeroArticle}));
}

// ---- 21

void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                            IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = LireCours(FXiObj, ANumeroArticle);
  if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils) return;
  FNumeroRelation = 0;
  TBaseXiTrv& base = *GetBaseXiTrv();
  TXiRelationCoursRessource* liens = base.XiRelationCoursRessource();
  // The teacher links come first in the key (course, kind of resource).
  const TypeListeCardinal professeurs =
      liens->NumerosRelationsDeCoursEtGenre(cours.NumeroCoursPere, TypeGenreRessource::Professeur);
  if (professeurs.Count() == 0) return;
  FNumeroRelation = professeurs.Element(0);
  if (professeurs.Count() > 1) return;
  TypeRelationCoursRessource relation;
  if (!liens->TryLireArticle(FNumeroRelation, relation) || relation.NomGroupe.empty()) return;
  Chaine nomGEP;
  base.RequetesServiceGEP()->NomGroupeGEPDeCours(ANumeroArticle, nomGEP);
  if (relation.NomGroupe != nomGEP) AErreur = FauteRessource(LoadResString(rsCoursPrecisionGroupeNonGEP));
}

void TVerificateurPrecisionDeGroupeUnSeulProfesseur::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                              IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!PremiereCorrectionArticle(AOptions)) {
    SuppressionArticle(ANumeroArticle, AErreur);
    Arreter(AOptions);
    return;
  }
  TXiRelationCoursRessource* liens = GetBaseXiTrv()->XiRelationCoursRessource();
  try {
    TypeRelationCoursRessource relation;
    liens->LireArticle(FNumeroRelation, relation);
    relation.NomGroupe.clear();
    liens->Modifier(FNumeroRelation, relation);
  } catch (const Exception&) {
    // The refusal's reason stays with the table; the report says what failed.
    GenerationErreurStandard(LoadResString(rsCoursViderNomGroupeImpossible), ANumeroArticle, AErreur);
  }
  Continuer(AOptions, !AErreur);
}

// ---- 22, 23

void TVerificateurCoursNormalDeCoursSubstitut::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!EstSubstitut(LireCours(FXiObj, ANumeroArticle).StatutCours)) return;
  TBaseXiTrv& base = *GetBaseXiTrv();
  TXiRelationCoursSubstitut* substitutions = base.XiRelationCoursSubstitut();
  const TypeListeCardinal liens = substitutions->NumerosRelationsDeCoursSubstitut(ANumeroArticle);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    TypeRelationCoursSubstitut lien;
    if (!substitutions->TryLireArticle(liens.Element(i), lien)) continue;
    // The last failing link gives the message.
    if (!base.XiCours()->EstAnnulableSurDomaine(lien.NumeroCoursNormal, lien.Domaine))
      AErreur =
          FauteRessource(Format(LoadResString(rsCoursNormalNonAnnulable), {lien.NumeroCoursNormal, ANumeroArticle}));
  }
}

void TVerificateurEtatDeCoursSubstitut::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = LireCours(FXiObj, ANumeroArticle);
  if (EstSubstitut(cours.StatutCours) && !EstCoursPlace(cours.Etat))
    AErreur = FauteRessource(LoadResString(rsCoursSubstitutNonPlace));
}

// ---- 24

void TVerificateurIdentifiantCoursFils::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const TypeCours cours = LireCours(FXiObj, ANumeroArticle);
  // 0 is no identifier: the correction writes it, so siblings that hold it
  // share nothing (else three siblings would never be repaired).
  if (cours.Parente != CoursFils || cours.IdentifiantCours == 0) return;
  TXiCours* table = GetBaseXiTrv()->XiCours();
  const TDynArray<uint32_t> memes = table->NumerosCoursDIdentifiant(cours.IdentifiantCours);
  for (int32_t i = 0; i < memes.Length(); ++i) {
    if (memes[i] == ANumeroArticle) continue;
    TypeCours autre;
    if (!table->TryLireArticle(memes[i], autre) || autre.NumeroCoursPere != cours.NumeroCoursPere) continue;
    AErreur =
        FauteRessource(LoadResString(rsCoursFrereMemeIdentifiant) + IntToStr(static_cast<int64_t>(memes[i])) + u")");
    return;
  }
}

void TVerificateurIdentifiantCoursFils::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!ViderIdentifiantCours(ANumeroArticle))
    AErreur = FauteRessource(LoadResString(rsCoursErreurCorrectionIdentifiant));
  Arreter(AOptions);
}

bool TVerificateurIdentifiantCoursFils::ViderIdentifiantCours(uint32_t ANumeroArticle) {
  IPtr<IServiceCours_DirectBasNiveau> service;
  VerificateurTrv_Cours::ServiceCoursDirectBasNiveau(FBaseXi, service);
  if (!service) return false;
  try {
    TypeCours cours = LireCours(FXiObj, ANumeroArticle);
    cours.IdentifiantCours = 0;
    service->DoModifierCours(ANumeroArticle, cours);
    return true;
  } catch (const Exception&) {
    // Only the failure is reported, not the service's words.
    return false;
  }
}
