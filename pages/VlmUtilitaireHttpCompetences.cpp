#include "pages/VlmUtilitaireHttpCompetences.h"

#include "base/BaseXiVlm.h"
#include "pages/RessourcesPages.h"
#include "platform/Ressources.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/RequetesVisuVlm_Evaluation.h"
#include "queries/RequetesVisuVlm_ServiceNotation.h"
#include "queries/RequetesVisu_Individu.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_Competence.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SousItem.h"
#include "web/ExceptionsHttp.h"
#include "web/RequeteHttpConsultation.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpCompetences, TConteneurHttp, nullptr)

namespace {

// The name forms of the pages: the validator of a level and the author of
// an evaluation (civility, first name, surname); a service's teachers.
constexpr TypeModeNomEtPrenom cFormeNomValideur = MNP_Civ_Prenom_Nom;
constexpr TypeModeNomEtPrenom cFormeNomService = MNP_Prenom_Nom;

// The result of an item over the pupil or the selection, as the level
// routines gather it.
struct TypeNiveauMelange {
  bool Trouve = false;
  bool Multiple = false;
  uint32_t Niveau = 0;
  bool AvecDate = false;
  bool DateMultiple = false;
  TDateTime Date = 0;
  // The validator, one pupil only.
  TypeGenreIndividu GenreIndividu = tGI_Administratif;
  uint32_t NumeroIndividu = 0;
};

}  // namespace

TUtilitaireHttpCompetences::TUtilitaireHttpCompetences(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee) {}

// ------------------------------------------------------------ pillars

int32_t TUtilitaireHttpCompetences::GenrePilier(uint32_t APilier) const {
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  TypePilierDeCompetence pilier;
  if (APilier == 0 || !piliers->TryLireArticle(APilier, pilier)) return cGenrePilierAucun;
  if (piliers->EstPilierLANGFRANC(APilier)) return cGenrePilierLANGFRANC;
  if (piliers->EstPilierLVE(APilier)) return cGenrePilierLVE;
  if (piliers->EstPilierMATH(APilier) || piliers->EstPilierCSCT(APilier)) return cGenrePilierMATH;
  if (piliers->EstPilierINFCOM(APilier)) return cGenrePilierINFCOM;
  if (piliers->EstPilierHUMAN(APilier)) return cGenrePilierHUMAN;
  if (piliers->EstPilierCIVIQ(APilier)) return cGenrePilierCIVIQ;
  if (piliers->EstPilierAUTOINI(APilier)) return cGenrePilierAUTOINI;
  if (pilier.OrigineCreation == OCPIL_Utilisateur) return cGenrePilierUtilisateur;
  return cGenrePilierAucun;
}

uint32_t TUtilitaireHttpCompetences::NumeroRelationElevePilier(const TypeHttpParametresCompetence& AParametres) const {
  if (AParametres.NumeroEleve == 0 || AParametres.NumeroPilier == 0) return 0;
  return FBaseXiVlm->XiRelationElevePilierDeCompetence()->NumeroRelation(
      AParametres.NumeroEleve, AParametres.NumeroPilier, AParametres.NumeroPalier, AParametres.NumeroService);
}

// ------------------------------------------------------------ the page

namespace {

// The service of the same subject, teacher and group in the class; 0 when
// the class has none.
uint32_t ServiceDeClasse(TBaseXiVlm& ABase, uint32_t AService, uint32_t AClasse) {
  TXiService* services = ABase.XiService();
  TypeService service;
  if (AClasse == 0 || !services->TryLireArticle(AService, service)) return 0;
  const TypeListeCardinal candidats = services->NumerosServicesDeProfesseur(service.NumeroProfesseur);
  for (int32_t i = 0; i < candidats.Count(); ++i) {
    TypeService candidat;
    if (!services->TryLireArticle(candidats.Element(i), candidat)) continue;
    if (candidat.NumeroClasse == AClasse && candidat.NumeroMatiere == service.NumeroMatiere &&
        candidat.NumeroGroupe == service.NumeroGroupe && candidat.GenreService == service.GenreService)
      return candidats.Element(i);
  }
  return 0;
}

}  // namespace

