#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmEleve.h"
#include "domain/VlmProfesseur.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_Stage.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/HttpRessource.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireListeDeProfesseur, TConteneurHttp, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitListeProfesseur() { return XmlLecture::Lecteur(); }

// The tabs whose lists hold groups as well as classes.
bool EstOngletDeGroupes(TypeGenreOngletInternet AOnglet) {
  switch (AOnglet) {
    case Onglet_General_Racine:
    case Onglet_CahierDeTexte:
    case Onglet_Saisie_Notes:
    case Onglet_Saisie_AppreciationsBulletin:
    case Onglet_Saisie_Absences:
    case Onglet_Saisie_AppreciationsReleve:
    case Onglet_Saisie_AppreciationDeFinDeStage:
    case Onglet_Competences_Releve:
    case Onglet_B2I_ParEleve:
    case Onglet_B2I_ParPilier:
    case Onglet_Evaluation:
    case Onglet_Competences_Grille: return true;
    default: return false;
  }
}

bool EstOngletCompetences(TypeGenreOngletInternet AOnglet) {
  return AOnglet == Onglet_Competences_Releve || AOnglet == Onglet_B2I_ParEleve || AOnglet == Onglet_B2I_ParPilier ||
         AOnglet == Onglet_Competences_Grille;
}

// The pillar a competence tab works on: the built-in computing pillar for
// the two computing tabs, the given one otherwise.
uint32_t PilierDOnglet(TBaseXiVlm* ABaseXiVlm, TypeGenreOngletInternet AOnglet, uint32_t APilier) {
  if (AOnglet == Onglet_B2I_ParEleve || AOnglet == Onglet_B2I_ParPilier)
    return ABaseXiVlm->XiPilierDeCompetence()->GetPilierINFCOM();
  return APilier;
}

// The teacher's web permissions (the profile's defaults when he has none).
TypeAutorisationModeEnseignant DroitsInternet(TBaseXiVlm* ABaseXiVlm, uint32_t AProfesseur) {
  TypeAutorisationProfesseur autorisation;
  ABaseXiVlm->XiProfesseur()->GetAutorisation(AProfesseur, autorisation);
  return autorisation.AutInternet;
}

// The teacher has a service of the class whose subject belongs to the
// meta-subject.
bool ProfesseurEnseigneMetaMatiereDansClasse(TBaseXiVlm* ABaseXiVlm, uint32_t AProfesseur, uint32_t AMetaMatiere,
                                             uint32_t AClasse) {
  TXiService* services = ABaseXiVlm->XiService();
  const TypeListeCardinal numeros = services->NumerosServicesDeClasse(AClasse, true);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeService service;
    if (!services->TryLireArticle(numeros.Element(i), service) || service.NumeroProfesseur != AProfesseur) continue;
    TypeMatiere matiere;
    const uint32_t numeroMatiere = VlmUtilitaireHttpListe::MatiereDeService(ABaseXiVlm, service);
    if (ABaseXiVlm->XiMatiere()->TryLireArticle(numeroMatiere, matiere) && matiere.NumeroMetaMatiere == AMetaMatiere)
      return true;
  }
  return false;
}

}  // namespace

TUtilitaireListeDeProfesseur::TUtilitaireListeDeProfesseur(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                                           TUtilitaireHttpListe* AUtilitaireListe,
                                                           TUtilitaireHttpListePeriodesNotation* AUtilitairePeriodes)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee),
      FUtilitaireListe(AUtilitaireListe),
      FUtilitairePeriodes(AUtilitairePeriodes) {}

