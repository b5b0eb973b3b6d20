#include "services/timetable/ImplServiceTrv_RelationCoursEtiquette.h"

#include "base/BaseXiTrv.h"
#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/Requetes_Substituts.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"
#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationCoursEtiquette, IServiceRelationCoursEtiquette,
                         DescriptionServiceRelationCoursEtiquette, cMasqueClientsTrvEtVlm)

namespace {

// The week loops cover every week a week set can hold; a larger number
// belongs to none.
constexpr uint32_t cDerniereSemaine = 55;

TypeDomaine DomaineDeSemaine(uint32_t ASemaine) {
  TypeDomaine domaine;
  if (ASemaine <= cDerniereSemaine) domaine.Inclure(static_cast<uint8_t>(ASemaine));
  return domaine;
}

}  // namespace

TXiRelationCoursEtiquette& TServiceRelationCoursEtiquette::Xi() const { return *BaseTrv().XiRelationCoursEtiquette(); }

TypeDomaine TServiceRelationCoursEtiquette::SemainesModifiees(uint32_t ANumeroCours) const {
  TypeDomaine semaines;
  BaseTrv().RequetesSubstituts()->SemainesModifiees(ANumeroCours, DomaineComplet, cCausesModifToutes, semaines);
  return semaines;
}

void TServiceRelationCoursEtiquette::Creer(uint32_t ANumeroCours, uint32_t ANumeroEtiquette, uint32_t ASemaine,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeCours cours;
  BaseTrv().XiCours()->LireArticle(ANumeroCours, cours);
  // A normal course shows a label only where something changes it: on a
  // week where it takes place as planned the label would say nothing.
  if (cours.StatutCours == EnseignementNormal &&
      (ASemaine > cDerniereSemaine || !SemainesModifiees(ANumeroCours).Contient(ASemaine)))
    return;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationCoursEtiquette& ALien) {
    ALien.NumeroCours = ANumeroCours;
    ALien.NumeroEtiquetteCours = ANumeroEtiquette;
    ALien.Semaine = ASemaine;
  });
  TServiceAccesCoursDirect::AnnoncerChangement();
}

void TServiceRelationCoursEtiquette::AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
    uint32_t ANumeroCours, const TypeDomaine& AAncienDomaine, const TypeDomaine& ANouveauDomaine) {
  const TypeDomaine ajoutees = ANouveauDomaine - AAncienDomaine;
  if (ajoutees == DomaineVide) return;
  TXiRelationCoursEtiquette& liens = Xi();
  uint32_t etiquette = 0;
  if (!liens.EtiquetteUniqueSurDomaine(ANumeroCours, AAncienDomaine, etiquette)) return;
  // Through the list, as any caller would: the weeks rule of the creation
  // decides which added weeks take the label.
  const IPtr<IServiceRelationCoursEtiquette> service = Service<IServiceRelationCoursEtiquette>();
  for (uint32_t semaine = 1; semaine <= cDerniereSemaine; ++semaine) {
    if (!ajoutees.Contient(semaine) || liens.NumeroRelation(ANumeroCours, semaine) != 0) continue;
    uint32_t cree = 0;
    service->Creer(ANumeroCours, etiquette, semaine, cree);
  }
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDuCours(uint32_t ANumeroCours, uint32_t ANumeroEtiquette,
                                                             uint32_t ASemaine) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    base.XiCours()->VerifierArticleExiste(ANumeroCours, false);
    base.XiEtiquetteCours()->VerifierArticleExiste(ANumeroEtiquette, false);
    const uint32_t existant = Xi().NumeroRelation(ANumeroCours, ASemaine);
    if (existant != 0) Supprimer(existant);
    Chaine raison;
    base.XiEtiquetteCours()->RaisonEtiquette(ANumeroEtiquette, raison);
    // The reason of the built-in label the course shows, not a text naming
    // the teachers: it is compared with a label's reason.
    Chaine montree;
    base.RequetesVisuEtiquetteCours()->RaisonEtiquetteCours(ANumeroCours, DomaineDeSemaine(ASemaine), false,
                                                            montree);
    if (raison == montree) return;
    uint32_t cree = 0;
    Creer(ANumeroCours, ANumeroEtiquette, ASemaine, cree);
  });
}

void TServiceRelationCoursEtiquette::ChangerEtiquetteDesCours(TOpenArray<uint32_t> ATableauCours,
                                                              uint32_t ANumeroEtiquette, uint32_t ASemaine) {
  DansTransaction([&] {
    for (const uint32_t cours : ATableauCours) ChangerEtiquetteDuCours(cours, ANumeroEtiquette, ASemaine);
  });
}

void TServiceRelationCoursEtiquette::AffecterEtiquettesSemainesSurCours(uint32_t ANumeroCours,
                                                                        const TypeDomaine& ADomaine,
                                                                        TOpenArray<uint32_t> ANumerosSemaines,
                                                                        TOpenArray<uint32_t> ATableauEtiquettes) {
  if (ANumerosSemaines.Length() != ATableauEtiquettes.Length()) LeverResultatModificationImpossible(nullptr);
  if (!BaseTrv().XiCours()->ArticleExiste(ANumeroCours) || ANumerosSemaines.Length() == 0) return;
  DansTransaction([&] {
    for (int32_t k = 0; k < ANumerosSemaines.Length(); ++k)
      if (ADomaine.Contient(ANumerosSemaines[k]))
        ChangerEtiquetteDuCours(ANumeroCours, ATableauEtiquettes[k], ANumerosSemaines[k]);
  });
}

void TServiceRelationCoursEtiquette::SupprimerSiCoursNonAnnule(uint32_t ANumeroCours,
                                                               const TypeDomaineHebdomadaire& ADomaine) {
  TypeCours cours;
  BaseTrv().XiCours()->LireArticle(ANumeroCours, cours);
  if (cours.StatutCours != EnseignementNormal) return;
  const TypeDomaine normales = (cours.DomaineCours - SemainesModifiees(ANumeroCours)) * TypeDomaine(ADomaine);
  TXiRelationCoursEtiquette& liens = Xi();
  TypeListeCardinal aSupprimer;
  for (uint32_t semaine = 1; semaine <= cDerniereSemaine; ++semaine) {
    if (!normales.Contient(semaine)) continue;
    const uint32_t lien = liens.NumeroRelation(ANumeroCours, semaine);
    if (lien != 0) aSupprimer.Ajouter(lien);
  }
  if (aSupprimer.Count() > 0) SupprimerTableau(aSupprimer.VersTableau(), OOT_AnnulerSiErreur);
}

void TServiceRelationCoursEtiquette::Supprimer(uint32_t ANumeroRelationCoursEtiquette) {
  Suppression(Xi(), ANumeroRelationCoursEtiquette, Controle::Existence);
  TServiceAccesCoursDirect::AnnoncerChangement();
}

void TServiceRelationCoursEtiquette::EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours,
                                                                        const TypeDomaine& ADomaine) {
  DansTransaction([&] {
    const uint32_t etiquette = BaseTrv().XiEtiquetteCours()->NumeroEtiquetteDOrigine(OCEC_Pre_AnnuleParConseil);
    TXiRelationCoursEtiquette& liens = Xi();
    for (uint32_t semaine = 1; semaine <= cDerniereSemaine; ++semaine) {
      if (!ADomaine.Contient(semaine) || liens.NumeroRelation(ANumeroCours, semaine) != 0) continue;
      uint32_t cree = 0;
      Creer(ANumeroCours, etiquette, semaine, cree);
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette_Operations.inc"
