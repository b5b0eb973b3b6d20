#include "pages/VlmRequeteHttpCompetences.h"

#include "base/BaseXiVlm.h"
#include "domain/VlmRelationClasseEleve.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesPages.h"
#include "pages/VlmUtilitaireHttpCompetences.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "platform/Ressources.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/RequetesVisuVlm_Evaluation.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "web/ExceptionsHttp.h"
#include "web/HttpRessource.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"

MK_DEFINIR_CLASSE(TRequeteHttpListeCompetences, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListeLVE, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpListePaliers, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpCompetence, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpB2IParEleve, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpCompetenceEnGrille, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpCompetenceParEvaluation, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpEvaluations, TRequeteHttpConsultation, nullptr)

namespace {

using TypeHttpParametresCompetence = TUtilitaireHttpCompetences::TypeHttpParametresCompetence;

const Chaine cAccesRefuse = u"l'utilisateur n'a pas accees a l'evaluation";

// The request-reading error of a missing parameter: the request's class,
// then the parameter's text.
[[noreturn]] void ParametreManquant(const TRequeteHttpConsultation& ARequete, const Chaine& ATexte) {
  TExceptionLectureXmlHttp::Declencher(ARequete.ClassName() + ATexte);
}

TypeGenreRessource GenreRessourceDe(TypeHttpRessource AGenre) {
  return AGenre == HttpRessource_Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe;
}

// The level of a result: its genre byte without the high bit.
int32_t GenreNiveau(TBaseXiVlm& ABase, uint32_t ANiveau) {
  return static_cast<int32_t>(ABase.XiNiveauDAcquisition()->OrigineCreationDeNiveau(ANiveau)) & 0x7F;
}

}  // namespace

// ------------------------------------------------------------ ListeCompetences

void TRequeteHttpListeCompetences::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  TRequetesVisuCompetence* visu = FBaseXiVlm->RequetesVisuCompetence();
  uint32_t pilier = 0;
  uint32_t palier = 0;
  const bool avecPilier = FXmlDonnee->FPilierDeCompetence->GetNumeroNoeud(pilier, AParametres.NoeudParametres, u"Pilier");
  if (utilitaire.Existe(AParametres.NoeudParametres, u"Ressource") && (!avecPilier || pilier == 0))
    pilier = piliers->GetPilierINFCOM();
  FXmlDonnee->FPalier->GetNumeroNoeud(palier, AParametres.NoeudParametres, u"Palier");

  TypeListeCardinal liste;
  if (pilier != 0 && piliers->ArticleExiste(pilier)) {
    liste.Ajouter(pilier);
    const uint32_t csct = piliers->GetPilierCSCT();
    if (csct != 0 && FBaseXiVlm->RequetesCompetence()->EstPalierP2EtPilierMATH(palier, pilier)) liste.Ajouter(csct);
  }
  const IXMLNode noeud = utilitaire.CreerNoeud(AParametres.Noeud, u"Liste", -1, u"");
  const bool avecItems = AParametres.Onglet == Onglet_Competences_Grille;
  for (int32_t i = 0; i < liste.Count(); ++i) {
    const uint32_t numero = liste.Element(i);
    FXmlDonnee->FPilierDeCompetence->CreerNoeud(noeud, u"Competence", numero, HttpRessource_PilierDeCompetence,
                                                visu->LibellePilierSelonPalier(numero, palier), false, true);
    if (!avecItems) continue;
    const bool avecSousItems =
        FBaseXiVlm->XiRelationPalierPilierDeCompetence()->EstAvecSousItemsPalierPilier(palier, numero);
    for (const uint32_t element : FBaseXiVlm->XiElementPilierDeCompetence()->NumerosElements(numero, palier)) {
      FXmlDonnee->FElementPilierDeCompetence->CreerNoeud(noeud, u"Competence", element, HttpRessource_ElementPilier,
                                                         u"", false, true);
      for (const uint32_t competence : FBaseXiVlm->XiCompetence()->NumerosCompetencesDElement(element)) {
        if (!avecSousItems) {
          FXmlDonnee->FCompetence->CreerNoeud(noeud, u"Competence", competence, HttpRessource_Competence,
                                              visu->CodeEtLibelleCompetence(competence), false, true);
          continue;
        }
        for (const uint32_t sousItem : FBaseXiVlm->XiSousItem()->NumerosSousItems(competence))
          FXmlDonnee->FSousItem->CreerNoeud(noeud, u"Competence", sousItem, HttpRessource_SousItem,
                                            visu->CodeEtLibelleSousItem(palier, sousItem), false, true);
      }
    }
  }
}

