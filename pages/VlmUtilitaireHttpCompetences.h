#pragma once
// TUtilitaireHttpCompetences: the common-base competence pages. For a pillar
// at a level (palier) and a service: the pillar's description, the pupil (or
// a selection of pupils) with the acquisition level of every element,
// competence and sub-item, the evaluations and former evaluations that
// assessed them, the input rights of the connected user and the scale of
// acquisition levels; and the lists those pages offer (pupils with their
// classes and pillars, evaluations, pillars, modern-language services).
//
// Genres written as G: 23 pillar, 24 element, 25 competence, 28 sub-item,
// 29 evaluation, 35 former evaluation; the items are all named
// "Competence". The level and the evaluations of an item are written as
// siblings that follow the item's node, never inside it.
//
// Created once per published base by the builder list; keeps no state
// between calls and reads rows by copy. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"
#include "web/HttpRessource.h"

struct TypeParametresHttpConsultation;

class TUtilitaireHttpCompetences : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpCompetences);

 public:
  // One competence page: what is asked and by whom. A non-empty ListeEleves
  // is a selection of several pupils; otherwise NumeroEleve is the pupil.
  struct TypeHttpParametresCompetence {
    uint32_t NumeroUtilisateur = 0;
    TypeHttpRessource GenreUtilisateur = HttpRessource_Aucune;
    uint32_t NumeroPilier = 0;
    uint32_t NumeroPalier = 0;
    uint32_t NumeroService = 0;
    uint32_t NumeroClasse = 0;
    uint32_t NumeroEleve = 0;
    uint32_t NumeroRelationElevePilier = 0;
    TypeListeCardinal ListeEleves;
    TypeListeCardinal ListeGroupesDEleve;
    bool AvecSousItems = false;
    uint32_t NumeroClasseGroupe = 0;
    TypeHttpRessource GenreClasseGroupe = HttpRessource_Aucune;
    bool FiltrerEvaluationsParRessource = false;
    bool FiltrerEvaluationsParEleve = false;
    // The former evaluations met while writing the items.
    TypeEnsembleCardinal ListeEvaluationsHistoriques;
  };

  // The kind of a pillar (G of "Pilier"): 1 LANGFRANC, 2 LVE-A2, 3 MATH or
  // CSCT, 4 INFCOM, 5 HUMAN, 6 CIVIQ, 7 AUTOINI, 8 another pillar made by
  // the school, 0 otherwise.
  enum : int32_t {
    cGenrePilierAucun = 0,
    cGenrePilierLANGFRANC = 1,
    cGenrePilierLVE = 2,
    cGenrePilierMATH = 3,
    cGenrePilierINFCOM = 4,
    cGenrePilierHUMAN = 5,
    cGenrePilierCIVIQ = 6,
    cGenrePilierAUTOINI = 7,
    cGenrePilierUtilisateur = 8,
  };
  // G of a selection's level when the pupils' levels differ.
  static constexpr int32_t cGenreNiveauMultiple = 100;

  TUtilitaireHttpCompetences(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee);

  // The whole competence page under AConsultation.Noeud: reads the
  // parameters of AConsultation.NoeudParametres into AParametres (its two
  // filters are the caller's), then writes the pillar, the pupil part, the
  // rights and the level list. A selection without any pupil raises
  // TExceptionLectureXmlHttp before anything is written.
  void AjouterBilan(const TypeParametresHttpConsultation& AConsultation,
                    TypeHttpParametresCompetence& AParametres) const;
  // "Pilier" with its description, then "Palier".
  void AjouterPilier(const IXMLNode& APere, const TypeHttpParametresCompetence& AParametres) const;
  // "Eleve" (the pupil, or N="0" for a selection) with the elements of the
  // pillar at the level.
  void AjouterEleves(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres) const;
  void AjouterElement(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres, bool AAvecCode,
                      bool AAvecEvaluations, uint32_t AElement) const;
  void AjouterCompetence(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres, bool AAvecCode,
                         bool AAvecOptionnel, bool AAvecEvaluations, uint32_t ACompetence) const;
  void AjouterSousItem(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres, bool AAvecCode,
                       bool AAvecOptionnel, bool AAvecEvaluations, uint32_t ASousItem) const;
  // One evaluation of an item (ASousItem or ACompetence, the other 0) with
  // the pupil's result; nothing when it is not of the page's service (and
  // resource, pupil with the filters).
  void AjouterEvaluation(const IXMLNode& APere, const TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
                         uint32_t ACompetence, uint32_t AEvaluation) const;
  // The same for a former evaluation, always inactive (A="1"); its number
  // joins ListeEvaluationsHistoriques.
  void AjouterEvaluationHistorique(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres,
                                   uint32_t ASousItem, uint32_t ACompetence, uint32_t AEvaluation) const;
  // "ListeNiveauxDAcquisitions", beginning with "Aucune évaluation".
  void AjouterListeNiveauxDAcquisition(const IXMLNode& APere) const;

  // The pupils of a class (AGenre 1) or a group (2) over the school year,
  // ascending.
  TypeListeCardinal ElevesDeRessource(uint32_t ARessource, int32_t AGenre) const;
  // The same for the class or group of the child ANom of ANoeud.
  TypeListeCardinal ElevesDeNoeud(const IXMLNode& ANoeud, ChaineVue ANom) const;
  // "ListeEleves" (with the membership dates in ARessource when given), then
  // "ListeClasses" with the pillars of each class met.
  void AjouterListeEleves(const IXMLNode& APere, const TypeListeCardinal& AEleves, int32_t AGenreRessource,
                          uint32_t ARessource) const;
  // "ListeEvaluations"; with AAvecDetails the class or group, the author and
  // the level of each; the items only of the pillars of APiliers.
  void AjouterListeEvaluations(const IXMLNode& APere, const TypeListeCardinal& AEvaluations, bool AAvecDetails,
                               const TypeListeCardinal& APiliers) const;
  // "ListePiliers" with the service's default pillar and, for each pillar,
  // its elements with their codes (AvecSousItems is recomputed per pillar).
  void AjouterListePiliers(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres,
                           const TypeListeCardinal& APiliers) const;
  // "ListeServicesLVE": the modern-language services of the validations of
  // the group (AGenre 2) or of the class at the level.
  void AjouterListeServicesLVE(const IXMLNode& APere, uint32_t ARessource, int32_t AGenre, uint32_t APalier) const;

  int32_t GenrePilier(uint32_t APilier) const;
  // The pupil's validation of (NumeroEleve, NumeroPilier, NumeroPalier,
  // NumeroService); 0 when none.
  uint32_t NumeroRelationElevePilier(const TypeHttpParametresCompetence& AParametres) const;

 private:
  // The level (and date) of an element, competence or sub-item for the
  // pupil or the selection, after the item's node.
  void AjouterNiveauElement(const IXMLNode& APere, const TypeHttpParametresCompetence& AParametres,
                            uint32_t AElement) const;
  void AjouterNiveauCompetence(const IXMLNode& APere, const TypeHttpParametresCompetence& AParametres,
                               uint32_t ACompetence) const;
  void AjouterNiveauSousItem(const IXMLNode& APere, const TypeHttpParametresCompetence& AParametres,
                             uint32_t ASousItem) const;
  // The evaluations and, for one pupil, the former evaluations of an item.
  void AjouterEvaluationsDItem(const IXMLNode& APere, TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
                               uint32_t ACompetence) const;
  // The pupil's result on the link of an evaluation to the item.
  void AjouterResultat(const IXMLNode& ANoeud, const TypeHttpParametresCompetence& AParametres, bool AHistorique,
                       uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence) const;
  // The acquisition level's node under APere: G its origin.
  IXMLNode AjouterNiveau(const IXMLNode& APere, uint32_t ANiveau) const;
  bool EleveEstSorti(uint32_t AEleve) const;
};
