#include "services/lesson-book/ImplServiceTrv_RelationDossierProgressionElement.h"

#include <cstddef>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_CahierDeTexte.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/lesson-book/OrdreFreres.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationDossierProgressionElement, IServiceRelationDossierProgressionElement,
                         DescriptionServiceRelationDossierProgressionElement, cMasqueClientsTrvEtVlm)

TXiRelationDossierProgressionElement& TServiceRelationDossierProgressionElement::Xi() const {
  return *BaseTrv().XiRelationDossierProgressionElement();
}

void TServiceRelationDossierProgressionElement::CreerSurModele(
    TypeRelationDossierProgressionElement& ARelationDossierProgressionElement, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationDossierProgressionElement);
}

void TServiceRelationDossierProgressionElement::Creer(uint32_t ANumeroDossierProgression,
                                                      TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
                                                      uint32_t& ANumeroCree) {
  const int32_t ordre = Xi().DernierOrdreDeDossier(ANumeroDossierProgression) + 1;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationDossierProgressionElement& ARelation) {
    ARelation.NumeroDossierProgression = ANumeroDossierProgression;
    ARelation.GenreElementCDT = AGenreElementCDT;
    ARelation.NumeroElementCDT = ANumeroElementCDT;
    ARelation.Ordre = ordre;
  });
}

void TServiceRelationDossierProgressionElement::ModifierOrdre(uint32_t ANumeroRelationDossierProgressionElement,
                                                              int32_t AOrdre, bool AGestionContinuiteOrdre) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationDossierProgressionElement);
    TypeRelationDossierProgressionElement relation;
    Xi().LireArticle(ANumeroRelationDossierProgressionElement, relation);
    if (AOrdre == relation.Ordre) return;
    if (!AGestionContinuiteOrdre) {
      relation.Ordre = AOrdre;
      Ecriture(Xi(), ANumeroRelationDossierProgressionElement, relation);
      return;
    }
    const TCardinalDynArray freres = Xi().NumerosRelationsDeDossier(relation.NumeroDossierProgression);
    if (freres.Length() <= 1) {
      ModifierOrdre(ANumeroRelationDossierProgressionElement, 1, false);
      return;
    }
    const std::vector<uint32_t> sequence =
        FreresApresDeplacement(freres, ANumeroRelationDossierProgressionElement, AOrdre);
    for (size_t i = 0; i < sequence.size(); ++i) ModifierOrdre(sequence[i], static_cast<int32_t>(i + 1), false);
  });
}

void TServiceRelationDossierProgressionElement::ModifierPublic(uint32_t ANumeroRelationDossierProgressionElement,
                                                               bool AEstPublic) {
  Modification(Xi(), ANumeroRelationDossierProgressionElement,
               [&](TypeRelationDossierProgressionElement& ARelation) { ARelation.EstPublic = AEstPublic; });
}

void TServiceRelationDossierProgressionElement::FermerTrou(uint32_t ADossier, int32_t AOrdre) {
  for (const uint32_t frere : Xi().NumerosRelationsDeDossierDepuisOrdre(ADossier, AOrdre))
    ModifierOrdre(frere, Xi().OrdreDeRelation(frere) - 1, false);
}

void TServiceRelationDossierProgressionElement::ChangerNumeroDossierProgression(
    uint32_t ANumeroRelationDossierProgressionElement, uint32_t ANouveauNumeroDossierProgression) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationDossierProgressionElement);
    TypeRelationDossierProgressionElement relation;
    Xi().LireArticle(ANumeroRelationDossierProgressionElement, relation);
    const uint32_t ancienDossier = relation.NumeroDossierProgression;
    const int32_t ancienOrdre = relation.Ordre;
    if (ANouveauNumeroDossierProgression == ancienDossier) return;
    relation.NumeroDossierProgression = ANouveauNumeroDossierProgression;
    relation.Ordre = Xi().DernierOrdreDeDossier(ANouveauNumeroDossierProgression) + 1;
    Ecriture(Xi(), ANumeroRelationDossierProgressionElement, relation);
    FermerTrou(ancienDossier, ancienOrdre);
  });
}

void TServiceRelationDossierProgressionElement::EchangerOrdre(uint32_t ANumeroRelationSource,
                                                              uint32_t ANumeroRelationTarget) {
  DansTransaction([&] {
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationSource);
    TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelationTarget);
    TypeRelationDossierProgressionElement source;
    TypeRelationDossierProgressionElement cible;
    Xi().LireArticle(ANumeroRelationSource, source);
    Xi().LireArticle(ANumeroRelationTarget, cible);
    if (source.NumeroDossierProgression != cible.NumeroDossierProgression) return;
    const int32_t ordreSource = source.Ordre;
    source.Ordre = cible.Ordre;
    cible.Ordre = ordreSource;
    Ecriture(Xi(), ANumeroRelationSource, source);
    Ecriture(Xi(), ANumeroRelationTarget, cible);
  });
}

