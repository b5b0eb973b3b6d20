#include "pages/VlmRequeteHttpListeCDTProgression.h"

#include <optional>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/Domaine.h"
#include "pages/ListeUtilitaires.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_Niveau.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpListeCDTProgression, TRequeteHttpConsultation, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitProgression() { return XmlLecture::Lecteur(); }

// The teacher's courses: every status but the class-council slots, in any
// week of the year.
const TypeEnsembleStatutsCours cStatutsCoursProgression{EnseignementNormal, EnseignementRemplacement,
                                                        EnseignementAnnule, EnseignementPermanence};

TypeEnsembleCardinal CoursDuProfesseur(TBaseXiVlm* ABase, uint32_t AProfesseur) {
  return ABase->XiRelationCoursRessource()->NumerosCoursDeRessourceFiltres(
      TypeGenreRessource::Professeur, AProfesseur, cStatutsCoursProgression, DomaineVide, TypeEnsembleParentesCours(),
      true);
}

// The levels of a service: its class's, or those of its group's classes.
TypeEnsembleCardinal NiveauxDeService(TBaseXiVlm* ABase, const TypeService& AService) {
  TypeEnsembleCardinal niveaux;
  if (AService.NumeroClasse != 0) {
    const uint32_t niveau = ABase->XiClasse()->GetNumeroNiveau(AService.NumeroClasse);
    if (niveau != 0) niveaux.Ajouter(niveau);
  } else if (AService.NumeroGroupe != 0) {
    ABase->RequetesGroupe()->NiveauxDeGroupeSurAnnee(AService.NumeroGroupe, niveaux);
  }
  return niveaux;
}

}  // namespace

void TRequeteHttpListeCDTProgression::Traiter(TypeParametresHttpConsultation& AParametres) {
  const std::optional<bool> avecMatiereNiveau = XmlLecture::Boolean(AParametres.NoeudParametres, u"AvecMatiereNiveau");
  const std::optional<bool> progressionsDeCours =
      XmlLecture::Boolean(AParametres.NoeudParametres, u"ProgressionsDeCours");
  if (!avecMatiereNiveau || !progressionsDeCours) TExceptionLectureXmlHttp::Declencher();

  TypeParametresDuCours cours;
  cours.NumeroCours = XmlLecture::Article(*FXmlDonnee->FCours, AParametres.NoeudParametres, u"Cours").value_or(0);
  cours.NumeroSemaine = XmlLecture::Cardinal(AParametres.NoeudParametres, u"NumeroSemaine").value_or(0);
  if (cours.NumeroCours != 0) CompleterParametresDuCours(AParametres.NumeroUtilisateur, cours);

  TypeEnsembleCardinal progressions;
  if (*progressionsDeCours)
    progressions = ProgressionsDuCours(AParametres.NumeroUtilisateur, cours);
  else
    progressions.AjouterTableau(
        FBaseXiVlm->XiRelationProgressionProfesseur()->NumerosProgressionsDeProfesseur(AParametres.NumeroUtilisateur));
  AjouterProgressions(AParametres, progressions, cours);
  if (*avecMatiereNiveau) AjouterNiveaux(AParametres);
  if (!*progressionsDeCours) AjouterCategoriesEtDocuments(AParametres);
}

void TRequeteHttpListeCDTProgression::CompleterParametresDuCours(uint32_t AProfesseur,
                                                                 TypeParametresDuCours& ACours) const {
  ACours.ListeCDTs.Vider();
  TXiCahierDeTexte* cahiers = FBaseXiVlm->XiCahierDeTexte();
  ACours.NumeroCDT =
      cahiers->NumeroCahierDeTexte(ACours.NumeroCours, THttpDivers::DomaineDUneSemaine(ACours.NumeroSemaine));
  if (ACours.NumeroCDT != 0) ACours.ListeCDTs.Ajouter(ACours.NumeroCDT);
  const TypeCours* cours = RecordSiExiste(*FBaseXiVlm->XiCours(), ACours.NumeroCours);
  if (cours == nullptr) return;
  TXiRelationCoursRessource* liens = FBaseXiVlm->XiRelationCoursRessource();
  const uint32_t classe = liens->PremiereClasseDeCours(ACours.NumeroCours);
  const uint32_t groupe = liens->PremierGroupeDeCours(ACours.NumeroCours);
  TypeEnsembleCardinal historique;
  if (classe != 0)
    historique = liens->NumerosCoursDeProfesseurMatiereEtClasse(AProfesseur, cours->NumeroMatiere, classe,
                                                                cStatutsCoursProgression, DomaineVide, true);
  else if (groupe != 0)
    historique = liens->NumerosCoursDeProfesseurMatiereEtGroupe(AProfesseur, cours->NumeroMatiere, groupe,
                                                                cStatutsCoursProgression, DomaineVide, true);
  for (int32_t i = 0; i < historique.Count(); ++i) {
    const TypeListeCardinal entrees = cahiers->NumerosCahiersDeTexteDeCours(historique.Element(i));
    for (int32_t j = 0; j < entrees.Count(); ++j) ACours.ListeCDTs.Ajouter(entrees.Element(j));
  }
}