// ------------------------------------------------------------ PageCompetences_ListeLVE

void TRequeteHttpListeLVE::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  uint32_t eleve = 0;
  FXmlDonnee->FEleve->GetNumeroNoeud(eleve, AParametres.NoeudParametres, u"Eleve");
  const uint32_t classe = eleve != 0 ? FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(eleve) : 0;
  if (!FBaseXiVlm->XiClasse()->EstClasseDeNiveauDOrigine(classe, TypeOrigineCreationNiveau::OCN_Pre_3EME)) {
    utilitaire.CreerString(AParametres.Noeud, u"Message", LoadResString(VlmHttpCompetenceA2NonPrevue));
    return;
  }
  TXiService* services = FBaseXiVlm->XiService();
  IXMLNode liste;
  const TypeListeCardinal numeros = FBaseXiVlm->XiRelationElevePilierDeCompetence()->NumerosServicesLVEDEleve(eleve);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t service = numeros.Element(i);
    if (!services->EstServiceDeMatiere(service)) continue;
    if (!liste) liste = utilitaire.CreerNoeud(AParametres.Noeud, u"Liste", -1, u"");
    FXmlDonnee->FService->CreerNoeud(liste, u"Service", service, -1, u"", false, false);
  }
  FXmlDonnee->FService->CreerNoeud(AParametres.Noeud, u"Service",
                                   FBaseXiVlm->XiInfosBrevetEleve()->NumeroServiceP3(eleve), -1, u"", false, true);
}

// ------------------------------------------------------------ ListePaliers

void TRequeteHttpListePaliers::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  const std::optional<uint32_t> lu = XmlLecture::Genre(parametres, u"Onglet");
  if (!lu || *lu > static_cast<uint32_t>(UINT8_MAX)) ParametreManquant(*this, u" - Onglet");
  const auto onglet = static_cast<TypeGenreOngletInternet>(*lu);
  uint32_t ressource = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  if (!FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(ressource, genre, parametres, u"Ressource"))
    ParametreManquant(*this, u" - Ressource");
  uint32_t service = 0;
  FXmlDonnee->FService->GetNumeroNoeud(service, parametres, u"Service");
  // A user reads the levels of the classes and groups he works on only, and
  // the pupil's class stands for the resource only when it is the class of
  // one of its pupils: any other names nothing.
  bool permise = FUtilitaires->UtilitaireListeDeProfesseur()->EstRessourceDeLUtilisateur(
      AParametres.GenreEspace, AParametres.NumeroUtilisateur, ressource, genre);
  if (onglet == Onglet_Competences_Releve) {
    uint32_t classe = 0;
    if (FXmlDonnee->FClasse->GetNumeroNoeud(classe, parametres, u"ClasseDeLeleve") && classe != 0) {
      permise = permise && EstClasseDUnEleveDe(classe, ressource, genre);
      ressource = classe;
    }
  }
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  uint32_t pilier = 0;
  if (onglet == Onglet_B2I_ParEleve || onglet == Onglet_B2I_ParPilier)
    pilier = piliers->GetPilierINFCOM();
  else
    FXmlDonnee->FPilierDeCompetence->GetNumeroNoeud(pilier, parametres, u"Pilier");

  TypeListeCardinal relations;
  TXiRelationClassePilierDeCompetence* relationsClasse = FBaseXiVlm->XiRelationClassePilierDeCompetence();
  if (permise) {
    if (onglet == Onglet_Competences_Releve || genre == HttpRessource_Classe) {
      relations = pilier != 0 ? relationsClasse->NumerosRelationsDeClasseEtPilier(ressource, pilier)
                              : relationsClasse->NumerosRelationsDeClasse(ressource);
    } else if (pilier != 0) {
      FBaseXiVlm->RequetesCompetence()->RelationsClassePilierDeGroupe(ressource, pilier, relations);
    } else {
      FBaseXiVlm->RequetesCompetence()->RelationsPilierDesClassesDeGroupe(ressource, relations);
    }
  }
  const bool pilierLVE = pilier != 0 && piliers->ArticleExiste(pilier) && piliers->EstPilierLVE(pilier);
  const bool langue =
      onglet == Onglet_Evaluation ? FBaseXiVlm->XiService()->EstServiceDeLVE(service) : pilierLVE;

  const IXMLNode liste = FXmlDonnee->Utilitaire()->CreerNoeud(AParametres.Noeud, u"Liste", -1, u"");
  TXiPalier* paliers = FBaseXiVlm->XiPalier();
  for (int32_t i = 0; i < relations.Count(); ++i) {
    TypeRelationClassePilierDeCompetence relation;
    TypePalier palier;
    if (!relationsClasse->TryLireArticle(relations.Element(i), relation) ||
        !paliers->TryLireArticle(relation.NumeroPalier, palier) || palier.Libelle.empty())
      continue;
    FXmlDonnee->FPalier->CreerNoeud(liste, u"Palier", relation.NumeroPalier, -1,
                                    FBaseXiVlm->RequetesVisuCompetence()->LibellePalier(relation.NumeroPalier, langue),
                                    false, false);
  }
}