void TUtilitaireListeDeProfesseur::AjouterListesDuProfesseur(uint32_t AProfesseur, const IXMLNode& ANoeud,
                                                             TypeGenresOngletInternet& AOnglets,
                                                             TypeGenreEspace AGenreEspace) const {
  // Tabs that need no list of their own.
  AOnglets = TypeGenresOngletInternet();
  for (const TypeGenreOngletInternet onglet :
       {Onglet_Actualites, Onglet_Agenda, Onglet_Menus, Onglet_Vacances, Onglet_EmploiDuTemps, Onglet_Compte,
        Onglet_Saisie_CahierDeTextes, Onglet_Saisie_Absences, Onglet_InfosPerso, Onglet_ListeEvaluation,
        Onglet_CahierDeTexte_Progression, Onglet_Affectation_Progression})
    AOnglets.Inclure(onglet);
  AjouterListeDOnglet(AProfesseur, Onglet_General_Racine, AGenreEspace, ANoeud, 0, 0);
  auto siListe = [&](TypeGenreOngletInternet AOnglet, bool AEcrite) {
    if (AEcrite) AOnglets.Inclure(AOnglet);
  };
  for (const TypeGenreOngletInternet onglet : {Onglet_CahierDeTexte, Onglet_Evaluation})
    siListe(onglet, AjouterListeDOnglet(AProfesseur, onglet, AGenreEspace, ANoeud, 0, 0));
  for (const TypeGenreOngletInternet onglet : {Onglet_Competences_Releve, Onglet_Competences_Grille})
    siListe(onglet, AjouterPiliers(AProfesseur, ANoeud, onglet));
  for (const TypeGenreOngletInternet onglet :
       {Onglet_B2I_ParEleve, Onglet_B2I_ParPilier, Onglet_Saisie_Notes, Onglet_Saisie_AppreciationsBulletin,
        Onglet_Saisie_AppreciationsReleve, Onglet_Saisie_AppreciationsGenerales, Onglet_Bulletin, Onglet_Releve,
        Onglet_FicheBrevet, Onglet_Saisie_AppreciationsBrevet_ParDiscipline, Onglet_Dossier,
        Onglet_Saisie_AppreciationDeFinDeStage, Onglet_EmploiDuTempsClasse, Onglet_CahierDeTextesClasse,
        Onglet_FicheScolaire, Onglet_SuiviPluriannuel, Onglet_ResultatClasses})
    siListe(onglet, AjouterListeDOnglet(AProfesseur, onglet, AGenreEspace, ANoeud, 0, 0));
  if (FUtilitaireListe->AjouterAnneesPrecedentes(ANoeud)) AOnglets.Inclure(Onglet_ListeEvaluationHistorique);
}

bool TUtilitaireListeDeProfesseur::AjouterListeDOnglet(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet,
                                                       TypeGenreEspace AGenreEspace, const IXMLNode& ANoeud,
                                                       uint32_t AService, uint32_t APilier) const {
  const bool direct = AOnglet == Onglet_General_Racine || AOnglet == Onglet_Competences_Releve ||
                      AOnglet == Onglet_Competences_Grille || AGenreEspace == Espace_Etablissement;
  const IXMLNode conteneur = direct ? ANoeud : ProduitListeProfesseur().CreerNoeud(ANoeud, u"Onglet", AOnglet, u"");
  const bool classes = AjouterClassesDOnglet(AProfesseur, AOnglet, conteneur, AService, APilier);
  const bool groupes =
      EstOngletDeGroupes(AOnglet) && AjouterGroupesDOnglet(AProfesseur, AOnglet, conteneur, AService, APilier);
  return classes || groupes;
}