TypeEnsembleCardinal TRequeteHttpListeCDTProgression::ProgressionsDuCours(uint32_t AProfesseur,
                                                                         const TypeParametresDuCours& ACours) const {
  TypeEnsembleCardinal progressions;
  const TypeCours* cours = RecordSiExiste(*FBaseXiVlm->XiCours(), ACours.NumeroCours);
  if (cours == nullptr) return progressions;
  const TypeDomaine semaine = THttpDivers::DomaineDUneSemaine(ACours.NumeroSemaine);
  TXiRelationCoursRessource* liens = FBaseXiVlm->XiRelationCoursRessource();
  TXiRelationProgressionProfesseur* relations = FBaseXiVlm->XiRelationProgressionProfesseur();
  auto ajouterNiveau = [&](uint32_t ANiveau) {
    progressions.AjouterTableau(
        relations->NumerosProgressionsDeProfesseurNiveauMatiere(AProfesseur, ANiveau, cours->NumeroMatiere));
  };
  const TypeEnsembleCardinal classes =
      liens->NumerosRessourcesDeCoursDansDomaine(ACours.NumeroCours, TypeGenreRessource::Classe, semaine);
  for (int32_t i = 0; i < classes.Count(); ++i) ajouterNiveau(FBaseXiVlm->XiClasse()->GetNumeroNiveau(classes.Element(i)));
  const TypeEnsembleCardinal groupes =
      liens->NumerosRessourcesDeCoursDansDomaine(ACours.NumeroCours, TypeGenreRessource::Groupe, semaine);
  if (groupes.Count() > 0) {
    TDateTime debut = 0, fin = 0;
    FBaseXiVlm->ParametresAnnee()->GetDatesDeDomaine(semaine, debut, fin);
    for (int32_t i = 0; i < groupes.Count(); ++i) {
      TypeEnsembleCardinal niveaux;
      FBaseXiVlm->RequetesGroupe()->NiveauxDeGroupe(groupes.Element(i), niveaux, debut, fin);
      for (int32_t j = 0; j < niveaux.Count(); ++j) ajouterNiveau(niveaux.Element(j));
    }
  }
  return progressions;
}

void TRequeteHttpListeCDTProgression::AjouterProgressions(const TypeParametresHttpConsultation& AParametres,
                                                          const TypeEnsembleCardinal& AProgressions,
                                                          const TypeParametresDuCours& ACours) const {
  const IXMLNode liste = ProduitProgression().CreerNoeud(AParametres.Noeud, u"ListeProgressions", -1, u"");
  TXiRelationDossierProgression* nesting = FBaseXiVlm->XiRelationDossierProgression();
  for (int32_t i = 0; i < AProgressions.Count(); ++i) {
    const uint32_t numero = AProgressions.Element(i);
    const TypeProgression* progression = RecordSiExiste(*FBaseXiVlm->XiProgression(), numero);
    if (progression == nullptr) continue;
    const IXMLNode noeud =
        FXmlDonnee->FProgression->CreerNoeud(liste, u"Progression", numero, HttpRessource_Progression, u"", false, true);
    FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", progression->NumeroMatiere, -1, u"", false, true);
    FXmlDonnee->FNiveau->CreerNoeud(noeud, u"Niveau", progression->NumeroNiveau, -1, u"", false, true);
    const TCardinalDynArray professeurs =
        FBaseXiVlm->XiRelationProgressionProfesseur()->NumerosProfesseursDeProgression(numero);
    if (professeurs.Length() > 1) {
      const IXMLNode coEnseignants = ProduitProgression().CreerNoeud(noeud, u"coEnseignants", -1, u"");
      for (const uint32_t professeur : professeurs)
        FXmlDonnee->FProfesseur->CreerNoeud(coEnseignants, u"P", professeur, -1, u"", false, true);
    }
    const IXMLNode dossiers = ProduitProgression().CreerNoeud(noeud, u"ListeDossiers", -1, u"");
    for (const uint32_t dossier : FBaseXiVlm->XiDossierProgression()->NumerosDossiersDeProgression(numero)) {
      if (nesting->NumeroRelationDeFils(dossier) != 0) continue;
      TypeEnsembleCardinal chemin;
      AjouterDossier(dossiers, dossier, FBaseXiVlm->XiDossierProgression()->OrdreDeDossier(dossier), ACours, chemin);
    }
  }
}

