#include "verification/VerificationsTrv_ClassesGroupes.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ArrayOfNumero.h"
#include "foundation/Domaine.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "queries/Requetes_Contrat.h"
#include "queries/Requetes_GAEV.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Contrat.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FormeCleSansEspaces.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"

MK_DEFINIR_CLASSE(TVerificateurUniciteFonctionnelleDeClasse, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCalendrierDeClasse, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurValiditeContratDeGroupe, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurLiensPartiesDeGroupe, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGenreComposanteDeRelationGroupeComposante, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurNonMixitudeGAEVGroupe, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurContraintesDeClasse, TCorrecteurArticle, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurNiveauDeClasseHistorique, TCorrecteurArticle, nullptr)

namespace {

Chaine TexteEtNumeroStructure(const TResourceString& ATexte, uint32_t ANumero) {
  return LoadResString(ATexte) + IntToStr(static_cast<int64_t>(ANumero));
}

IPtr<IServiceClasse> ServiceDesClasses(TBaseXi* ABaseXi) {
  IPtr<IServiceClasse> service;
  ServiceTrv_Classe::ServiceClasse(ABaseXi->Services(), service);
  return service;
}

IPtr<IServiceGroupe> ServiceDesGroupes(TBaseXi* ABaseXi) {
  IPtr<IServiceGroupe> service;
  ServiceTrv_Groupe::ServiceGroupe(ABaseXi->Services(), service);
  return service;
}

// The key of a class is its name, looked up exactly through the name index.
TAccesCleSansEspaces AccesClasse() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t, const std::vector<Chaine>& ACle) {
    return TranstyperObjet<TXiClasse_Base>(AVerification.FXiObj)->NumeroClasseDeNom(ACle[0]);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) {
    ServiceDesClasses(AVerification.FBaseXi)->ModifierNom(ANumero, ANouvelle[0]);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesClasses(AVerification.FBaseXi)->Supprimer(ANumero);
  };
  return acces;
}

// A group has two keys, each unique among the groups' values of that name.
TAccesCleSansEspaces AccesGroupe(bool ANomQEL) {
  TAccesCleSansEspaces acces;
  acces.Chercher = [ANomQEL](TVerificationArticleTrv& AVerification, uint32_t, const std::vector<Chaine>& ACle) {
    auto* groupes = TranstyperObjet<TXiGroupe>(AVerification.FXiObj);
    return ANomQEL ? groupes->GetNumeroGroupeDeNomQEL(ACle[0]) : groupes->GetNumeroGroupeDeNomVIRAMEL(ACle[0]);
  };
  acces.Ecrire = [ANomQEL](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                           const std::vector<Chaine>& ANouvelle) {
    const IPtr<IServiceGroupe> service = ServiceDesGroupes(AVerification.FBaseXi);
    if (ANomQEL)
      service->ModifierNomQEL(ANumero, ANouvelle[0]);
    else
      service->ModifierNomVIRAMEL(ANumero, ANouvelle[0]);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesGroupes(AVerification.FBaseXi)->Supprimer(ANumero);
  };
  return acces;
}

template <class T>
void DeclarerCorrecteurStructure(const Chaine& AClasse) {
  TRegistreVerification::DeclarerCorrecteur(
      AClasse, [](const Chaine& AChamp) { return IPtr<ICorrecteurArticle>(new T(AChamp)); });
}

}  // namespace

void TVerificateurUniciteFonctionnelleDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeClasse classe;
  if (!base->XiClasse()->TryLireArticle(ANumeroArticle, classe)) return;
  if (base->XiClasseHistorique()->NumeroDeNom(classe.Nom, true) != 0)
    GenerationErreurStandard(LoadResString(rsVerifDoublonClasseHistorique), ANumeroArticle, AErreur);
}

void TVerificateurCalendrierDeClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeClasse classe;
  if (!base->XiClasse()->TryLireArticle(ANumeroArticle, classe)) return;
  // The built-in empty class: the table's number of it, or its origin when
  // the table has not been told the number (a base read back).
  if (ANumeroArticle == base->XiClasse()->GetNumeroClasseVide() || classe.OrigineCreation == OCCL_Vide) return;
  TXiCalendrier* calendriers = base->XiCalendrier();
  const bool incorrect =
      classe.NumeroCalendrier != 0 ? !calendriers->ArticleExiste(classe.NumeroCalendrier) : calendriers->EstNonVide();
  if (incorrect)
    AErreur =
        ErreurVerification(Format(LoadResString(rsVerifCalendrierDeClasse), {ANumeroArticle, classe.NumeroCalendrier}));
}

void TVerificateurCalendrierDeClasse::CorrigerArticle(void* ARecord) {
  static_cast<TypeClasse*>(ARecord)->NumeroCalendrier = GetBaseXiTrv()->XiCalendrier()->NumeroCalendrierParDefaut();
}

void TVerificateurValiditeContratDeGroupe::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  FNumeroContrat = 0;
  if (!base->XiGroupe()->ArticleExiste(ANumeroArticle)) return;
  const bool valide = base->RequetesContrat()->EstContratDeGroupeValide(ANumeroArticle, FNumeroContrat);
  if (!valide && FNumeroContrat != base->XiContrat()->NumeroContratVide())
    AErreur = ErreurVerification(TexteEtNumeroStructure(rsVerifContratDeGroupe, ANumeroArticle));
}

void TVerificateurValiditeContratDeGroupe::CorrigerArticle(void* ARecord) {
  static_cast<TypeGroupe*>(ARecord)->NumeroContrat = FNumeroContrat;
}

void TVerificateurLiensPartiesDeGroupe::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FPartiesAVirer.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeGroupe groupe;
  if (!base->XiGroupe()->TryLireArticle(ANumeroArticle, groupe)) return;
  TXiRelationPartiesDeClasse* liens = base->XiRelationPartiesDeClasse();
  TypeEnsembleCardinal parties;
  const TypeListeCardinal composantes =
      base->XiRelationGroupeComposante()->GetComposantesDeGenre(TypeGenreRessource::PartieDivision, ANumeroArticle);
  for (int32_t i = 0; i < composantes.Count(); ++i) parties.Ajouter(composantes.Element(i));
  // Of two linked parts the first in ascending order leaves; the second is
  // then compared with the parts after it only.
  while (parties.Count() > 0) {
    const uint32_t partie = parties.Element(0);
    for (int32_t j = 0; j < parties.Count(); ++j) {
      const uint32_t autre = parties.Element(j);
      if (autre != partie && liens->NumeroRelation(partie, autre) != 0) {
        FPartiesAVirer.Ajouter(partie);
        break;
      }
    }
    parties.Enlever(partie);
  }
  if (FPartiesAVirer.Count() > 0)
    AErreur = ErreurVerification(Format(LoadResString(rsVerifPartiesLieesDeGroupe), {ANumeroArticle, groupe.NomQEL}));
}

