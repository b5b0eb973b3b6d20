#include "services/lesson-book/ImplServiceTrv_ContenuDeCours.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_CahierDeTexte.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/ElementsCahierDeTexte.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

MK_DEFINIR_CADRE_SERVICE(TServiceContenuDeCours, IServiceContenuDeCours, DescriptionServiceContenuDeCours,
                         cMasqueClientsTrvEtVlm)

TXiContenuDeCours& TServiceContenuDeCours::Xi() const { return *BaseTrv().XiContenuDeCours(); }

void TServiceContenuDeCours::CreerSurModele(TypeContenuDeCours& AContenuDeCours, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AContenuDeCours);
}

void TServiceContenuDeCours::Creer(uint32_t ANumeroCategorie, const Chaine& ATitre, const Chaine& ALibelle,
                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeContenuDeCours& AContenu) {
    AContenu.NumeroCategorie = ANumeroCategorie;
    AContenu.Titre = ATitre;
    AContenu.Libelle = ALibelle;
  });
}

void TServiceContenuDeCours::CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie,
                                                  const Chaine& ATitre, const Chaine& ALibelle, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TXi::VerifierArticleExiste(BaseTrv().XiCahierDeTexte(), ANumeroCahierDeTexte, false);
    Creer(ANumeroCategorie, ATitre, ALibelle, ANumeroCree);
    uint32_t relation = 0;
    Service<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCahierDeTexte, tGECDT_ContenuDeCours, ANumeroCree,
                                                           relation);
  });
}

void TServiceContenuDeCours::CreerDeDossierProgression(uint32_t ANumeroDossierProgression, const Chaine& ATitre,
                                                       uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TXi::VerifierArticleExiste(BaseTrv().XiDossierProgression(), ANumeroDossierProgression, false);
    Creer(0, ATitre, Chaine(), ANumeroCree);
    uint32_t relation = 0;
    Service<IServiceRelationDossierProgressionElement>()->Creer(ANumeroDossierProgression, tGECDT_ContenuDeCours,
                                                                ANumeroCree, relation);
  });
}

void TServiceContenuDeCours::CopierSurCahierDeTexte(uint32_t ANumeroContenu, uint32_t ANumeroCahier,
                                                    uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TXiContenuDeCours& contenus = Xi();
    contenus.VerifierArticleExiste(ANumeroContenu, false);
    TXi::VerifierArticleExiste(BaseTrv().XiCahierDeTexte(), ANumeroCahier, false);
    TypeContenuDeCours source;
    contenus.LireArticle(ANumeroContenu, source);
    CreerDeCahierDeTexte(ANumeroCahier, source.NumeroCategorie, source.Titre, source.Libelle, ANumeroCree);
    if (ANumeroCree != 0)
      ElementsCahierDeTexte::CopierDocuments(*this, tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
  });
}

void TServiceContenuDeCours::CopierSurDossierProgression(uint32_t ANumeroContenu, uint32_t ANumeroDossierProgression,
                                                         uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TXiContenuDeCours& contenus = Xi();
    contenus.VerifierArticleExiste(ANumeroContenu, false);
    TXi::VerifierArticleExiste(BaseTrv().XiDossierProgression(), ANumeroDossierProgression, false);
    TypeContenuDeCours source;
    contenus.LireArticle(ANumeroContenu, source);
    CreerDeDossierProgression(ANumeroDossierProgression, source.Titre, ANumeroCree);
    if (ANumeroCree == 0) return;
    ModifierCategorie(ANumeroCree, source.NumeroCategorie);
    ModifierLibelle(ANumeroCree, source.Libelle);
    ElementsCahierDeTexte::CopierDocuments(*this, tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
  });
}