bool TUtilitaireListeDeProfesseur::AjouterClassesDOnglet(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet,
                                                         const IXMLNode& AConteneur, uint32_t AService,
                                                         uint32_t APilier) const {
  TXiClasse* classes = FBaseXiVlm->XiClasse();
  TRequetesAutorisation* autorisations = FBaseXiVlm->RequetesAutorisation();
  const TypeAutorisationModeEnseignant droits = DroitsInternet(FBaseXiVlm, AProfesseur);
  bool restreint = false;
  if (AOnglet == Onglet_Releve || AOnglet == Onglet_Bulletin)
    restreint = !droits.AccesToutBulletin;
  else if (AOnglet == Onglet_Saisie_AppreciationsGenerales)
    restreint = true;
  else if (AOnglet == Onglet_Competences_Grille)
    restreint = !autorisations->ProfesseurAccesBilanClasse(AProfesseur);

  std::set<uint32_t> candidats;
  const bool stagesLimites = !autorisations->ProfesseurConsulterTousStages(AProfesseur);
  if (AOnglet == Onglet_Saisie_AppreciationDeFinDeStage && !stagesLimites) {
    for (const uint32_t classe : *classes) candidats.insert(classe);
  } else if (AOnglet == Onglet_Saisie_Absences || AOnglet == Onglet_Evaluation) {
    for (const uint32_t classe : TListeProfesseur::GetTableauClassesEntieresDeProfesseur(AProfesseur))
      candidats.insert(classe);
  } else {
    for (const uint32_t classe :
         TListeProfesseur::GetTableauClassesDeProfesseur(AProfesseur, AOnglet == Onglet_General_Racine))
      candidats.insert(classe);
  }
  if (AOnglet == Onglet_Saisie_AppreciationDeFinDeStage && stagesLimites) {
    // The classes of the pupils whose internships he follows.
    TXiRelationStageProfesseur* suivis = FBaseXiVlm->XiRelationStageProfesseur();
    for (const uint32_t relation : suivis->NumerosRelationsDeProfesseur(AProfesseur)) {
      TypeRelationStageProfesseur suivi;
      if (!suivis->TryLireArticle(relation, suivi)) continue;
      const uint32_t classe = FBaseXiVlm->RequetesStage()->ClasseDeStage(suivi.NumeroStage);
      if (classe != 0) candidats.insert(classe);
    }
  }

  const uint32_t pilier = PilierDOnglet(FBaseXiVlm, AOnglet, APilier);
  TXiRelationClassePilierDeCompetence* piliersDeClasse = FBaseXiVlm->XiRelationClassePilierDeCompetence();
  TypeService service{};
  const bool avecService = AService != 0;
  if (avecService) FBaseXiVlm->XiService()->LireArticle(AService, service);
  bool ecrit = false;
  for (const uint32_t numero : candidats) {
    TypeClasse classe;
    if (!classes->TryLireArticle(numero, classe)) continue;
    if (restreint && classe.NumeroProfPrincipal != AProfesseur && classe.NumeroProfPrincipal2 != AProfesseur) continue;
    if ((AOnglet == Onglet_FicheBrevet || AOnglet == Onglet_Saisie_AppreciationsBrevet_ParDiscipline) &&
        !classes->EstClasseDeTroisieme(numero))
      continue;
    if (AOnglet == Onglet_Evaluation && !piliersDeClasse->ClasseAvecRelation(numero)) continue;
    if (EstOngletCompetences(AOnglet) && !piliersDeClasse->ClasseAvecPilier(numero, pilier)) continue;
    if (avecService && service.NumeroClasse != numero) continue;
    if (AOnglet == Onglet_Saisie_AppreciationDeFinDeStage &&
        !FBaseXiVlm->XiRelationSessionDeStageRessource()->EstClasseDeSession(numero))
      continue;
    const IXMLNode noeud = FXmlDonnee->FClasse->CreerNoeud(AConteneur, u"Classe", numero, 1, u"", false, true);
    if (AOnglet == Onglet_General_Racine) FUtilitairePeriodes->AjouterPeriodesClasse(noeud, numero, true, AService);
    if (AOnglet == Onglet_Saisie_AppreciationsBrevet_ParDiscipline)
      AjouterDisciplinesBrevet(AProfesseur, numero, noeud);
    if (avecService) FXmlDonnee->FService->CreerNoeud(noeud, u"Service", AService, -1, u"", false, true);
    ecrit = true;
  }
  return ecrit;
}