void TUtilitaireHttpCompetences::AjouterBilan(const TypeParametresHttpConsultation& AConsultation,
                                             TypeHttpParametresCompetence& AParametres) const {
  const IXMLNode& parametres = AConsultation.NoeudParametres;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  FXmlDonnee->FPilierDeCompetence->GetNumeroNoeud(AParametres.NumeroPilier, parametres, u"Pilier");
  FXmlDonnee->FPalier->GetNumeroNoeud(AParametres.NumeroPalier, parametres, u"Palier");
  FXmlDonnee->FService->GetNumeroNoeud(AParametres.NumeroService, parametres, u"Service");
  FXmlDonnee->FEleve->GetNumeroNoeud(AParametres.NumeroEleve, parametres, u"Eleve");
  if (utilitaire.Existe(parametres, u"Ressource"))
    FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(AParametres.NumeroClasseGroupe, AParametres.GenreClasseGroupe,
                                                parametres, u"Ressource");
  if (AConsultation.GenreEspace == Espace_Professeur || AConsultation.GenreEspace == Espace_Etablissement) {
    AParametres.NumeroUtilisateur = AConsultation.NumeroUtilisateur;
    AParametres.GenreUtilisateur = AConsultation.GenreUtilisateur;
  }

  TRequetesEleve* requetesEleve = FBaseXiVlm->RequetesEleve();
  if (AParametres.NumeroEleve != 0 && FBaseXiVlm->XiEleve()->ArticleExiste(AParametres.NumeroEleve)) {
    TypeEnsembleCardinal groupes;
    requetesEleve->GroupesDEleveSurAnnee(AParametres.NumeroEleve, 0, groupes);
    AParametres.ListeGroupesDEleve.Vider();
    for (int32_t i = 0; i < groupes.Count(); ++i) AParametres.ListeGroupesDEleve.Ajouter(groupes.Element(i));
  } else {
    AParametres.NumeroEleve = 0;
    IXMLNode selection;
    if (utilitaire.GetNoeud(selection, parametres, u"Eleve"))
      FXmlDonnee->FEleve->GetListeNumeroNoeud(AParametres.ListeEleves, selection, u"Eleve", ListeXmlEtatNoeud());
    if (AParametres.ListeEleves.Count() == 0)
      TExceptionLectureXmlHttp::Declencher(u"multi-selection d'eleves sans aucun eleves!");
  }
  AParametres.AvecSousItems = FBaseXiVlm->XiRelationPalierPilierDeCompetence()->EstAvecSousItemsPalierPilier(
      AParametres.NumeroPalier, AParametres.NumeroPilier);
  if (AParametres.NumeroEleve != 0) AParametres.NumeroRelationElevePilier = NumeroRelationElevePilier(AParametres);
  if (AParametres.GenreClasseGroupe == HttpRessource_Classe && AParametres.NumeroClasseGroupe != 0) {
    AParametres.NumeroClasse = AParametres.NumeroClasseGroupe;
  } else {
    const uint32_t eleve =
        AParametres.NumeroEleve != 0 ? AParametres.NumeroEleve : AParametres.ListeEleves.Element(0);
    AParametres.NumeroClasse = requetesEleve->DerniereClasseDEleveSurAnnee(eleve);
  }
  if (AParametres.NumeroService != 0 && FBaseXiVlm->XiService()->EstServiceSansClasse(AParametres.NumeroService))
    AParametres.NumeroService = ServiceDeClasse(*FBaseXiVlm, AParametres.NumeroService, AParametres.NumeroClasse);

  const IXMLNode& reponse = AConsultation.Noeud;
  AjouterPilier(reponse, AParametres);
  AjouterEleves(reponse, AParametres);

  bool saisie = false;
  bool saisieItems = false;
  bool saisieCompetences = false;
  bool consultationObservation = false;
  TRequetesCompetence* requetes = FBaseXiVlm->RequetesCompetence();
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  if (AParametres.GenreUtilisateur == HttpRessource_Enseignant) {
    const bool principal = FBaseXiVlm->XiClasse()->EstProfesseurPrincipal(AParametres.NumeroClasse, utilisateur, 0);
    saisie = principal || !FBaseXiVlm->XiPilierDeCompetence()->EstPilierLVE(AParametres.NumeroPilier) ||
             AParametres.NumeroPilier == 0 ||
             FBaseXiVlm->XiService()
                 ->NumerosProfesseursCoEnseignement(AParametres.NumeroService, true)
                 .Contient(utilisateur);
    saisieItems =
        saisie && requetes->ProfesseurPeutValiderItems(utilisateur, AParametres.NumeroPilier, AParametres.NumeroClasse);
    saisieCompetences = saisie && requetes->ProfesseurPeutValiderCompetences(utilisateur, AParametres.NumeroPilier,
                                                                             AParametres.NumeroClasse);
    consultationObservation = true;
  } else if (AParametres.GenreUtilisateur == HttpRessource_Personnel) {
    saisie = true;
    saisieItems = requetes->PersonnelPeutValiderItems(utilisateur, AParametres.NumeroPilier);
    saisieCompetences = requetes->PersonnelPeutValiderCompetences(utilisateur, AParametres.NumeroPilier);
    consultationObservation = true;
  }
  utilitaire.CreerBoolean(reponse, u"AvecSaisie", saisie);
  utilitaire.CreerBoolean(reponse, u"AvecSaisieItems", saisieItems);
  utilitaire.CreerBoolean(reponse, u"AvecSaisieCompetences", saisieCompetences);
  utilitaire.CreerBoolean(reponse, u"AvecConsultationObservationSaisieCompetences", consultationObservation);
  AjouterListeNiveauxDAcquisition(reponse);
}

void TUtilitaireHttpCompetences::AjouterPilier(const IXMLNode& APere,
                                              const TypeHttpParametresCompetence& AParametres) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  TXiPalier* paliers = FBaseXiVlm->XiPalier();
  TRequetesVisuCompetence* visu = FBaseXiVlm->RequetesVisuCompetence();
  const uint32_t numeroPilier = AParametres.NumeroPilier;
  const uint32_t numeroPalier = AParametres.NumeroPalier;
  // A pillar absent from the base is none of the built-in ones.
  const bool existe = numeroPilier != 0 && piliers->ArticleExiste(numeroPilier);
  const bool estINFCOM = existe && piliers->EstPilierINFCOM(numeroPilier);
  const bool estLVE = existe && piliers->EstPilierLVE(numeroPilier);

  const IXMLNode pilier = FXmlDonnee->FPilierDeCompetence->CreerNoeud(
      APere, u"Pilier", numeroPilier, GenrePilier(numeroPilier), visu->LibellePilier(numeroPilier), false, true);
  Chaine libelleComplet;
  visu->LibellePilierAuPalier(numeroPilier, numeroPalier, AParametres.NumeroService, libelleComplet);
  utilitaire.CreerString(pilier, u"LibelleComplet", libelleComplet);
  utilitaire.CreerBoolean(pilier, u"PilierPourB2I", estINFCOM);
  utilitaire.CreerBoolean(pilier, u"PilierPourA2", estLVE);
  utilitaire.CreerBoolean(pilier, u"AvecSousItems", AParametres.AvecSousItems);
  utilitaire.CreerBoolean(pilier, u"PilierPourB2IBO", estINFCOM && paliers->EstPalierP2P3OuP4(numeroPalier));
  utilitaire.CreerBoolean(pilier, u"AvecChoixLangueBrevet", estLVE);
  if (estLVE)
    FXmlDonnee->FService->CreerNoeud(pilier, u"Service", AParametres.NumeroService, -1, u"", false, true);

  const IXMLNode palier =
      FXmlDonnee->FPalier->CreerNoeud(APere, u"Palier", numeroPalier, -1, paliers->LibellePalier(numeroPalier), false, true);
  utilitaire.CreerBoolean(palier, u"EstDeNiveauEcole", paliers->EstPalierP2(numeroPalier));
  utilitaire.CreerBoolean(palier, u"EstDeNiveauCollege", paliers->EstPalierP3(numeroPalier));
}