void TVerificateurLiensPartiesDeGroupe::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!PremiereCorrectionArticle(AOptions)) {
    AOptions->SetArret(true);
    return;
  }
  TBaseXiTrv* base = GetBaseXiTrv();
  TListeProxiesServicesInvocables* services = FBaseXi->Services();
  for (int32_t i = 0; i < FPartiesAVirer.Count(); ++i) {
    const uint32_t partie = FPartiesAVirer.Element(i);
    const uint32_t lien = base->XiRelationGroupeComposante()->GetNumeroRelation(
        ANumeroArticle, TypeGenreRessource::PartieDivision, partie);
    if (lien == 0) continue;
    // A refused deletion leaves the group at fault: the next pass stops.
    AppelReussi([&] {
      IPtr<IServiceRelationGroupeComposante> service;
      ServiceTrv_RelationGroupeComposante::ServiceRelationGroupeComposante(services, service);
      service->Supprimer(lien);
    });
    const TypeListeCardinal relations =
        base->XiRelationCoursRessource()->NumerosRelationsDeRessource(ANumeroArticle, TypeGenreRessource::Groupe);
    for (int32_t j = 0; j < relations.Count(); ++j) {
      TypeRelationCoursRessource relation;
      if (!base->XiRelationCoursRessource()->TryLireArticle(relations.Element(j), relation)) continue;
      TypeCours cours;
      if (!base->XiCours()->TryLireArticle(relation.NumeroCours, cours) || cours.StatutCours != EnseignementNormal)
        continue;
      // The part leaves the course as it leaves the group; a refusal is
      // not the group's fault.
      AppelReussi([&] {
        IPtr<IServiceCours> service;
        ServiceTrv_Cours::ServiceCours(services, service);
        service->ModifierRessource(relation.NumeroCours, TypeGenreRessource::PartieDivision, partie, 0, DomaineComplet,
                                   TypeOptionsModifRessource());
      });
    }
  }
  TypeGroupe groupe;
  base->XiGroupe()->TryLireArticle(ANumeroArticle, groupe);
  AErreur =
      ErreurVerification(Format(LoadResString(rsVerifCorrectionPartiesLieesDeGroupe), {ANumeroArticle, groupe.NomQEL}));
  if (TableauGroupeConcernes != nullptr) TableauGroupeConcernes->Ajouter(ANumeroArticle);
  RetesterArticle(AOptions);
}

void TVerificateurGenreComposanteDeRelationGroupeComposante::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationGroupeComposante relation;
  if (!GetBaseXiTrv()->XiRelationGroupeComposante()->TryLireArticle(ANumeroArticle, relation)) return;
  if (relation.GenreComposante != TypeGenreRessource::Classe &&
      relation.GenreComposante != TypeGenreRessource::PartieDivision)
    AErreur = ErreurVerification(TexteEtNumeroStructure(rsVerifGenreComposante, ANumeroArticle));
}

void TVerificateurNonMixitudeGAEVGroupe::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationGroupeComposante relation;
  if (!base->XiRelationGroupeComposante()->TryLireArticle(ANumeroArticle, relation)) return;
  // The product's queries take every group for a GAEV group: a group is
  // one here when a GAEV part is among its components, so that the check
  // finds the groups that mix GAEV parts with anything else.
  bool groupeGAEV = false;
  const TypeListeCardinal parties = base->XiRelationGroupeComposante()->GetPartiesDeGroupe(relation.NumeroGroupe);
  for (int32_t i = 0; i < parties.Count() && !groupeGAEV; ++i)
    groupeGAEV = base->XiPartieDeClasse()->EstPartieGAEV(parties.Element(i));
  const bool composanteGAEV =
      base->RequetesGAEV()->EstRessourceGAEV(relation.GenreComposante, relation.NumeroComposante);
  if (groupeGAEV == composanteGAEV) return;
  TypeGroupe groupe;
  base->XiGroupe()->TryLireArticle(relation.NumeroGroupe, groupe);
  Chaine nom;
  if (relation.GenreComposante == TypeGenreRessource::Classe) {
    TypeClasse classe;
    if (base->XiClasse()->TryLireArticle(relation.NumeroComposante, classe)) nom = classe.Nom;
  } else if (relation.GenreComposante == TypeGenreRessource::PartieDivision) {
    TypePartieDeClasse partie;
    if (base->XiPartieDeClasse()->TryLireArticle(relation.NumeroComposante, partie)) nom = partie.Nom;
  }
  GenerationErreurStandard(Format(LoadResString(rsVerifMixiteGAEV), {groupe.NomQEL, nom}), ANumeroArticle, AErreur);
}

void TVerificateurNonMixitudeGAEVGroupe::Corriger(uint32_t, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions->SetArret(true);
}