bool TRequeteHttpListePaliers::EstClasseDUnEleveDe(uint32_t AClasse, uint32_t ARessource,
                                                  TypeHttpRessource AGenre) const {
  if (AGenre == HttpRessource_Classe && AClasse == ARessource) return true;
  TypeEnsembleCardinal eleves;
  FBaseXiVlm->RequetesEleve()->ElevesDeRessourceSurAnnee(
      AGenre == HttpRessource_Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe, ARessource, 0, eleves);
  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  for (int32_t i = 0; i < eleves.Count(); ++i)
    if (TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(eleves.Element(i), annee.GetPremiereDate(),
                                                                        annee.GetDerniereDate())
            .Contient(AClasse))
      return true;
  return false;
}

// ------------------------------------------------------------ PageCompetences

void TRequeteHttpCompetence::Traiter(TypeParametresHttpConsultation& AParametres) {
  TypeHttpParametresCompetence parametres;
  parametres.FiltrerEvaluationsParRessource = false;
  parametres.FiltrerEvaluationsParEleve = true;
  FUtilitaires->UtilitaireCompetences()->AjouterBilan(AParametres, parametres);
}

void TRequeteHttpB2IParEleve::Traiter(TypeParametresHttpConsultation& AParametres) {
  // Added even beside a "Pilier" of the request: the builder reads the
  // first one.
  FXmlDonnee->FPilierDeCompetence->CreerNoeud(AParametres.NoeudParametres, u"Pilier",
                                              FBaseXiVlm->XiPilierDeCompetence()->GetPilierINFCOM(), -1, u"", false,
                                              true);
  TypeHttpParametresCompetence parametres;
  FUtilitaires->UtilitaireCompetences()->AjouterBilan(AParametres, parametres);
}

// ------------------------------------------------------------ PageCompetencesEnGrille