void TRequeteHttpListeCDTProgression::AjouterDossier(const IXMLNode& APere, uint32_t ADossier, int32_t AOrdre,
                                                     const TypeParametresDuCours& ACours,
                                                     TypeEnsembleCardinal& AChemin) const {
  if (!AChemin.Ajouter(ADossier)) return;
  const IXMLNode noeud = FXmlDonnee->FDossierProgression->CreerNoeud(APere, u"Dossier", ADossier,
                                                                     HttpRessource_DossierProgression, u"", false, true);
  ProduitProgression().CreerCardinal(noeud, u"Ordre", uint32_t(AOrdre));
  TXiRelationDossierProgression* nesting = FBaseXiVlm->XiRelationDossierProgression();
  for (const uint32_t relation : nesting->NumerosRelationsDePere(ADossier)) {
    const TypeRelationDossierProgression* lien = RecordSiExiste(*nesting, relation);
    if (lien != nullptr) AjouterDossier(noeud, lien->NumeroFils, lien->Ordre, ACours, AChemin);
  }
  AjouterElements(noeud, ADossier, ACours);
  AChemin.Enlever(ADossier);
}

void TRequeteHttpListeCDTProgression::AjouterElements(const IXMLNode& APere, uint32_t ADossier,
                                                      const TypeParametresDuCours& ACours) const {
  TXiRelationDossierProgressionElement* elements = FBaseXiVlm->XiRelationDossierProgressionElement();
  for (const uint32_t relation : elements->NumerosRelationsDeDossier(ADossier)) {
    const TypeRelationDossierProgressionElement* lien = RecordSiExiste(*elements, relation);
    if (lien == nullptr) continue;
    const bool estTravail = lien->GenreElementCDT == tGECDT_TravailAFaire;
    if (estTravail && !GOptionsApplication.ActiverLaGestionDesTAFsDansLesProgressions) continue;
    const IXMLNode noeud =
        estTravail ? FXmlDonnee->FTravailAFaire->CreerNoeud(APere, u"Element", lien->NumeroElementCDT,
                                                            HttpRessource_TravailAFaire, u"", false, true)
                   : FXmlDonnee->FContenuDeCours->CreerNoeud(APere, u"Element", lien->NumeroElementCDT,
                                                             HttpRessource_ContenuDeCours, u"", false, true);
    if (estTravail)
      ProduitProgression().CreerCardinal(
          noeud, u"GenreTAF", uint32_t(FBaseXiVlm->XiTravailAFaire()->GenreTAFDeTravail(lien->NumeroElementCDT)));
    ProduitProgression().CreerCardinal(noeud, u"Ordre", uint32_t(lien->Ordre));
    if (ACours.NumeroCours != 0) AjouterAffectations(noeud, relation, ACours);
  }
}

void TRequeteHttpListeCDTProgression::AjouterAffectations(const IXMLNode& APere, uint32_t ARelation,
                                                          const TypeParametresDuCours& ACours) const {
  TXiRelationCahierDeTexteElement* affectations = FBaseXiVlm->XiRelationCahierDeTexteElement();
  for (const uint32_t numero : affectations->NumerosRelationsDeRelationDossier(ARelation)) {
    const TypeRelationCahierDeTexteElement* affectation = RecordSiExiste(*affectations, numero);
    if (affectation == nullptr || !ACours.ListeCDTs.Contient(affectation->NumeroCahierDeTexte)) continue;
    const bool estTravail = affectation->GenreElementCDT == tGECDT_TravailAFaire;
    const IXMLNode noeud =
        estTravail ? FXmlDonnee->FTravailAFaire->CreerNoeud(APere, u"Element", affectation->NumeroElementCDT,
                                                            HttpRessource_TravailAFaire, u"", false, true)
                   : FXmlDonnee->FContenuDeCours->CreerNoeud(APere, u"Element", affectation->NumeroElementCDT,
                                                             HttpRessource_ContenuDeCours, u"", false, true);
    const TypeCahierDeTexte* entree = RecordSiExiste(*FBaseXiVlm->XiCahierDeTexte(), affectation->NumeroCahierDeTexte);
    if (entree != nullptr)
      ProduitProgression().CreerDateTime(noeud, u"Date",
                                         VlmUtilitaireHttpCahierDeTextes::DateHeureDeCoursDansSemaine(
                                             FBaseXiVlm, entree->NumeroCours, entree->Domaine.PremiereSemaine()),
                                         true);
    if (affectation->NumeroCahierDeTexte == ACours.NumeroCDT) ProduitProgression().CreerBoolean(noeud, u"AffecteCours", true);
  }
}