bool TUtilitaireHttpCompetences::EleveEstSorti(uint32_t AEleve) const {
  TDateTime dateSortie = 0;
  return FBaseXiVlm->XiEleve()->EstSortiDeLEtablissement(AEleve, dateSortie);
}

IXMLNode TUtilitaireHttpCompetences::AjouterNiveau(const IXMLNode& APere, uint32_t ANiveau) const {
  return FXmlDonnee->FNiveauDAcquisition->CreerNoeud(
      APere, u"NiveauDAcquisition", ANiveau,
      static_cast<int32_t>(FBaseXiVlm->XiNiveauDAcquisition()->OrigineCreationDeNiveau(ANiveau)), u"", false, true);
}

void TUtilitaireHttpCompetences::AjouterEleves(const IXMLNode& APere,
                                              TypeHttpParametresCompetence& AParametres) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiRelationElevePilierDeCompetence* relations = FBaseXiVlm->XiRelationElevePilierDeCompetence();
  TXiInfosBrevetEleve* brevets = FBaseXiVlm->XiInfosBrevetEleve();
  TRequetesVisuCompetence* visu = FBaseXiVlm->RequetesVisuCompetence();
  const bool selection = AParametres.ListeEleves.Count() > 0;
  IXMLNode eleve;
  bool present = false;
  if (selection) {
    eleve = FXmlDonnee->FEleve->CreerNoeud(APere, u"Eleve", 0, -1, u"", false, true);
    bool trouve = false;
    bool niveauMultiple = false;
    bool dateMultiple = false;
    bool observationMultiple = false;
    uint32_t niveau = 0;
    TDateTime date = 0;
    Chaine observation;
    bool langueBrevet = true;
    for (int32_t i = 0; i < AParametres.ListeEleves.Count(); ++i) {
      const uint32_t numeroEleve = AParametres.ListeEleves.Element(i);
      if (!EleveEstSorti(numeroEleve)) present = true;
      if (niveauMultiple && dateMultiple && observationMultiple && !langueBrevet) continue;
      const uint32_t numeroRelation = relations->NumeroRelation(numeroEleve, AParametres.NumeroPilier,
                                                                AParametres.NumeroPalier, AParametres.NumeroService);
      TypeRelationElevePilierDeCompetence relation;
      if (numeroRelation == 0 || !relations->TryLireArticle(numeroRelation, relation)) continue;
      const Chaine observationEleve = visu->ObservationPilierEleve(numeroRelation, false);
      if (!trouve) {
        trouve = true;
        niveau = relation.NumeroNiveauDAcquisition;
        date = relation.Date;
        observation = observationEleve;
      } else {
        niveauMultiple = niveauMultiple || niveau != relation.NumeroNiveauDAcquisition;
        dateMultiple = dateMultiple || date != relation.Date;
        observationMultiple = observationMultiple || observation != observationEleve;
      }
      langueBrevet =
          langueBrevet && brevets->NumeroRelationElevePilierDInfos(numeroEleve, AParametres.NumeroPalier) == numeroRelation;
    }
    if (trouve) {
      if (niveauMultiple)
        utilitaire.CreerNoeud(eleve, u"NiveauDAcquisition", cGenreNiveauMultiple, u"");
      else
        AjouterNiveau(eleve, niveau);
      if (!dateMultiple && date != 0) utilitaire.CreerDateTime(eleve, u"Date", date, true);
      utilitaire.CreerString(eleve, u"Observation",
                             observationMultiple ? LoadResString(VlmHttpCompetenceMultiple) : observation);
    }
    utilitaire.CreerBoolean(eleve, u"LanguePourBrevet", trouve && langueBrevet);
  } else {
    eleve = FXmlDonnee->FEleve->CreerNoeud(APere, u"Eleve", AParametres.NumeroEleve, -1, u"", false, true);
    TypeRelationElevePilierDeCompetence relation;
    if (AParametres.NumeroRelationElevePilier != 0 &&
        relations->TryLireArticle(AParametres.NumeroRelationElevePilier, relation)) {
      AjouterNiveau(eleve, relation.NumeroNiveauDAcquisition);
      utilitaire.CreerString(eleve, u"Observation",
                             visu->ObservationPilierEleve(AParametres.NumeroRelationElevePilier, false));
      utilitaire.CreerDateTime(eleve, u"Date", relation.Date, true);
      utilitaire.CreerBoolean(
          eleve, u"LanguePourBrevet",
          brevets->NumeroRelationElevePilierDInfos(AParametres.NumeroEleve, AParametres.NumeroPalier) ==
              AParametres.NumeroRelationElevePilier);
    }
    present = !EleveEstSorti(AParametres.NumeroEleve);
  }
  if (!present) eleve.EcrireAttribut(u"A", u"1");
  utilitaire.CreerBoolean(eleve, u"EstSortiDeLEtablissement", !present);
  for (const uint32_t element :
       FBaseXiVlm->XiElementPilierDeCompetence()->NumerosElements(AParametres.NumeroPilier, AParametres.NumeroPalier))
    AjouterElement(eleve, AParametres, false, !selection, element);
}

// ------------------------------------------------------------ items

void TUtilitaireHttpCompetences::AjouterElement(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres,
                                               bool AAvecCode, bool AAvecEvaluations, uint32_t AElement) const {
  if (!FBaseXiVlm->XiElementPilierDeCompetence()->ArticleExiste(AElement)) return;
  FXmlDonnee->FElementPilierDeCompetence->CreerNoeud(APere, u"Competence", AElement, HttpRessource_ElementPilier, u"",
                                                     false, true);
  AjouterNiveauElement(APere, AParametres, AElement);
  for (const uint32_t competence : FBaseXiVlm->XiCompetence()->NumerosCompetencesDElement(AElement))
    AjouterCompetence(APere, AParametres, AAvecCode, true, AAvecEvaluations, competence);
}