namespace {

// One evaluation entry of the grid's item list.
void AjouterEntreeEvaluation(TBaseXiVlm& ABase, TXmlDonnee& AXmlDonnee, const IXMLNode& AListe, bool AHistorique,
                             uint32_t AEvaluation, uint32_t AElement) {
  const TXmlUtilitaireVlm& utilitaire = *AXmlDonnee.Utilitaire();
  Chaine libelle;
  TDateTime date = 0;
  uint32_t matiere = 0;
  if (AHistorique) {
    TypeEvaluationHistorique evaluation;
    if (!ABase.XiEvaluationHistorique()->TryLireArticle(AEvaluation, evaluation)) return;
    ABase.RequetesVisuEvaluation()->LibelleEvaluation(tGE_EvaluationHistorique, AEvaluation, true, libelle);
    date = evaluation.DateValidation;
    matiere = evaluation.NumeroMatiere;
  } else {
    TypeEvaluation evaluation;
    if (!ABase.XiEvaluation()->TryLireArticle(AEvaluation, evaluation)) return;
    ABase.RequetesVisuEvaluation()->TexteEvaluation(tGE_Evaluation, AEvaluation, true, libelle);
    date = evaluation.DateValidation;
    matiere = ABase.XiEvaluation()->NumeroMatiereDEvaluation(AEvaluation);
  }
  const IXMLNode noeud =
      AHistorique ? AXmlDonnee.FEvaluationHistorique->CreerNoeud(AListe, u"Competence", AEvaluation,
                                                                 HttpRessource_EvaluationHistorique, libelle, false, true)
                  : AXmlDonnee.FEvaluation->CreerNoeud(AListe, u"Competence", AEvaluation, HttpRessource_Evaluation,
                                                       libelle, false, true);
  AXmlDonnee.FElementPilierDeCompetence->CreerNoeud(noeud, u"ElementPilier", AElement, -1, u"", false, true);
  if (date != 0) utilitaire.CreerDateTime(noeud, u"Date", date, true);
  TypeMatiere ligneMatiere;
  const bool avecMatiere = ABase.XiMatiere()->TryLireArticle(matiere, ligneMatiere);
  AXmlDonnee.FMatiere->CreerNoeud(noeud, u"Matiere", matiere, -1, avecMatiere ? ligneMatiere.Code : Chaine(), false,
                                  true);
  utilitaire.CreerColor(noeud, u"Couleur", avecMatiere ? ligneMatiere.CouleurMatiere : 0);
}

}  // namespace