void TServiceRelationDossierProgressionElement::Copier(uint32_t ARelation, uint32_t ACahier, TDateTime ADate,
                                                       TypeOptionTitreContenu AOptionTitre) {
  TBaseXiTrv& base = BaseTrv();
  const TypeRelationDossierProgressionElement* relation = RecordSiExiste(Xi(), ARelation);
  if (relation == nullptr) return;
  const TypeGenreElementCDT genre = relation->GenreElementCDT;
  const uint32_t source = relation->NumeroElementCDT;
  uint32_t copie = 0;
  // The genre says in which table the source is read: a content number is
  // never read as a homework's.
  // The sources are read into copies: the copy made in the same table may
  // move its rows.
  if (genre == tGECDT_ContenuDeCours) {
    TypeContenuDeCours contenu;
    if (!base.XiContenuDeCours()->ArticleExiste(source)) return;
    base.XiContenuDeCours()->LireArticle(source, contenu);
    const Chaine titre = base.RequetesCahierDeTexte()->TitreContenu(source, static_cast<int32_t>(AOptionTitre));
    Service<IServiceContenuDeCours>()->CreerDeCahierDeTexte(ACahier, contenu.NumeroCategorie, titre, contenu.Libelle,
                                                            copie);
  } else {
    TypeTravailAFaire travail;
    if (!base.XiTravailAFaire()->ArticleExiste(source)) return;
    base.XiTravailAFaire()->LireArticle(source, travail);
    Service<IServiceTravailAFaire>()->CreerDeCahierDeTexte(ACahier, travail.GenreTAF, travail.Libelle, ADate, copie);
  }
  const uint32_t lien = base.XiRelationCahierDeTexteElement()->NumeroRelation(ACahier, genre, copie);
  if (lien == 0) return;
  Service<IServiceRelationCahierDeTexteElement>()->ModifierRelationDossierProgressionElement(lien, ARelation);
  // Each document of the source once, in the order of its links.
  const TCardinalDynArray documents = base.XiRelationDocumentJointTAF()->NumerosDocumentsDElement(source, genre);
  UnParUn<IServiceRelationDocumentJointTAF>(documents, [&](IServiceRelationDocumentJointTAF& S, uint32_t ADocument) {
    uint32_t cree = 0;
    S.Creer(ADocument, genre, copie, cree);
  });
}

void TServiceRelationDossierProgressionElement::AffecterAuCoursEtDomaine(
    uint32_t ANumeroProfesseur, uint32_t ANumeroCours, const TypeDomaine& ADomaine, TDateTime ADateProchainCours,
    TypeOptionTitreContenu AOptionTitre, TOpenArray<uint32_t> ATableauRelationsDossierProgressionElement) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
    base.XiCours()->VerifierArticleExiste(ANumeroCours, false);
    if (ATableauRelationsDossierProgressionElement.Length() == 0) return;
    TXiCahierDeTexte& cahiers = *base.XiCahierDeTexte();
    TXiRelationCahierDeTexteElement& liens = *base.XiRelationCahierDeTexteElement();
    // The copies an earlier assignment of the same folder elements made in
    // this entry make way.
    uint32_t cahier = cahiers.NumeroCahierDeTexte(ANumeroCours, ADomaine);
    if (cahier != 0) {
      for (const uint32_t relation : ATableauRelationsDossierProgressionElement) {
        const uint32_t ancien = liens.NumeroRelationDeCahierDeTexteEtRelationDossier(cahier, relation);
        const TypeRelationDossierProgressionElement* origine = RecordSiExiste(Xi(), relation);
        if (ancien == 0 || origine == nullptr) continue;
        const uint32_t copie = liens.NumeroElementDeRelation(ancien);
        if (origine->GenreElementCDT == tGECDT_ContenuDeCours)
          Service<IServiceContenuDeCours>()->Supprimer(copie, true);
        else
          Service<IServiceTravailAFaire>()->Supprimer(copie, true);
      }
    }
    // Looked up again: a deleted copy may have taken its entry along.
    cahier = cahiers.NumeroCahierDeTexte(ANumeroCours, ADomaine);
    if (cahier == 0) Service<IServiceCahierDeTexte>()->Creer(ANumeroCours, ADomaine, cahier);
    for (const uint32_t relation : ATableauRelationsDossierProgressionElement)
      Copier(relation, cahier, ADateProchainCours, AOptionTitre);
  });
}

void TServiceRelationDossierProgressionElement::Supprimer(uint32_t ANumeroRelationDossierProgressionElement) {
  TServicesBase::VerifierArticleSupprimable(&Xi(), ANumeroRelationDossierProgressionElement);
  DansTransaction([&] {
    const TypeRelationDossierProgressionElement relation = RecordDe(Xi(), ANumeroRelationDossierProgressionElement);
    // The lesson-book copies keep their place and lose their origin.
    const TCardinalDynArray copies =
        BaseTrv().XiRelationCahierDeTexteElement()->NumerosRelationsDeRelationDossier(
            ANumeroRelationDossierProgressionElement);
    UnParUn<IServiceRelationCahierDeTexteElement>(copies, [](IServiceRelationCahierDeTexteElement& S, uint32_t ALien) {
      S.ModifierRelationDossierProgressionElement(ALien, 0);
    });
    Suppression(Xi(), ANumeroRelationDossierProgressionElement, Controle::Aucun);
    FermerTrou(relation.NumeroDossierProgression, relation.Ordre);
  });
}

IPtr<IResultat> TServiceRelationDossierProgressionElement::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsDossierProgressionElement, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(),
                          ATableauRelationsDossierProgressionElement, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
