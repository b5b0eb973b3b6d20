#include "services/lesson-book/ImplServiceTrv_TravailAFaire.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_EmploiDuTempsJV.h"
#include "queries/Requetes_Places.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/ElementsCahierDeTexte.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CADRE_SERVICE(TServiceTravailAFaire, IServiceTravailAFaire, DescriptionServiceTravailAFaire,
                         cMasqueClientsTrvEtVlm)

TXiTravailAFaire& TServiceTravailAFaire::Xi() const { return *BaseTrv().XiTravailAFaire(); }

void TServiceTravailAFaire::Creer(const Chaine& ALibelle, TDateTime ADate, TypeGenreTravailAFaire AGenreTAF,
                                  uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeTravailAFaire& ATravail) {
    ATravail.Libelle = ALibelle;
    ATravail.Date = DateOf(ADate);
    ATravail.GenreTAF = AGenreTAF;
  });
}

void TServiceTravailAFaire::CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenreTAF,
                                                 const Chaine& ALibelle, TDateTime ADate, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TXi::VerifierArticleExiste(BaseTrv().XiCahierDeTexte(), ANumeroCahierDeTexte, false);
    Creer(ALibelle, ADate, AGenreTAF, ANumeroCree);
    uint32_t relation = 0;
    Service<IServiceRelationCahierDeTexteElement>()->Creer(ANumeroCahierDeTexte, tGECDT_TravailAFaire, ANumeroCree,
                                                           relation);
  });
}

void TServiceTravailAFaire::CreerDeDossierProgression(uint32_t ANumeroDossierProgression,
                                                      TypeGenreTravailAFaire AGenreTAF, const Chaine& ATitre,
                                                      uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TXi::VerifierArticleExiste(BaseTrv().XiDossierProgression(), ANumeroDossierProgression, false);
    Creer(Chaine(), 0, AGenreTAF, ANumeroCree);
    ModifierTitre(ANumeroCree, ATitre);
    uint32_t relation = 0;
    Service<IServiceRelationDossierProgressionElement>()->Creer(ANumeroDossierProgression, tGECDT_TravailAFaire,
                                                                ANumeroCree, relation);
  });
}

TDateTime TServiceTravailAFaire::DateDansCahier(uint32_t ACahier) {
  TBaseXiTrv& base = BaseTrv();
  TypeCahierDeTexte cahier;
  base.XiCahierDeTexte()->LireArticle(ACahier, cahier);
  const uint32_t premiereSemaine = cahier.Domaine.PremiereSemaine();
  // An entry without any week has no lesson to date the copy from.
  if (premiereSemaine == 0) return 0;
  TDateTime date = 0;
  const TypeEnsembleCardinal professeurs = base.XiRelationCoursRessource()->NumerosProfesseursDeCours(cahier.NumeroCours);
  if (professeurs.Count() > 0)
    date = base.RequetesEmploiDuTempsJV()->DateCoursDeProfesseur(
        professeurs.Element(0), static_cast<int32_t>(premiereSemaine), cahier.NumeroCours);
  if (date != 0) return date;
  TypeCours cours;
  base.XiCours()->LireArticle(cahier.NumeroCours, cours);
  TRequetesPlaces& places = *base.RequetesPlaces();
  return places.DateDePlace(
      places.PlaceDeSemaine(base.XiCours()->PlaceReelle(cours), static_cast<int32_t>(premiereSemaine)));
}

void TServiceTravailAFaire::CopierSurCahierDeTexte(uint32_t ANumeroTravail, uint32_t ANumeroCahier,
                                                   bool AActualiserDate, bool ACopierRelationTAFEleve,
                                                   uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    Xi().VerifierArticleExiste(ANumeroTravail, false);
    TXi::VerifierArticleExiste(base.XiCahierDeTexte(), ANumeroCahier, false);
    TypeTravailAFaire source;
    Xi().LireArticle(ANumeroTravail, source);
    const TDateTime date = AActualiserDate ? DateDansCahier(ANumeroCahier) : source.Date;
    CreerDeCahierDeTexte(ANumeroCahier, source.GenreTAF, source.Libelle, date, ANumeroCree);
    if (ANumeroCree == 0) return;
    ElementsCahierDeTexte::CopierDocuments(*this, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
    if (!ACopierRelationTAFEleve) return;
    TXiRelationTravailAFaireEleve& eleves = *base.XiRelationTravailAFaireEleve();
    TCardinalDynArray liens;
    eleves.NumerosRelationsDeTravailAFaire(ANumeroTravail, liens);
    for (const uint32_t numero : liens) {
      const TypeRelationTravailAFaireEleve* lien = RecordSiExiste(eleves, numero);
      if (lien == nullptr) continue;
      const uint32_t eleve = lien->NumeroEleve;
      const TDateTime realisation = lien->DateRealisation;
      uint32_t cree = 0;
      Service<IServiceRelationTravailAFaireEleve>()->Creer(eleve, ANumeroCree, realisation, cree);
    }
  });
}