void TRequeteHttpCompetenceEnGrille::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& requete = AParametres.NoeudParametres;
  const IXMLNode& reponse = AParametres.Noeud;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TUtilitaireHttpCompetences& competences = *FUtilitaires->UtilitaireCompetences();
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  TXiSousItem* sousItems = FBaseXiVlm->XiSousItem();
  TXiCompetence* tableCompetences = FBaseXiVlm->XiCompetence();
  TRequetesCompetence* requetes = FBaseXiVlm->RequetesCompetence();
  TRequetesAutorisation* autorisations = FBaseXiVlm->RequetesAutorisation();

  TypeHttpParametresCompetence parametres;
  parametres.FiltrerEvaluationsParRessource = true;
  parametres.FiltrerEvaluationsParEleve = true;
  parametres.NumeroUtilisateur = AParametres.NumeroUtilisateur;
  parametres.GenreUtilisateur = AParametres.GenreUtilisateur;
  FXmlDonnee->FPalier->GetNumeroNoeud(parametres.NumeroPalier, requete, u"Palier");
  FXmlDonnee->FPilierDeCompetence->GetNumeroNoeud(parametres.NumeroPilier, requete, u"Pilier");
  FXmlDonnee->FService->GetNumeroNoeud(parametres.NumeroService, requete, u"Service");
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(parametres.NumeroClasseGroupe, parametres.GenreClasseGroupe, requete,
                                              u"Ressource");
  const uint32_t pilier = parametres.NumeroPilier;
  const uint32_t palier = parametres.NumeroPalier;
  parametres.AvecSousItems = FBaseXiVlm->XiRelationPalierPilierDeCompetence()->EstAvecSousItemsPalierPilier(palier, pilier);
  const bool langue = pilier != 0 && piliers->ArticleExiste(pilier) && piliers->EstPilierLVE(pilier);
  const bool sansService = langue && parametres.NumeroService == 0;

  // The items of the grid.
  uint32_t item = 0;
  TypeHttpRessource genreItem = HttpRessource_Aucune;
  FXmlDonnee->GetNumeroEtGenre(item, genreItem, requete, u"Competence");
  TypeListeCardinal items;
  if (genreItem == HttpRessource_PilierDeCompetence) {
    if (parametres.AvecSousItems)
      items.AjouterTableau(sousItems->NumerosSousItemsDePilier(pilier, palier));
    else
      items.AjouterTableau(tableCompetences->NumerosCompetencesDePilier(pilier, palier));
  } else if (genreItem == HttpRessource_ElementPilier) {
    for (const uint32_t competence : tableCompetences->NumerosCompetencesDElement(item)) {
      if (parametres.AvecSousItems)
        items.AjouterTableau(sousItems->NumerosSousItems(competence));
      else
        items.Ajouter(competence);
    }
  } else if ((genreItem == HttpRessource_Competence || genreItem == HttpRessource_SousItem) && item != 0) {
    items.Ajouter(item);
  }
  const bool avecDetail = genreItem == HttpRessource_SousItem ||
                          (genreItem == HttpRessource_Competence && !parametres.AvecSousItems);

  competences.AjouterPilier(reponse, parametres);

  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  TypeEnsembleCardinal classes;
  const TypeListeCardinal eleves = competences.ElevesDeNoeud(requete, u"Ressource");
  const uint32_t serviceDonne = parametres.NumeroService;
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    parametres.NumeroService =
        sansService ? FBaseXiVlm->XiInfosBrevetEleve()->NumeroServiceDInfos(eleve, palier) : serviceDonne;
    if (!FBaseXiVlm->XiRelationElevePilierDeCompetence()->NumerosPiliersDEleve(eleve).Contient(pilier)) continue;
    if (parametres.GenreUtilisateur == HttpRessource_Enseignant &&
        !autorisations->ProfesseurPeutSaisirPilier(parametres.NumeroUtilisateur, pilier))
      continue;
    if (langue && !sansService &&
        !FBaseXiVlm->RequetesServiceNotation()->EstEleveDuService(eleve, parametres.NumeroService, 0,
                                                                  annee.GetPremiereDate(), annee.GetDerniereDate()))
      continue;
    parametres.NumeroEleve = eleve;
    parametres.NumeroClasse = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(eleve);
    parametres.NumeroRelationElevePilier = competences.NumeroRelationElevePilier(parametres);
    if (parametres.NumeroClasse != 0) classes.Ajouter(parametres.NumeroClasse);

    const IXMLNode noeud = FXmlDonnee->FEleve->CreerNoeud(reponse, u"Eleve", eleve, -1, u"", false, true);
    // No rule of the school sets an impossible validation: the set stays
    // empty, without attribute A.
    utilitaire.CreerBoolean(noeud, u"EstSortiDeLEtablissement", false);
    utilitaire.CreerBoolean(noeud, u"EstSansLangueSocleCommun", false);
    FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", parametres.NumeroClasse, -1, u"", false, true);
    if (langue) FXmlDonnee->FService->CreerNoeud(noeud, u"Service", parametres.NumeroService, -1, u"", false, true);
    TypeRelationElevePilierDeCompetence relation;
    if (parametres.NumeroRelationElevePilier != 0 &&
        FBaseXiVlm->XiRelationElevePilierDeCompetence()->TryLireArticle(parametres.NumeroRelationElevePilier,
                                                                        relation)) {
      FXmlDonnee->FNiveauDAcquisition->CreerNoeud(noeud, u"NiveauDAcquisition", relation.NumeroNiveauDAcquisition,
                                                  GenreNiveau(*FBaseXiVlm, relation.NumeroNiveauDAcquisition), u"",
                                                  false, true);
      if (relation.Date != 0) utilitaire.CreerDateTime(noeud, u"Date", relation.Date, true);
      utilitaire.CreerString(noeud, u"Observation", relation.Observation);
    }
    for (int32_t j = 0; j < items.Count(); ++j) {
      if (parametres.AvecSousItems)
        competences.AjouterSousItem(noeud, parametres, false, false, avecDetail, items.Element(j));
      else
        competences.AjouterCompetence(noeud, parametres, false, false, avecDetail, items.Element(j));
    }
  }
  parametres.NumeroService = serviceDonne;

  // The items, each followed by its evaluation entries.
  TRequetesVisuCompetence* visu = FBaseXiVlm->RequetesVisuCompetence();
  const IXMLNode liste = utilitaire.CreerNoeud(reponse, u"ListeCompetences", -1, u"");
  const TypeGenreRessource genreRessource = GenreRessourceDe(parametres.GenreClasseGroupe);
  for (int32_t j = 0; j < items.Count(); ++j) {
    const uint32_t numero = items.Element(j);
    uint32_t element = 0;
    TypeEnsembleCardinal evaluations;
    if (parametres.AvecSousItems) {
      TypeSousItem sousItem;
      if (!sousItems->TryLireArticle(numero, sousItem)) continue;
      element = sousItems->NumeroElementDeSousItem(numero);
      const IXMLNode noeud =
          FXmlDonnee->FSousItem->CreerNoeud(liste, u"Competence", numero, HttpRessource_SousItem, u"", false, true);
      FXmlDonnee->FElementPilierDeCompetence->CreerNoeud(noeud, u"ElementPilier", element, -1, u"", false, true);
      utilitaire.CreerString(noeud, u"Code", visu->CodeSousItem(palier, numero));
      utilitaire.CreerBoolean(noeud, u"Optionnel", sousItem.Optionnel);
      if (avecDetail)
        requetes->EvaluationsDeSousItem(numero, parametres.NumeroService, genreRessource,
                                        parametres.NumeroClasseGroupe, true, evaluations);
    } else {
      TypeCompetence competence;
      if (!tableCompetences->TryLireArticle(numero, competence)) continue;
      element = competence.NumeroElementPilierDeCompetence;
      const IXMLNode noeud = FXmlDonnee->FCompetence->CreerNoeud(liste, u"Competence", numero,
                                                                 HttpRessource_Competence, u"", false, true);
      FXmlDonnee->FElementPilierDeCompetence->CreerNoeud(noeud, u"ElementPilier", element, -1, u"", false, true);
      utilitaire.CreerString(noeud, u"Code", visu->CodeCompetence(numero));
      if (avecDetail)
        requetes->EvaluationsDeCompetence(numero, parametres.NumeroService, genreRessource,
                                          parametres.NumeroClasseGroupe, true, evaluations);
    }
    if (!avecDetail) continue;
    for (int32_t k = 0; k < evaluations.Count(); ++k)
      AjouterEntreeEvaluation(*FBaseXiVlm, *FXmlDonnee, liste, false, evaluations.Element(k), element);
    for (int32_t k = 0; k < parametres.ListeEvaluationsHistoriques.Count(); ++k)
      AjouterEntreeEvaluation(*FBaseXiVlm, *FXmlDonnee, liste, true, parametres.ListeEvaluationsHistoriques.Element(k),
                              element);
  }

  // The input rights per class.
  const IXMLNode listeClasses = utilitaire.CreerNoeud(reponse, u"ListeClasses", -1, u"");
  const uint32_t utilisateur = parametres.NumeroUtilisateur;
  const bool saisitPilier = autorisations->ProfesseurPeutSaisirPilier(utilisateur, pilier);
  for (int32_t i = 0; i < classes.Count(); ++i) {
    const uint32_t classe = classes.Element(i);
    const bool avecRelations = FBaseXiVlm->XiRelationClassePilierDeCompetence()->ClasseAvecPalier(classe, palier);
    const bool principal = FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(classe, utilisateur, 0);
    const IXMLNode noeud = FXmlDonnee->FClasse->CreerNoeud(listeClasses, u"Classe", classe, -1, u"", false, true);
    utilitaire.CreerBoolean(
        noeud, u"AvecSaisieItems",
        avecRelations && (principal || (saisitPilier && autorisations->ProfesseurValiderItems(utilisateur))));
    utilitaire.CreerBoolean(
        noeud, u"AvecSaisieCompetences",
        avecRelations && (principal || (saisitPilier && autorisations->ProfesseurValiderCompetences(utilisateur))));
  }
  competences.AjouterListeNiveauxDAcquisition(reponse);
}