void TRequeteHttpListeCDTProgression::AjouterNiveaux(const TypeParametresHttpConsultation& AParametres) const {
  const uint32_t professeur = AParametres.NumeroUtilisateur;
  TXiService* services = FBaseXiVlm->XiService();
  TXiMatiere* matieres = FBaseXiVlm->XiMatiere();
  // Each service and each course with its levels.
  struct TMatiereEtNiveaux {
    uint32_t Matiere;
    TypeEnsembleCardinal Niveaux;
  };
  std::vector<TMatiereEtNiveaux> sources;
  TypeEnsembleCardinal niveaux;
  const TypeListeCardinal numerosServices = services->NumerosServicesDeProfesseur(professeur);
  for (int32_t i = 0; i < numerosServices.Count(); ++i) {
    const TypeService* service = RecordSiExiste(*services, numerosServices.Element(i));
    if (service == nullptr) continue;
    TMatiereEtNiveaux source{0, NiveauxDeService(FBaseXiVlm, *service)};
    niveaux.Union(source.Niveaux);
    if (TableTrv_Service::EstServiceMatiere(*service)) {
      source.Matiere = service->NumeroMatiere;
      sources.push_back(std::move(source));
    }
  }
  const TypeEnsembleCardinal cours = CoursDuProfesseur(FBaseXiVlm, professeur);
  for (int32_t i = 0; i < cours.Count(); ++i) {
    const TypeCours* record = RecordSiExiste(*FBaseXiVlm->XiCours(), cours.Element(i));
    TMatiereEtNiveaux source{record != nullptr ? record->NumeroMatiere : 0, {}};
    FBaseXiVlm->RequetesNiveau()->NiveauxDeCours(cours.Element(i), source.Niveaux);
    niveaux.Union(source.Niveaux);
    if (record != nullptr) sources.push_back(std::move(source));
  }

  const IXMLNode liste = ProduitProgression().CreerNoeud(AParametres.Noeud, u"ListeNiveaux", -1, u"");
  for (int32_t i = 0; i < niveaux.Count(); ++i) {
    const uint32_t niveau = niveaux.Element(i);
    if (niveau == 0) continue;
    TypeEnsembleCardinal matieresDuNiveau;
    for (const TMatiereEtNiveaux& source : sources)
      if (source.Niveaux.Contient(niveau)) matieresDuNiveau.Ajouter(source.Matiere);
    if (matieresDuNiveau.Count() == 0) continue;
    const IXMLNode noeud = FXmlDonnee->FNiveau->CreerNoeud(liste, u"N", niveau, -1, u"", false, true);
    for (int32_t j = 0; j < matieresDuNiveau.Count(); ++j) {
      const uint32_t matiere = matieresDuNiveau.Element(j);
      const IXMLNode m = FXmlDonnee->FMatiere->CreerNoeud(noeud, u"M", matiere, -1, u"", false, true);
      ProduitProgression().CreerString(m, u"Code", matieres->GetCode(matiere));
      ProduitProgression().CreerColor(m, u"Couleur", matieres->GetCouleur(matiere));
    }
  }
}

void TRequeteHttpListeCDTProgression::AjouterCategoriesEtDocuments(
    const TypeParametresHttpConsultation& AParametres) const {
  TXiCategorieCahierDeTexte* categories = FBaseXiVlm->XiCategorieCahierDeTexte();
  TXiContenuDeCours* contenus = FBaseXiVlm->XiContenuDeCours();
  for (const uint32_t numero : *categories) {
    const TypeCategorieCahierDeTexte* categorie = RecordSiExiste(*categories, numero);
    const bool editable = categorie != nullptr && categorie->OrigineCreation == OCCCDT_Utilisateur;
    const IXMLNode noeud =
        FXmlDonnee->FCategorieCahierDeTexte->CreerNoeud(AParametres.Noeud, u"Categorie", numero, -1, u"", false, true);
    ProduitProgression().CreerBoolean(noeud, u"Editable", editable);
    ProduitProgression().CreerBoolean(noeud, u"Supprimable",
                                      editable && contenus->NumerosContenusDeCategorie(numero).Count() == 0);
  }
  const IXMLNode documents = ProduitProgression().CreerNoeud(AParametres.Noeud, u"ListeDocumentsJoints", -1, u"");
  const TypeListeCardinal numeros = FBaseXiVlm->XiDocumentJoint()->NumerosDocumentsDeProfesseur(AParametres.NumeroUtilisateur);
  for (int32_t i = 0; i < numeros.Count(); ++i)
    FUtilitaires->UtilitaireCahierDeTextes()->AjouterPieceJointe(AParametres, documents, numeros.Element(i));
}