void TUtilitaireHttpCompetences::AjouterCompetence(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres,
                                                  bool AAvecCode, bool AAvecOptionnel, bool AAvecEvaluations,
                                                  uint32_t ACompetence) const {
  if (!FBaseXiVlm->XiCompetence()->ArticleExiste(ACompetence)) return;
  const IXMLNode noeud = FXmlDonnee->FCompetence->CreerNoeud(APere, u"Competence", ACompetence,
                                                             HttpRessource_Competence, u"", false, true);
  if (AAvecCode)
    FXmlDonnee->Utilitaire()->CreerString(noeud, u"Code",
                                          FBaseXiVlm->RequetesVisuCompetence()->CodeCompetence(ACompetence));
  AjouterNiveauCompetence(noeud, AParametres, ACompetence);
  const TCardinalDynArray sousItems = FBaseXiVlm->XiSousItem()->NumerosSousItems(ACompetence);
  if (AParametres.AvecSousItems && sousItems.Length() > 0) {
    for (const uint32_t sousItem : sousItems)
      AjouterSousItem(APere, AParametres, AAvecCode, AAvecOptionnel, AAvecEvaluations, sousItem);
  } else if (AAvecEvaluations) {
    AjouterEvaluationsDItem(APere, AParametres, 0, ACompetence);
  }
}

void TUtilitaireHttpCompetences::AjouterSousItem(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres,
                                                bool AAvecCode, bool AAvecOptionnel, bool AAvecEvaluations,
                                                uint32_t ASousItem) const {
  TXiSousItem* sousItems = FBaseXiVlm->XiSousItem();
  if (!sousItems->ArticleExiste(ASousItem)) return;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode noeud =
      FXmlDonnee->FSousItem->CreerNoeud(APere, u"Competence", ASousItem, HttpRessource_SousItem, u"", false, true);
  if (AAvecOptionnel) utilitaire.CreerBoolean(noeud, u"Optionnel", sousItems->EstOptionnel(ASousItem));
  if (AAvecCode)
    utilitaire.CreerString(noeud, u"Code",
                           FBaseXiVlm->RequetesVisuCompetence()->CodeSousItem(AParametres.NumeroPalier, ASousItem));
  AjouterNiveauSousItem(noeud, AParametres, ASousItem);
  if (AAvecEvaluations) AjouterEvaluationsDItem(APere, AParametres, ASousItem, 0);
}

// ------------------------------------------------------------ levels of items

namespace {

// One pupil's level of an item joins the others'. Without a level, a pupil
// makes the result mixed once a level was found.
void Melanger(TXiNiveauDAcquisition& ANiveaux, TypeNiveauMelange& AMelange, bool ARelation, uint32_t ANiveau,
              TDateTime ADate) {
  if (!ARelation || ANiveau == 0) {
    if (AMelange.Trouve) AMelange.Multiple = true;
    return;
  }
  if (!AMelange.Trouve) {
    AMelange.Trouve = true;
    AMelange.Niveau = ANiveau;
  } else if (AMelange.Niveau != ANiveau) {
    AMelange.Multiple = true;
  }
  if (!ANiveaux.EstNiveauDate(ANiveau)) return;
  if (!AMelange.AvecDate) {
    AMelange.AvecDate = true;
    AMelange.Date = ADate;
  } else if (AMelange.Date != ADate) {
    AMelange.DateMultiple = true;
  }
}

}  // namespace

namespace {

void EcrireNiveau(TBaseXiVlm& ABase, TXmlDonnee& AXmlDonnee, const IXMLNode& APere,
                  const TUtilitaireHttpCompetences::TypeHttpParametresCompetence& AParametres,
                  const TypeNiveauMelange& AMelange, bool AAvecValideur) {
  if (!AMelange.Trouve) return;
  const TXmlUtilitaireVlm& utilitaire = *AXmlDonnee.Utilitaire();
  TXiNiveauDAcquisition* niveaux = ABase.XiNiveauDAcquisition();
  if (AMelange.Multiple)
    utilitaire.CreerNoeud(APere, u"NiveauDAcquisition", TUtilitaireHttpCompetences::cGenreNiveauMultiple, u"");
  else
    AXmlDonnee.FNiveauDAcquisition->CreerNoeud(APere, u"NiveauDAcquisition", AMelange.Niveau,
                                               static_cast<int32_t>(niveaux->OrigineCreationDeNiveau(AMelange.Niveau)),
                                               u"", false, true);
  if (AMelange.DateMultiple)
    utilitaire.CreerBoolean(APere, u"DateMultiple", true);
  else if (AMelange.AvecDate && AMelange.Date != 0)
    utilitaire.CreerDateTime(APere, u"Date", AMelange.Date, true);
  if (!AAvecValideur || AParametres.ListeEleves.Count() > 0 || AMelange.Multiple || AMelange.NumeroIndividu == 0)
    return;
  if (AParametres.GenreUtilisateur != HttpRessource_Enseignant && AParametres.GenreUtilisateur != HttpRessource_Personnel)
    return;
  if (niveaux->OrigineCreationDeNiveau(AMelange.Niveau) != OCNDA_Acquis) return;
  if (AMelange.GenreIndividu == tGI_Personnel)
    AXmlDonnee.CreerNoeudParGenre(
        APere, u"Ind", AMelange.NumeroIndividu, HttpRessource_Personnel,
        ABase.RequetesVisuPersonnel()->NomPersonnelDeNumero(AMelange.NumeroIndividu, cFormeNomValideur), false, true);
  else if (AMelange.GenreIndividu == tGI_Professeur)
    AXmlDonnee.CreerNoeudParGenre(
        APere, u"Ind", AMelange.NumeroIndividu, HttpRessource_Enseignant,
        ABase.RequetesVisuProfesseur()->NomProfesseurDeNumero(AMelange.NumeroIndividu, cFormeNomValideur), false,
        true);
}

}  // namespace