void TUtilitaireListeDeProfesseur::NumerosGroupesDuProfesseur(uint32_t AProfesseur, bool AAvecGroupesDeClasses,
                                                              TypeEnsembleCardinal& AGroupes) const {
  TXiService* services = FBaseXiVlm->XiService();
  auto ajouter = [&](const TypeListeCardinal& ANumeros) {
    for (int32_t i = 0; i < ANumeros.Count(); ++i) {
      TypeService service;
      if (services->TryLireArticle(ANumeros.Element(i), service) && service.NumeroGroupe != 0)
        AGroupes.Ajouter(service.NumeroGroupe);
    }
  };
  ajouter(services->NumerosServicesDeProfesseur(AProfesseur));
  if (!AAvecGroupesDeClasses) return;
  for (const uint32_t classe : TListeProfesseur::GetTableauClassesDeProfesseur(AProfesseur, false))
    ajouter(services->NumerosServicesDeClasse(classe, true));
}

bool TUtilitaireListeDeProfesseur::EstRessourceDeLUtilisateur(TypeGenreEspace AGenreEspace, uint32_t AUtilisateur,
                                                              uint32_t ARessource, TypeHttpRessource AGenre) const {
  if (ARessource == 0 || (AGenre != HttpRessource_Classe && AGenre != HttpRessource_Groupe)) return false;
  const bool classe = AGenre == HttpRessource_Classe;
  if (AGenreEspace == Espace_Professeur || AGenreEspace == Mobile_Professeur) {
    if (classe) {
      const TDynArray<uint32_t> classes = TListeProfesseur::GetTableauClassesDeProfesseur(AUtilisateur, false);
      return std::find(classes.begin(), classes.end(), ARessource) != classes.end();
    }
    TypeEnsembleCardinal groupes;
    NumerosGroupesDuProfesseur(AUtilisateur, false, groupes);
    return groupes.Contient(ARessource);
  }
  if (AGenreEspace == Espace_Etablissement)
    return classe ? FBaseXiVlm->XiRelationPersonnelRessource()->EstLieAClasse(AUtilisateur, ARessource)
                  : FBaseXiVlm->RequetesGroupe()->GroupeLieAPersonnel(AUtilisateur, ARessource);
  return false;
}

bool TUtilitaireListeDeProfesseur::AjouterGroupesDOnglet(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet,
                                                         const IXMLNode& AConteneur, uint32_t AService,
                                                         uint32_t APilier) const {
  const bool avecGroupesDeClasses = AOnglet == Onglet_General_Racine || AOnglet == Onglet_CahierDeTexte ||
                                    AOnglet == Onglet_Saisie_AppreciationsBulletin ||
                                    AOnglet == Onglet_Saisie_AppreciationsReleve ||
                                    AOnglet == Onglet_Saisie_AppreciationDeFinDeStage;
  TypeEnsembleCardinal groupes;
  NumerosGroupesDuProfesseur(AProfesseur, avecGroupesDeClasses, groupes);
  TRequetesCompetence* competences = FBaseXiVlm->RequetesCompetence();
  const uint32_t pilier = PilierDOnglet(FBaseXiVlm, AOnglet, APilier);
  TypeService service{};
  const bool avecService = AService != 0;
  if (avecService) FBaseXiVlm->XiService()->LireArticle(AService, service);
  bool ecrit = false;
  for (int32_t i = 0; i < groupes.Count(); ++i) {
    const uint32_t groupe = groupes.Element(i);
    if (AOnglet == Onglet_Evaluation && !competences->GroupeAPiliers(groupe)) continue;
    if (EstOngletCompetences(AOnglet) && !competences->EleveAItemsDuPilier(groupe, pilier)) continue;
    if (avecService && service.NumeroGroupe != groupe) continue;
    const IXMLNode noeud = FXmlDonnee->FGroupe->CreerNoeud(AConteneur, u"Classe", groupe, 2, u"", false, true);
    if (AOnglet == Onglet_General_Racine) FUtilitairePeriodes->AjouterPeriodesGroupe(noeud, AService, groupe, true);
    if (avecService) FXmlDonnee->FService->CreerNoeud(noeud, u"Service", AService, -1, u"", false, true);
    ecrit = true;
  }
  return ecrit;
}