void TCorrecteurContraintesDeClasse::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  const bool fait = AppelReussi([&] { ServiceDesClasses(FBaseXi)->AffecterContraintesInitiales(ANumeroArticle); });
  GenerationErreurStandard(LoadResString(fait ? rsVerifModificationEffectuee : rsVerifModificationImpossibleSeul),
                           ANumeroArticle, AErreur);
}

void TCorrecteurNiveauDeClasseHistorique::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  auto* historiques = TranstyperObjet<TXiClasseHistorique_Base>(FXiObj);
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(FBaseXi);
  TCardinalDynArray lignes;
  base->XiHistorique()->NumerosHistoriquesDeClasse(ANumeroArticle, CH_ClasseHistorique, lignes);
  uint32_t niveau = 0;
  bool unSeul = true;
  for (int32_t i = 0; i < lignes.Length(); ++i) {
    TypeHistorique ligne;
    if (!base->XiHistorique()->TryLireArticle(lignes[i], ligne) || !base->XiNiveau()->ArticleExiste(ligne.NumeroNiveau))
      continue;
    if (niveau != 0 && ligne.NumeroNiveau != niveau) unSeul = false;
    niveau = ligne.NumeroNiveau;
  }
  try {
    if (lignes.Length() == 0) {
      historiques->Supprimer(ANumeroArticle);
      GenerationErreurStandard(LoadResString(rsVerifSuppressionEffectuee), ANumeroArticle, AErreur);
      return;
    }
    if (niveau == 0 || !unSeul) throw Exception(LoadResString(rsVerifNiveauHistoriqueInconnu));
    TypeClasseHistorique historique;
    historiques->LireArticle(ANumeroArticle, historique);
    historique.NumeroNiveau = niveau;
    historiques->Modifier(ANumeroArticle, &historique);
    GenerationErreurStandard(LoadResString(rsVerifModificationEffectuee), ANumeroArticle, AErreur);
  } catch (const Exception& e) {
    // The class is as it was; the next verification finds it again.
    GenerationErreurStandard(Format(LoadResString(rsVerifModificationImpossible), {e.Message()}), ANumeroArticle,
                             AErreur);
  }
}

void TVerificateurGroupe::VerifierLiensPartiesDeGroupe(TBaseXiTrv* ABaseXi, IPtr<IErreur>& AErreurMere,
                                                       TArrayOfNumero* AGroupeConcernes) {
  auto* verification = new TVerificateurLiensPartiesDeGroupe();
  verification->TableauGroupeConcernes = AGroupeConcernes;
  TVerificateurTable::CorrigerUnitaire(ABaseXi, ABaseXi->XiGroupe(), u"TVerificateurGroupe", nullptr, AErreurMere,
                                       {verification});
}

void EnregistrerVerificationsClassesGroupes() {
  TFormeCleSansEspaces::Enregistrer();
  TFormeCleSansEspaces::DeclarerAcces(u"Classe", AccesClasse());
  TFormeCleSansEspaces::DeclarerAcces(u"GroupeNomQEL", AccesGroupe(true));
  TFormeCleSansEspaces::DeclarerAcces(u"GroupeNomVIRAMEL", AccesGroupe(false));
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurUniciteFonctionnelleDeClasse>(
      u"TVerificateurUniciteFonctionnelleDeClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCalendrierDeClasse>(
      u"TVerificateurCalendrierDeClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurValiditeContratDeGroupe>(
      u"TVerificateurValiditeContratDeGroupe");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurLiensPartiesDeGroupe>(
      u"TVerificateurLiensPartiesDeGroupe");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenreComposanteDeRelationGroupeComposante>(
      u"TVerificateurGenreComposanteDeRelationGroupeComposante");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNonMixitudeGAEVGroupe>(
      u"TVerificateurNonMixitudeGAEVGroupe");
  DeclarerCorrecteurStructure<TCorrecteurContraintesDeClasse>(u"TCorrecteurContraintesDeClasse");
  DeclarerCorrecteurStructure<TCorrecteurNiveauDeClasseHistorique>(u"TCorrecteurNiveauDeClasseHistorique");
}