namespace {

// The level of one item over the page's pupil or selection: ALire reads the
// pupil's relation to the item under his validation of the pillar (false
// when he has none) into level, date and validator.
template <class TRelation, class TTable, class TLire>
TypeNiveauMelange NiveauDItem(TBaseXiVlm& ABase, TTable& ARelations,
                              const TUtilitaireHttpCompetences::TypeHttpParametresCompetence& AParametres,
                              uint32_t AItem, TLire ALire) {
  TXiRelationElevePilierDeCompetence* validations = ABase.XiRelationElevePilierDeCompetence();
  TXiNiveauDAcquisition* niveaux = ABase.XiNiveauDAcquisition();
  TypeNiveauMelange melange;
  const auto lireEleve = [&](uint32_t AEleve, uint32_t AValidation) {
    TRelation relation{};
    const uint32_t numero = AValidation != 0 ? ARelations.NumeroRelation(AEleve, AItem, AValidation) : 0;
    const bool lue = numero != 0 && ARelations.TryLireArticle(numero, relation);
    TypeNiveauMelange lu;
    if (lue) ALire(relation, lu);
    Melanger(*niveaux, melange, lue, lu.Niveau, lu.Date);
    if (lue) {
      melange.GenreIndividu = lu.GenreIndividu;
      melange.NumeroIndividu = lu.NumeroIndividu;
    }
  };
  if (AParametres.ListeEleves.Count() == 0) {
    lireEleve(AParametres.NumeroEleve, AParametres.NumeroRelationElevePilier);
  } else {
    for (int32_t i = 0; i < AParametres.ListeEleves.Count(); ++i) {
      const uint32_t eleve = AParametres.ListeEleves.Element(i);
      lireEleve(eleve, validations->NumeroRelation(eleve, AParametres.NumeroPilier, AParametres.NumeroPalier,
                                                   AParametres.NumeroService));
    }
  }
  return melange;
}

}  // namespace

void TUtilitaireHttpCompetences::AjouterNiveauElement(const IXMLNode& APere,
                                                     const TypeHttpParametresCompetence& AParametres,
                                                     uint32_t AElement) const {
  const TypeNiveauMelange melange = NiveauDItem<TypeRelationEleveElementPilier>(
      *FBaseXiVlm, *FBaseXiVlm->XiRelationEleveElementPilier(), AParametres, AElement,
      [](const TypeRelationEleveElementPilier& ARelation, TypeNiveauMelange& ALu) {
        ALu.Niveau = ARelation.NumeroNiveauDAcquisition;
        ALu.Date = ARelation.Date;
      });
  EcrireNiveau(*FBaseXiVlm, *FXmlDonnee, APere, AParametres, melange, false);
}

void TUtilitaireHttpCompetences::AjouterNiveauCompetence(const IXMLNode& APere,
                                                        const TypeHttpParametresCompetence& AParametres,
                                                        uint32_t ACompetence) const {
  const TypeNiveauMelange melange = NiveauDItem<TypeRelationEleveCompetence>(
      *FBaseXiVlm, *FBaseXiVlm->XiRelationEleveCompetence(), AParametres, ACompetence,
      [](const TypeRelationEleveCompetence& ARelation, TypeNiveauMelange& ALu) {
        ALu.Niveau = ARelation.NumeroNiveauDAcquisition;
        ALu.Date = ARelation.DateEvaluation;
        ALu.GenreIndividu = ARelation.GenreIndividu;
        ALu.NumeroIndividu = ARelation.NumeroIndividu;
      });
  EcrireNiveau(*FBaseXiVlm, *FXmlDonnee, APere, AParametres, melange, true);
}

void TUtilitaireHttpCompetences::AjouterNiveauSousItem(const IXMLNode& APere,
                                                      const TypeHttpParametresCompetence& AParametres,
                                                      uint32_t ASousItem) const {
  const TypeNiveauMelange melange = NiveauDItem<TypeRelationEleveSousItem>(
      *FBaseXiVlm, *FBaseXiVlm->XiRelationEleveSousItem(), AParametres, ASousItem,
      [](const TypeRelationEleveSousItem& ARelation, TypeNiveauMelange& ALu) {
        ALu.Niveau = ARelation.NumeroNiveauDAcquisition;
        ALu.Date = ARelation.Date;
        ALu.GenreIndividu = ARelation.GenreIndividu;
        ALu.NumeroIndividu = ARelation.NumeroIndividu;
      });
  EcrireNiveau(*FBaseXiVlm, *FXmlDonnee, APere, AParametres, melange, true);
}

// ------------------------------------------------------------ evaluations

void TUtilitaireHttpCompetences::AjouterEvaluationsDItem(const IXMLNode& APere,
                                                        TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
                                                        uint32_t ACompetence) const {
  TXiRelationEvaluationSousItem* liens = FBaseXiVlm->XiRelationEvaluationSousItem();
  const TypeEnsembleCardinal liensCourants =
      ASousItem != 0 ? liens->NumerosRelationsDeSousItemEtGenre(tGE_Evaluation, ASousItem)
                     : liens->NumerosRelationsDeCompetenceEtGenre(tGE_Evaluation, ACompetence);
  TypeEnsembleCardinal evaluations;
  for (int32_t i = 0; i < liensCourants.Count(); ++i)
    evaluations.Ajouter(liens->NumeroEvaluationDeRelation(liensCourants.Element(i)));
  for (int32_t i = 0; i < evaluations.Count(); ++i)
    AjouterEvaluation(APere, AParametres, ASousItem, ACompetence, evaluations.Element(i));
  if (AParametres.ListeEleves.Count() > 0 || AParametres.NumeroEleve == 0) return;
  TXiRelationEvaluationEleve* resultats = FBaseXiVlm->XiRelationEvaluationEleve();
  const TypeEnsembleCardinal liensHistoriques =
      ASousItem != 0 ? resultats->NumerosRelationsHistoriquesDEleveEtSousItem(AParametres.NumeroEleve, ASousItem)
                     : resultats->NumerosRelationsHistoriquesDEleveEtCompetence(AParametres.NumeroEleve, ACompetence);
  TypeEnsembleCardinal historiques;
  for (int32_t i = 0; i < liensHistoriques.Count(); ++i)
    historiques.Ajouter(liens->NumeroEvaluationDeRelation(liensHistoriques.Element(i)));
  for (int32_t i = 0; i < historiques.Count(); ++i)
    AjouterEvaluationHistorique(APere, AParametres, ASousItem, ACompetence, historiques.Element(i));
}