void TUtilitaireListeDeProfesseur::AjouterDisciplinesBrevet(uint32_t AProfesseur, uint32_t AClasse,
                                                            const IXMLNode& ANoeudClasse) const {
  // The exams of the class's pupils over the year.
  TypeEnsembleCardinal eleves;
  FBaseXiVlm->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(AClasse, eleves);
  std::set<uint32_t> examens;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    TypeEleve eleve;
    if (FBaseXiVlm->XiEleve()->TryLireArticle(eleves.Element(i), eleve) && eleve.NumeroExamenScolaire != 0)
      examens.insert(eleve.NumeroExamenScolaire);
  }
  TXiRelationExamenScolaireMetaMatiere* epreuves = FBaseXiVlm->XiRelationExamenScolaireMetaMatiere();
  std::set<uint32_t> metaMatieres;
  for (const uint32_t examen : examens) {
    TCardinalDynArray relations;
    epreuves->NumerosRelationsDExamenScolaire(examen, relations);
    for (const uint32_t relation : relations) {
      TypeRelationExamenScolaireMetaMatiere epreuve;
      if (!epreuves->TryLireArticle(relation, epreuve)) continue;
      if (epreuve.Facultatif && epreuve.NonCalculee) continue;
      metaMatieres.insert(epreuve.NumeroMetaMatiere);
    }
  }
  TXiClasse* classes = FBaseXiVlm->XiClasse();
  const bool principal = classes->EstProfesseurPrincipal(AClasse, AProfesseur, 0);
  const VlmEleve::TGardeProfesseurCourant courant(AProfesseur, false);
  const bool principalModifie =
      principal && FBaseXiVlm->RequetesAutorisation()->ProfesseurModifAppAutresProfs(AProfesseur);
  for (const uint32_t metaMatiere : metaMatieres) {
    const bool enseigne = ProfesseurEnseigneMetaMatiereDansClasse(FBaseXiVlm, AProfesseur, metaMatiere, AClasse);
    if (!principal && !enseigne) continue;
    TypeMetaMatiere ligne;
    const Chaine libelle = FBaseXiVlm->XiMetaMatiere()->TryLireArticle(metaMatiere, ligne) ? ligne.Libelle : Chaine();
    const IXMLNode noeud =
        FXmlDonnee->FMetaMatiere->CreerNoeud(ANoeudClasse, u"DisciplineBrevet", metaMatiere, -1, libelle, false, true);
    if (!enseigne && !principalModifie) ProduitListeProfesseur().SetActif(noeud, u"", false);
  }
}

bool TUtilitaireListeDeProfesseur::AjouterPiliers(uint32_t AProfesseur, const IXMLNode& ANoeud,
                                                  TypeGenreOngletInternet AOnglet) const {
  const IXMLNode onglet = ProduitListeProfesseur().CreerNoeud(ANoeud, u"Onglet", AOnglet, u"");
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  TRequetesAutorisation* autorisations = FBaseXiVlm->RequetesAutorisation();
  const TypeListeCardinal ordre = piliers->GetPiliersParOrdre();
  bool reste = false;
  for (int32_t i = 0; i < ordre.Count(); ++i) {
    const uint32_t numero = ordre.Element(i);
    TypePilierDeCompetence pilier;
    if (!autorisations->ProfesseurPeutSaisirPilier(AProfesseur, numero) || !piliers->TryLireArticle(numero, pilier))
      continue;
    const IXMLNode noeud =
        FXmlDonnee->FPilierDeCompetence->CreerNoeud(onglet, u"Pilier", numero, -1, pilier.Libelle, true, true);
    ProduitListeProfesseur().CreerBoolean(noeud, u"AvecService", piliers->EstPilierLVE(numero));
    if (AjouterListeDOnglet(AProfesseur, AOnglet, Espace_Professeur, noeud, 0, numero))
      reste = true;
    else
      onglet.RetirerEnfant(noeud);
  }
  return reste;
}