void TServiceTravailAFaire::CopierSurDossierProgression(uint32_t ANumeroTravail, uint32_t ANumeroDossierProgression,
                                                        uint32_t& ANumeroCree) {
  DansTransaction([&] {
    Xi().VerifierArticleExiste(ANumeroTravail, false);
    TXi::VerifierArticleExiste(BaseTrv().XiDossierProgression(), ANumeroDossierProgression, false);
    TypeTravailAFaire source;
    Xi().LireArticle(ANumeroTravail, source);
    CreerDeDossierProgression(ANumeroDossierProgression, source.GenreTAF, source.Titre, ANumeroCree);
    if (ANumeroCree == 0) return;
    ModifierLibelle(ANumeroCree, source.Libelle);
    ElementsCahierDeTexte::CopierDocuments(*this, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
  });
}

void TServiceTravailAFaire::AffecterAuCoursEtDomaine(uint32_t ANumeroProfesseur, uint32_t ANumeroElement,
                                                     const TypeCoursDomaine& ATableauCoursDomaine) {
  ElementsCahierDeTexte::VerifierCorrespondance(ATableauCoursDomaine);
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TypeTravailAFaire travail;
    Xi().LireArticle(ANumeroElement, travail);
    // The folder link every copy records as its origin; 0 outside folders,
    // which ties no copy to the homework.
    const uint32_t relationDossier = base.XiRelationDossierProgressionElement()->NumeroPremiereRelationDElement(
        ANumeroElement, tGECDT_TravailAFaire);
    TXiCahierDeTexte& cahiers = *base.XiCahierDeTexte();
    TXiRelationCahierDeTexteElement& relations = *base.XiRelationCahierDeTexteElement();
    ElementsCahierDeTexte::PourChaqueSemaine(
        ATableauCoursDomaine, [&](uint32_t ACours, uint32_t ASemaine, const TypeDomaine& ADomaineSemaine) {
          uint32_t cahier = cahiers.NumeroCahierDeTexte(ACours, ADomaineSemaine);
          if (cahier != 0) {
            // An earlier copy of the same folder element makes way.
            const uint32_t ancienne = relations.NumeroRelationDeCahierDeTexteEtRelationDossier(cahier, relationDossier);
            const uint32_t copieAncienne = ancienne == 0 ? 0 : relations.NumeroElementDeRelation(ancienne);
            if (copieAncienne != 0) Supprimer(copieAncienne, true);
          }
          // Looked up again: the deleted copy may have taken its entry along.
          cahier = cahiers.NumeroCahierDeTexte(ACours, ADomaineSemaine);
          if (cahier == 0) Service<IServiceCahierDeTexte>()->Creer(ACours, ADomaineSemaine, cahier);
          if (cahier == 0) return;
          const TDateTime date = base.RequetesEmploiDuTempsJV()->DateCoursDeProfesseur(
              ANumeroProfesseur, static_cast<int32_t>(ASemaine), ACours);
          uint32_t copie = 0;
          CreerDeCahierDeTexte(cahier, travail.GenreTAF, travail.Libelle, date, copie);
          const uint32_t relation = relations.NumeroRelation(cahier, tGECDT_TravailAFaire, copie);
          if (relation == 0) return;
          Service<IServiceRelationCahierDeTexteElement>()->ModifierRelationDossierProgressionElement(relation,
                                                                                                     relationDossier);
          // Each document of the source once, in the order of its links.
          for (const uint32_t document :
               base.XiRelationDocumentJointTAF()->NumerosDocumentsDElement(ANumeroElement, tGECDT_TravailAFaire)) {
            uint32_t cree = 0;
            Service<IServiceRelationDocumentJointTAF>()->Creer(document, tGECDT_TravailAFaire, copie, cree);
          }
        });
  });
}

void TServiceTravailAFaire::Modifier(uint32_t ANumeroTravailAFaire, TypeTravailAFaire& ATravailAFaire) {
  RemplacementSurModele(Xi(), ANumeroTravailAFaire, ATravailAFaire);
}

void TServiceTravailAFaire::ModifierDate(uint32_t ANumeroTravailAFaire, TDateTime ADate) {
  ModificationChampSansControle(Xi(), ANumeroTravailAFaire, &TypeTravailAFaire::Date, DateOf(ADate));
}

void TServiceTravailAFaire::Supprimer(uint32_t ANumeroTravailAFaire, bool ASuppressionFichierExterne) {
  SuppressionEnCascade(Xi(), ANumeroTravailAFaire, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    ElementsCahierDeTexte::SupprimerDocuments(*this, tGECDT_TravailAFaire, ANumeroTravailAFaire,
                                              ASuppressionFichierExterne);
    // Pupils' completion marks.
    TCardinalDynArray eleves;
    base.XiRelationTravailAFaireEleve()->NumerosRelationsDeTravailAFaire(ANumeroTravailAFaire, eleves);
    Service<IServiceRelationTravailAFaireEleve>()->SupprimerTableau(eleves, OOT_AnnulerSiErreur);
    // Lesson-book links: the entries whose only element this homework is
    // are counted before any link goes, then deleted after their links.
    TXiRelationCahierDeTexteElement& relations = *base.XiRelationCahierDeTexteElement();
    const TCardinalDynArray liens = relations.NumerosRelationsDElement(ANumeroTravailAFaire, tGECDT_TravailAFaire);
    const std::vector<uint32_t> cahiersVides = ElementsCahierDeTexte::CahiersVidesApres(relations, liens);
    Service<IServiceRelationCahierDeTexteElement>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    ServiceListeBase<IServiceCahierDeTexte>()->SupprimerTableau(cahiersVides, ASuppressionFichierExterne,
                                                                OOT_AnnulerSiErreur);
    // Folder links.
    Service<IServiceRelationDossierProgressionElement>()->SupprimerTableau(
        base.XiRelationDossierProgressionElement()->NumerosRelationsDElement(ANumeroTravailAFaire,
                                                                             tGECDT_TravailAFaire),
        OOT_AnnulerSiErreur);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_TravailAFaire_Operations.inc"