void TUtilitaireHttpCompetences::AjouterResultat(const IXMLNode& ANoeud,
                                                const TypeHttpParametresCompetence& AParametres, bool AHistorique,
                                                uint32_t AEvaluation, uint32_t ASousItem,
                                                uint32_t ACompetence) const {
  if (AParametres.NumeroEleve == 0) return;
  const uint32_t lien = FBaseXiVlm->XiRelationEvaluationSousItem()->NumeroRelation(
      AHistorique ? tGE_EvaluationHistorique : tGE_Evaluation, AEvaluation, ASousItem, ACompetence);
  if (lien == 0) return;
  TXiRelationEvaluationEleve* resultats = FBaseXiVlm->XiRelationEvaluationEleve();
  TypeRelationEvaluationEleve resultat;
  const uint32_t numero = resultats->NumeroRelation(lien, AParametres.NumeroEleve);
  if (numero == 0 || !resultats->TryLireArticle(numero, resultat)) return;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  AjouterNiveau(ANoeud, resultat.NumeroNiveauDAcquisition);
  utilitaire.CreerDateTime(ANoeud, u"Date", resultat.DateEvaluation, true);
  utilitaire.CreerString(ANoeud, u"Observation", resultat.Observation);
}

void TUtilitaireHttpCompetences::AjouterEvaluation(const IXMLNode& APere,
                                                  const TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
                                                  uint32_t ACompetence, uint32_t AEvaluation) const {
  TypeEvaluation evaluation;
  if (!FBaseXiVlm->XiEvaluation()->TryLireArticle(AEvaluation, evaluation)) return;
  TXiService* services = FBaseXiVlm->XiService();
  TRequetesCompetence* requetes = FBaseXiVlm->RequetesCompetence();
  uint32_t service = AParametres.NumeroService;
  if (service != 0 && services->EstServiceDeGroupeDeClasse(service)) service = services->NumeroServicePere(service);
  if (AParametres.FiltrerEvaluationsParRessource) {
    const TypeGenreRessource genre = AParametres.GenreClasseGroupe == HttpRessource_Groupe
                                         ? TypeGenreRessource::Groupe
                                         : TypeGenreRessource::Classe;
    if (!requetes->EvaluationConcerneClasseOuGroupe(AEvaluation, service, genre, AParametres.NumeroClasseGroupe,
                                                    true))
      return;
  } else if (!requetes->EvaluationConcerneRessource(AEvaluation, service)) {
    return;
  }
  if (AParametres.FiltrerEvaluationsParEleve && !requetes->EleveConcerneParEvaluation(AEvaluation, AParametres.NumeroEleve))
    return;

  bool editable = false;
  const bool pourRessource =
      evaluation.NumeroService == 0 && evaluation.NumeroRessource != 0 &&
      evaluation.NumeroRessource == AParametres.NumeroClasseGroupe &&
      ((evaluation.GenreRessource == TypeGenreRessource::Classe && AParametres.GenreClasseGroupe == HttpRessource_Classe) ||
       (evaluation.GenreRessource == TypeGenreRessource::Groupe && AParametres.GenreClasseGroupe == HttpRessource_Groupe));
  if (pourRessource)
    editable = AParametres.GenreUtilisateur == HttpRessource_Personnel &&
               requetes->PersonnelPeutSaisirEvaluations(AParametres.NumeroUtilisateur, AEvaluation,
                                                        AParametres.NumeroPilier);
  else if (evaluation.NumeroService != 0)
    editable = AParametres.GenreUtilisateur == HttpRessource_Enseignant &&
               requetes->ProfesseurPeutSaisirEvaluations(AParametres.NumeroUtilisateur, AParametres.NumeroPilier,
                                                         evaluation.NumeroService);

  Chaine libelle;
  FBaseXiVlm->RequetesVisuEvaluation()->TexteEvaluation(tGE_Evaluation, AEvaluation, true, libelle);
  const IXMLNode noeud = FXmlDonnee->FEvaluation->CreerNoeud(APere, u"Competence", AEvaluation,
                                                             HttpRessource_Evaluation, libelle, false, true);
  if (!editable) noeud.EcrireAttribut(u"A", u"1");
  FXmlDonnee->Utilitaire()->CreerDateTime(noeud, u"DateValidation", evaluation.DateValidation, false);
  AjouterResultat(noeud, AParametres, false, AEvaluation, ASousItem, ACompetence);
}

void TUtilitaireHttpCompetences::AjouterEvaluationHistorique(const IXMLNode& APere,
                                                            TypeHttpParametresCompetence& AParametres,
                                                            uint32_t ASousItem, uint32_t ACompetence,
                                                            uint32_t AEvaluation) const {
  TypeEvaluationHistorique evaluation;
  if (!FBaseXiVlm->XiEvaluationHistorique()->TryLireArticle(AEvaluation, evaluation)) return;
  if (!FBaseXiVlm->RequetesCompetence()->EvaluationHistoriqueDuService(AEvaluation, AParametres.NumeroService)) return;
  AParametres.ListeEvaluationsHistoriques.Ajouter(AEvaluation);
  Chaine libelle;
  FBaseXiVlm->RequetesVisuEvaluation()->LibelleEvaluation(tGE_EvaluationHistorique, AEvaluation, true, libelle);
  const IXMLNode noeud = FXmlDonnee->FEvaluationHistorique->CreerNoeud(
      APere, u"Competence", AEvaluation, HttpRessource_EvaluationHistorique, libelle, false, true);
  noeud.EcrireAttribut(u"A", u"1");
  FXmlDonnee->Utilitaire()->CreerDateTime(noeud, u"DateValidation", evaluation.DateValidation, false);
  AjouterResultat(noeud, AParametres, true, AEvaluation, ASousItem, ACompetence);
}