void TUtilitaireListeDeProfesseur::AjouterListeMatieres(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres,
                                                        TypeGenreEspace AGenreEspace, uint32_t AProfesseur) const {
  uint32_t ressource = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(ressource, genre, ANoeudParametres, u"Ressource");
  const bool estGroupe = genre == HttpRessource_Groupe;
  TXiRelationCoursRessource* liens = FBaseXiVlm->XiRelationCoursRessource();
  TypeEnsembleCardinal groupesDeClasse;
  if (!estGroupe && ressource != 0)
    FBaseXiVlm->RequetesGroupe()->GroupesDesElevesDeClasseSurAnnee(ressource, groupesDeClasse);
  TypeEnsembleCardinal cours;
  if (AGenreEspace != Espace_Academie &&
      FBaseXiVlm->RequetesAutorisation()->ProfesseurToutConsulterCahierDeTexte(AProfesseur)) {
    if (estGroupe) {
      cours = liens->NumerosCoursDeGroupe(ressource);
    } else if (ressource != 0) {
      cours = liens->NumerosCoursDeClasse(ressource);
      for (int32_t i = 0; i < groupesDeClasse.Count(); ++i)
        cours.Union(liens->NumerosCoursDeGroupe(groupesDeClasse.Element(i)));
    }
  } else {
    cours = liens->NumerosCoursDeProfesseur(AProfesseur);
  }
  std::set<uint32_t> matieres;
  for (int32_t i = 0; i < cours.Count(); ++i) {
    TypeCours ligne;
    if (ressource == 0 || !FBaseXiVlm->XiCours()->TryLireArticle(cours.Element(i), ligne)) continue;
    const uint32_t premiereClasse = liens->PremiereClasseDeCours(cours.Element(i));
    const uint32_t premierGroupe = liens->PremierGroupeDeCours(cours.Element(i));
    const bool concerne =
        estGroupe ? premierGroupe == ressource
                  : premiereClasse == ressource || (premierGroupe != 0 && groupesDeClasse.Contient(premierGroupe));
    if (concerne && ligne.NumeroMatiere != 0) matieres.insert(ligne.NumeroMatiere);
  }
  const IXMLNode liste = ProduitListeProfesseur().CreerNoeud(ANoeudReponse, u"ListeMatieres", -1, u"");
  for (const uint32_t matiere : matieres)
    FXmlDonnee->FMatiere->CreerNoeud(liste, u"Matiere", matiere, -1, u"", false, true);
}

void TUtilitaireListeDeProfesseur::AjouterElevesParClasse(const IXMLNode& ANoeud, uint32_t AClasseOuGroupe,
                                                          int32_t AGenre, TDateTime ADate) const {
  TRequetesEleve* requetes = FBaseXiVlm->RequetesEleve();
  TypeEnsembleCardinal eleves;
  if (AGenre == 2)
    requetes->ElevesDeGroupe(AClasseOuGroupe, 0, ADate, ADate, eleves);
  else
    requetes->ElevesDeClasse(AClasseOuGroupe, eleves, ADate, ADate);
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    const uint32_t classe = requetes->DerniereClasseDEleve(eleve, ADate, ADate);
    IXMLNode noeudClasse = FXmlDonnee->FClasse->GetNoeudParNumero(ANoeud, u"Classe", classe);
    if (!noeudClasse) {
      noeudClasse = FXmlDonnee->FClasse->CreerNoeud(ANoeud, u"Classe", classe, -1, u"", false, true);
      ProduitListeProfesseur().SetActif(noeudClasse, u"", false);
    }
    FXmlDonnee->FEleve->CreerNoeud(noeudClasse, u"Eleve", eleve, -1, u"", false, true);
  }
}