void TServiceContenuDeCours::AffecterAuCoursEtDomaine(uint32_t /*ANumeroProfesseur*/, uint32_t ANumeroElement,
                                                      TypeOptionTitreContenu AOptionTitre,
                                                      const TypeCoursDomaine& ATableauCoursDomaine) {
  ElementsCahierDeTexte::VerifierCorrespondance(ATableauCoursDomaine);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TypeContenuDeCours contenu;
    Xi().LireArticle(ANumeroElement, contenu);
    // The folder link every copy records as its origin; 0 outside folders,
    // which ties no copy to the content.
    const uint32_t relationDossier = base.XiRelationDossierProgressionElement()->NumeroPremiereRelationDElement(
        ANumeroElement, tGECDT_ContenuDeCours);
    TXiCahierDeTexte& cahiers = *base.XiCahierDeTexte();
    TXiRelationCahierDeTexteElement& relations = *base.XiRelationCahierDeTexteElement();
    ElementsCahierDeTexte::PourChaqueSemaine(
        ATableauCoursDomaine, [&](uint32_t ACours, uint32_t /*ASemaine*/, const TypeDomaine& ADomaineSemaine) {
          uint32_t cahier = cahiers.NumeroCahierDeTexte(ACours, ADomaineSemaine);
          if (cahier != 0) {
            // An earlier copy of the same progression content makes way.
            const uint32_t ancienne = relations.NumeroRelationDeCahierDeTexteEtRelationDossier(cahier, relationDossier);
            if (ancienne != 0) Supprimer(relations.NumeroElementDeRelation(ancienne), true);
          }
          // Looked up again: the deleted copy may have taken its entry along.
          cahier = cahiers.NumeroCahierDeTexte(ACours, ADomaineSemaine);
          if (cahier == 0) Service<IServiceCahierDeTexte>()->Creer(ACours, ADomaineSemaine, cahier);
          if (cahier == 0) return;
          const Chaine titre = base.RequetesCahierDeTexte()->TitreContenu(ANumeroElement, AOptionTitre);
          uint32_t copie = 0;
          CreerDeCahierDeTexte(cahier, contenu.NumeroCategorie, titre, contenu.Libelle, copie);
          const uint32_t relation = relations.NumeroRelation(cahier, tGECDT_ContenuDeCours, copie);
          if (relation == 0) return;
          Service<IServiceRelationCahierDeTexteElement>()->ModifierRelationDossierProgressionElement(relation,
                                                                                                     relationDossier);
          // Each document of the source once, in the order of its links.
          for (const uint32_t document :
               base.XiRelationDocumentJointTAF()->NumerosDocumentsDElement(ANumeroElement, tGECDT_ContenuDeCours)) {
            uint32_t cree = 0;
            Service<IServiceRelationDocumentJointTAF>()->Creer(document, tGECDT_ContenuDeCours, copie, cree);
          }
        });
  });
}

void TServiceContenuDeCours::ModifierSurModele(uint32_t ANumeroContenuDeCours,
                                               const TypeContenuDeCours& AContenuDeCours) {
  TXiContenuDeCours& contenus = Xi();
  TServicesBase::VerifierArticleModifiable(&contenus, ANumeroContenuDeCours);
  TypeContenuDeCours contenu = AContenuDeCours;
  Ecriture(contenus, ANumeroContenuDeCours, contenu);
}

void TServiceContenuDeCours::Supprimer(uint32_t ANumeroContenuDeCours, bool ASuppressionFichierExterne) {
  SuppressionEnCascade(Xi(), ANumeroContenuDeCours, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    ElementsCahierDeTexte::SupprimerDocuments(*this, tGECDT_ContenuDeCours, ANumeroContenuDeCours,
                                              ASuppressionFichierExterne);
    // Lesson-book links: the entries whose only element this content is are
    // counted before any link goes, then deleted after their links.
    TXiRelationCahierDeTexteElement& relations = *base.XiRelationCahierDeTexteElement();
    const TCardinalDynArray liens = relations.NumerosRelationsDElement(ANumeroContenuDeCours, tGECDT_ContenuDeCours);
    const std::vector<uint32_t> cahiersVides = ElementsCahierDeTexte::CahiersVidesApres(relations, liens);
    Service<IServiceRelationCahierDeTexteElement>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    Service<IServiceCahierDeTexte>()->SupprimerTableau(cahiersVides, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    // Folder links.
    Service<IServiceRelationDossierProgressionElement>()->SupprimerTableau(
        base.XiRelationDossierProgressionElement()->NumerosRelationsDElement(ANumeroContenuDeCours,
                                                                             tGECDT_ContenuDeCours),
        OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_ContenuDeCours_Operations.inc"