void TUtilitaireHttpCompetences::AjouterListeNiveauxDAcquisition(const IXMLNode& APere) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiNiveauDAcquisition* niveaux = FBaseXiVlm->XiNiveauDAcquisition();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListeNiveauxDAcquisitions", -1, u"");
  const IXMLNode aucune = FXmlDonnee->FNiveauDAcquisition->CreerNoeud(
      liste, u"NiveauDAcquisition", 0, 0, FBaseXiVlm->RequetesVisuCompetence()->LibelleNiveauDAcquisition(0, true),
      false, true);
  TypeChoixValidationCompetence tous;
  tous.Inclure(tGVC_Evaluation);
  tous.Inclure(tGVC_Item);
  tous.Inclure(tGVC_Competence);
  utilitaire.CreerSetOf(aucune, u"ActifPour", &tous, &TypeInfo_TypeChoixValidationCompetence);
  utilitaire.CreerString(aucune, u"Abbreviation", u"");
  for (const uint32_t numero : niveaux->GetNumerosNiveauxParOrdre()) {
    TypeNiveauDAcquisition niveau;
    if (!niveaux->TryLireArticle(numero, niveau)) continue;
    const IXMLNode noeud = FXmlDonnee->FNiveauDAcquisition->CreerNoeud(
        liste, u"NiveauDAcquisition", numero, static_cast<int32_t>(niveau.OrigineCreation), niveau.Libelle, true, true);
    utilitaire.CreerSetOf(noeud, u"ActifPour", &niveau.ActifPour, &TypeInfo_TypeChoixValidationCompetence);
    utilitaire.CreerString(noeud, u"Abbreviation", niveau.Abreviation);
  }
}

// ------------------------------------------------------------ lists

TypeListeCardinal TUtilitaireHttpCompetences::ElevesDeRessource(uint32_t ARessource, int32_t AGenre) const {
  TypeListeCardinal resultat;
  if (ARessource == 0 || (AGenre != HttpRessource_Classe && AGenre != HttpRessource_Groupe)) return resultat;
  TypeEnsembleCardinal eleves;
  FBaseXiVlm->RequetesEleve()->ElevesDeRessourceSurAnnee(
      AGenre == HttpRessource_Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe, ARessource, 0, eleves);
  for (int32_t i = 0; i < eleves.Count(); ++i) resultat.Ajouter(eleves.Element(i));
  return resultat;
}

TypeListeCardinal TUtilitaireHttpCompetences::ElevesDeNoeud(const IXMLNode& ANoeud, ChaineVue ANom) const {
  uint32_t ressource = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(ressource, genre, ANoeud, ANom);
  return ElevesDeRessource(ressource, genre);
}

void TUtilitaireHttpCompetences::AjouterListeEleves(const IXMLNode& APere, const TypeListeCardinal& AEleves,
                                                   int32_t AGenreRessource, uint32_t ARessource) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TRequetesEleve* requetesEleve = FBaseXiVlm->RequetesEleve();
  TXiRelationRessourceEleve* appartenances = FBaseXiVlm->XiRelationRessourceEleve();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListeEleves", -1, u"");
  TypeEnsembleCardinal classes;
  const bool avecRessource =
      ARessource != 0 && (AGenreRessource == HttpRessource_Classe || AGenreRessource == HttpRessource_Groupe);
  const TypeGenreRessource genre =
      AGenreRessource == HttpRessource_Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe;
  for (int32_t i = 0; i < AEleves.Count(); ++i) {
    const uint32_t eleve = AEleves.Element(i);
    const bool sorti = EleveEstSorti(eleve);
    const IXMLNode noeud = FXmlDonnee->FEleve->CreerNoeud(liste, u"Eleve", eleve, -1, u"", false, true);
    if (sorti) noeud.EcrireAttribut(u"A", u"1");
    const uint32_t classe = requetesEleve->DerniereClasseDEleveSurAnnee(eleve);
    if (classe != 0) classes.Ajouter(classe);
    FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", classe, -1, u"", false, true);
    if (avecRessource) {
      const TypeListeCardinal relations = appartenances->GetRelationsDEleveEtRessource(eleve, genre, ARessource);
      for (int32_t j = 0; j < relations.Count(); ++j) {
        TypeRelationRessourceEleve relation;
        if (!appartenances->TryLireArticle(relations.Element(j), relation)) continue;
        utilitaire.CreerDateTime(noeud, u"DateDebut", relation.DateDebut, true);
        utilitaire.CreerDateTime(noeud, u"DateFin", relation.DateFin, true);
      }
    }
    utilitaire.CreerBoolean(noeud, u"EstSortiDeLEtablissement", sorti);
  }
  const IXMLNode listeClasses = utilitaire.CreerNoeud(APere, u"ListeClasses", -1, u"");
  TXiRelationClassePilierDeCompetence* relationsClasse = FBaseXiVlm->XiRelationClassePilierDeCompetence();
  for (int32_t i = 0; i < classes.Count(); ++i) {
    const uint32_t classe = classes.Element(i);
    const IXMLNode noeud = FXmlDonnee->FClasse->CreerNoeud(listeClasses, u"Classe", classe, -1, u"", false, true);
    const TypeListeCardinal piliers = relationsClasse->NumerosPiliersDeClasse(classe);
    for (int32_t j = 0; j < piliers.Count(); ++j)
      FXmlDonnee->FPilierDeCompetence->CreerNoeud(noeud, u"Pilier", piliers.Element(j), -1, u"", false, true);
  }
}