// ------------------------------------------------------------ PageCompetencesParEvaluation

void TRequeteHttpCompetenceParEvaluation::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& requete = AParametres.NoeudParametres;
  const IXMLNode& reponse = AParametres.Noeud;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  uint32_t palier = 0;
  if (!FXmlDonnee->FPalier->GetNumeroNoeud(palier, requete, u"Palier")) ParametreManquant(*this, u" - Palier");
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
  FXmlDonnee->FEvaluation->GetEtat(etat, requete, u"Evaluation");
  const bool creation = etat == XmlEtatNoeud_Creation;
  uint32_t evaluation = 0;
  TypeHttpRessource genreEvaluation = HttpRessource_Aucune;
  FXmlDonnee->GetNumeroEtGenre(evaluation, genreEvaluation, requete, u"Evaluation");
  const bool historique = genreEvaluation == HttpRessource_EvaluationHistorique;
  if (genreEvaluation != HttpRessource_Evaluation && !historique) evaluation = 0;
  uint32_t ressource = 0;
  TypeHttpRessource genreRessource = HttpRessource_Aucune;
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(ressource, genreRessource, requete, u"Ressource");
  const bool avecListe = XmlLecture::Boolean(requete, u"AvecListeElevesClasses").value_or(false);
  if (!creation && evaluation == 0) ParametreManquant(*this, u" - Evaluation incorrect");

  if (!creation) {
    const TypeGenreIndividu proprietaire =
        AParametres.GenreUtilisateur == HttpRessource_Enseignant ? tGI_Professeur : tGI_Personnel;
    const bool accessible =
        historique ? FBaseXiVlm->XiEvaluationHistorique()->EstEvaluationDIndividu(evaluation, proprietaire,
                                                                                  AParametres.NumeroUtilisateur)
                   : FBaseXiVlm->XiEvaluation()->EstEvaluationDIndividu(evaluation, proprietaire,
                                                                        AParametres.NumeroUtilisateur);
    if (!accessible) TExceptionLectureXmlHttp::Declencher(cAccesRefuse);
  }

  TXiRelationEvaluationSousItem* liens = FBaseXiVlm->XiRelationEvaluationSousItem();
  TXiRelationEvaluationEleve* resultats = FBaseXiVlm->XiRelationEvaluationEleve();
  const TypeGenreEvaluation genre = historique ? tGE_EvaluationHistorique : tGE_Evaluation;
  const TypeListeCardinal liensEvaluation =
      evaluation != 0 ? liens->NumerosRelationsDEvaluation(evaluation, genre) : TypeListeCardinal();
  TypeListeCardinal eleves;
  if (!historique) {
    eleves = FUtilitaires->UtilitaireCompetences()->ElevesDeRessource(ressource, genreRessource);
  } else {
    for (int32_t i = 0; i < liensEvaluation.Count(); ++i) {
      const TypeListeCardinal elevesDuLien = resultats->NumerosElevesDeRelationEvaluation(liensEvaluation.Element(i));
      for (int32_t j = 0; j < elevesDuLien.Count(); ++j)
        if (!eleves.Contient(elevesDuLien.Element(j))) eleves.Ajouter(elevesDuLien.Element(j));
    }
  }

  if (!creation) {
    for (int32_t i = 0; i < eleves.Count(); ++i) {
      const uint32_t eleve = eleves.Element(i);
      IXMLNode noeudEleve;
      for (int32_t j = 0; j < liensEvaluation.Count(); ++j) {
        TypeRelationEvaluationSousItem lien;
        if (!liens->TryLireArticle(liensEvaluation.Element(j), lien)) continue;
        TypeRelationEvaluationEleve resultat;
        const uint32_t numero = resultats->NumeroRelation(liensEvaluation.Element(j), eleve);
        if (numero == 0 || !resultats->TryLireArticle(numero, resultat)) continue;
        if (!noeudEleve) noeudEleve = FXmlDonnee->FEleve->CreerNoeud(reponse, u"Eleve", eleve, -1, u"", false, true);
        const IXMLNode item =
            lien.NumeroSousItem != 0
                ? FXmlDonnee->FSousItem->CreerNoeud(noeudEleve, u"Competence", lien.NumeroSousItem,
                                                    HttpRessource_SousItem, u"", false, true)
                : FXmlDonnee->FCompetence->CreerNoeud(noeudEleve, u"Competence", lien.NumeroCompetence,
                                                      HttpRessource_Competence, u"", false, true);
        FXmlDonnee->FNiveauDAcquisition->CreerNoeud(item, u"NiveauDAcquisition", resultat.NumeroNiveauDAcquisition,
                                                    GenreNiveau(*FBaseXiVlm, resultat.NumeroNiveauDAcquisition), u"",
                                                    false, true);
        if (resultat.DateEvaluation != 0) utilitaire.CreerDateTime(item, u"Date", resultat.DateEvaluation, true);
        utilitaire.CreerString(item, u"Observation", resultat.Observation);
      }
    }
  }
  if (avecListe) {
    const IXMLNode liste = utilitaire.CreerNoeud(reponse, u"ListeElevesClasses", -1, u"");
    FUtilitaires->UtilitaireCompetences()->AjouterListeEleves(liste, eleves, genreRessource, ressource);
  }
}