void TUtilitaireHttpCompetences::AjouterListeEvaluations(const IXMLNode& APere, const TypeListeCardinal& AEvaluations,
                                                        bool AAvecDetails, const TypeListeCardinal& APiliers) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiEvaluation* evaluations = FBaseXiVlm->XiEvaluation();
  TXiService* services = FBaseXiVlm->XiService();
  TXiRelationEvaluationSousItem* liens = FBaseXiVlm->XiRelationEvaluationSousItem();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListeEvaluations", -1, u"");
  for (int32_t i = 0; i < AEvaluations.Count(); ++i) {
    const uint32_t numero = AEvaluations.Element(i);
    TypeEvaluation evaluation;
    if (!evaluations->TryLireArticle(numero, evaluation)) continue;
    const IXMLNode noeud =
        FXmlDonnee->FEvaluation->CreerNoeud(liste, u"Evaluation", numero, HttpRessource_Evaluation, u"", false, true);
    utilitaire.CreerString(noeud, u"Descriptif", evaluation.Descriptif);
    utilitaire.CreerDateTime(noeud, u"DateValidation", evaluation.DateValidation, true);
    utilitaire.CreerBoolean(noeud, u"AcquiseParDefaut", evaluation.AcquiseParDefaut);
    if (evaluation.NumeroService != 0 && services->ArticleExiste(evaluation.NumeroService))
      FXmlDonnee->FService->CreerNoeud(noeud, u"Service", evaluation.NumeroService, -1, u"", false, true);
    if (AAvecDetails) {
      const uint32_t classe = evaluations->NumeroClasseDEvaluation(numero);
      if (classe != 0)
        FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", classe, HttpRessource_Classe, u"", false, true);
      else
        FXmlDonnee->FGroupe->CreerNoeud(noeud, u"Classe", evaluations->NumeroGroupeDEvaluation(numero),
                                        HttpRessource_Groupe, u"", false, true);
      Chaine informations;
      if (evaluation.GenreIndividu == tGI_Personnel)
        informations =
            FBaseXiVlm->RequetesVisuPersonnel()->NomPersonnelDeNumero(evaluation.NumeroIndividu, cFormeNomValideur);
      else
        FBaseXiVlm->RequetesVisuEvaluation()->MatiereEtProfesseursEvaluation(tGE_Evaluation, numero, informations);
      utilitaire.CreerString(noeud, u"Informations", informations);
      const uint32_t palier = liens->NumeroPalierDEvaluation(tGE_Evaluation, numero);
      FXmlDonnee->FPalier->CreerNoeud(
          noeud, u"Palier", palier, -1,
          FBaseXiVlm->RequetesVisuCompetence()->LibellePalier(palier, services->EstServiceDeLVE(evaluation.NumeroService)),
          false, true);
    }
    const TypeListeCardinal liensEvaluation = liens->NumerosRelationsDEvaluation(numero, tGE_Evaluation);
    for (int32_t j = 0; j < liensEvaluation.Count(); ++j) {
      TypeRelationEvaluationSousItem lien;
      if (!liens->TryLireArticle(liensEvaluation.Element(j), lien)) continue;
      const uint32_t pilier = liens->NumeroPilierDeRelation(liensEvaluation.Element(j));
      if (!APiliers.Contient(pilier)) continue;
      const IXMLNode item =
          lien.NumeroSousItem != 0
              ? FXmlDonnee->FSousItem->CreerNoeud(noeud, u"Competence", lien.NumeroSousItem, HttpRessource_SousItem, u"",
                                                  false, true)
              : FXmlDonnee->FCompetence->CreerNoeud(noeud, u"Competence", lien.NumeroCompetence,
                                                    HttpRessource_Competence, u"", false, true);
      if (AAvecDetails)
        FXmlDonnee->FPilierDeCompetence->CreerNoeud(item, u"Pilier", pilier, GenrePilier(pilier), u"", false, true);
    }
  }
}

void TUtilitaireHttpCompetences::AjouterListePiliers(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres,
                                                    const TypeListeCardinal& APiliers) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListePiliers", -1, u"");
  // The service's default pillar: that of its subject's meta-subject.
  TypeMetaMatiere metaMatiere;
  const uint32_t pilierParDefaut =
      FBaseXiVlm->RequetesCompetence()->MetaMatiereDuService(AParametres.NumeroService, metaMatiere)
          ? metaMatiere.NumeroPilierDeCompetence
          : 0;
  FXmlDonnee->FPilierDeCompetence->CreerNoeud(liste, u"PilierParDefaut", pilierParDefaut, -1, u"", false, true);
  for (int32_t i = 0; i < APiliers.Count(); ++i) {
    const uint32_t pilier = APiliers.Element(i);
    if (!piliers->ArticleExiste(pilier)) continue;
    AParametres.NumeroPilier = pilier;
    AParametres.AvecSousItems =
        FBaseXiVlm->XiRelationPalierPilierDeCompetence()->EstAvecSousItemsPalierPilier(AParametres.NumeroPalier, pilier);
    const IXMLNode noeud = FXmlDonnee->FPilierDeCompetence->CreerNoeud(
        liste, u"Pilier", pilier, GenrePilier(pilier),
        FBaseXiVlm->RequetesVisuCompetence()->LibellePilierSelonPalier(pilier, AParametres.NumeroPalier), false, true);
    utilitaire.CreerBoolean(noeud, u"AvecSousItems", AParametres.AvecSousItems);
    if (piliers->EstPilierLVE(pilier)) utilitaire.CreerBoolean(noeud, u"PilierLVE", true);
    for (const uint32_t element :
         FBaseXiVlm->XiElementPilierDeCompetence()->NumerosElements(pilier, AParametres.NumeroPalier))
      AjouterElement(noeud, AParametres, true, false, element);
  }
}

void TUtilitaireHttpCompetences::AjouterListeServicesLVE(const IXMLNode& APere, uint32_t ARessource, int32_t AGenre,
                                                        uint32_t APalier) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListeServicesLVE", -1, u"");
  TypeListeCardinal services;
  TRequetesCompetence* requetes = FBaseXiVlm->RequetesCompetence();
  if (AGenre == HttpRessource_Groupe)
    requetes->ServicesDeValidationsDeGroupe(ARessource, APalier, false, services);
  else
    requetes->ServicesDeValidationsDeClasse(ARessource, APalier, false, services);
  TRequetesVisuServiceNotation* visu = FBaseXiVlm->RequetesVisuServiceNotation();
  for (int32_t i = 0; i < services.Count(); ++i) {
    const uint32_t service = services.Element(i);
    if (!FBaseXiVlm->XiService()->EstServiceDeMatiere(service)) continue;
    Chaine libelle;
    visu->LibelleEtProfesseursService(service, u" - ", cFormeNomService, libelle);
    FXmlDonnee->FService->CreerNoeud(liste, u"Service", service, -1, libelle, false, true);
  }
}