// ------------------------------------------------------------ PageEvaluations

void TRequeteHttpEvaluations::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& requete = AParametres.NoeudParametres;
  const IXMLNode& reponse = AParametres.Noeud;
  TUtilitaireHttpCompetences& competences = *FUtilitaires->UtilitaireCompetences();
  TypeHttpParametresCompetence parametres;
  parametres.NumeroUtilisateur = AParametres.NumeroUtilisateur;
  parametres.GenreUtilisateur = AParametres.GenreUtilisateur;
  FXmlDonnee->FService->GetNumeroNoeud(parametres.NumeroService, requete, u"Service");
  if (!FXmlDonnee->FPalier->GetNumeroNoeud(parametres.NumeroPalier, requete, u"Palier"))
    ParametreManquant(*this, u" - Palier");
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(parametres.NumeroClasseGroupe, parametres.GenreClasseGroupe, requete,
                                              u"Ressource");
  const uint32_t palier = parametres.NumeroPalier;
  const uint32_t ressource = parametres.NumeroClasseGroupe;

  TypeListeCardinal piliers;
  TypeListeCardinal evaluations;
  TXiEvaluation* tableEvaluations = FBaseXiVlm->XiEvaluation();
  TXiRelationEvaluationSousItem* liens = FBaseXiVlm->XiRelationEvaluationSousItem();
  if (parametres.GenreUtilisateur == HttpRessource_Enseignant) {
    FBaseXiVlm->RequetesCompetence()->PiliersSaisissablesParProfesseur(parametres.NumeroUtilisateur,
                                                                      parametres.NumeroService, palier, piliers);
    const TypeListeCardinal candidates = tableEvaluations->NumerosEvaluationsDeService(parametres.NumeroService);
    for (int32_t i = 0; i < candidates.Count(); ++i)
      if (liens->EvaluationAvecPalier(tGE_Evaluation, candidates.Element(i), palier))
        evaluations.Ajouter(candidates.Element(i));
  } else if (parametres.GenreUtilisateur == HttpRessource_Personnel) {
    const TypeGenreRessource genre = GenreRessourceDe(parametres.GenreClasseGroupe);
    FBaseXiVlm->RequetesCompetence()->PiliersAccessiblesAuPersonnel(parametres.NumeroUtilisateur, ressource, genre,
                                                                   palier, piliers);
    const TypeListeCardinal candidates =
        tableEvaluations->NumerosEvaluationsDIndividu(parametres.NumeroUtilisateur, tGI_Personnel);
    for (int32_t i = 0; i < candidates.Count(); ++i) {
      TypeEvaluation evaluation;
      if (!tableEvaluations->TryLireArticle(candidates.Element(i), evaluation)) continue;
      if (ressource == 0 || evaluation.NumeroRessource != ressource || evaluation.GenreRessource != genre) continue;
      if (liens->EvaluationAvecPalier(tGE_Evaluation, candidates.Element(i), palier))
        evaluations.Ajouter(candidates.Element(i));
    }
  }

  competences.AjouterListeNiveauxDAcquisition(reponse);
  competences.AjouterListeEvaluations(reponse, evaluations, false, piliers);
  competences.AjouterListePiliers(reponse, parametres, piliers);
  competences.AjouterListeEleves(reponse, competences.ElevesDeRessource(ressource, parametres.GenreClasseGroupe),
                                 parametres.GenreClasseGroupe, ressource);
  if (AParametres.GenreEspace == Espace_Etablissement)
    competences.AjouterListeServicesLVE(reponse, ressource, parametres.GenreClasseGroupe, palier);
}
