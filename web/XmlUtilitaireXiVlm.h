#pragma once
// The article utilities of the product's base (TXmlUtilitaireXiVlm) and of
// each entity of the school base: every per-entity class knows only how to
// label its rows, the label CreerNoeud writes when the handler gives none;
// an article that no longer exists gets the empty label and its node is
// still written. The shared XML context (VlmXmlDonnee.h) creates one utility
// per table and hands them to the requests.
//
// The composites (class or group; the user of a space; the member a request
// is about) pick one of those utilities from a kind and hold references to
// them without owning them. Main thread only.
#include <cstdint>
#include <unordered_set>

#include "web/HttpRessource.h"
#include "web/XmlUtilitaireVlm.h"
#include "web/XmlUtilitaireXi.h"

class TBaseXiVlm;
class TInfoChamp;
class TXmlUtilitaireProduit;
enum class TypeChoixNotation : uint8_t;

class TXmlUtilitaireXiVlm : public TXmlUtilitaireXi {
  MK_CLASSE(TXmlUtilitaireXiVlm);

 public:
  // AUtilitaire: the product utility, given to the grading periods' utility
  // only (nil otherwise). Nothing is owned.
  TXmlUtilitaireXiVlm(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex,
                      TXmlUtilitaireProduit* AUtilitaire = nullptr);

  TBaseXiVlm* BaseXiVlm() const { return FBaseXiVlm; }
  TXmlUtilitaireProduit* Utilitaire() const { return FUtilitaire; }

 protected:
  // The description of a text field of the table's records; a field the
  // records do not have, or that is no text, raises EInvalidOperation when
  // the utility is built (a programming error, never a request's).
  const TInfoChamp* ChampTexte(ChaineVue ANomChamp) const;
  // The field's text in the article's row; empty when the article is absent.
  Chaine TexteDuChamp(uint32_t ANumero, const TInfoChamp* AChamp) const;

  TBaseXiVlm* FBaseXiVlm;
  TXmlUtilitaireProduit* FUtilitaire;
};

// The utilities whose label is one text field of the row.
class TXmlUtilitaireXiLibelleChamp : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiLibelleChamp);

 public:
  TXmlUtilitaireXiLibelleChamp(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex,
                               ChaineVue ANomChamp, TXmlUtilitaireProduit* AUtilitaire = nullptr);
  Chaine StrLibelle(uint32_t ANumero) const override;

 private:
  const TInfoChamp* FChamp;
};

// ------------------------------------------------- labels read from one field

// Declares a utility whose label is one text field of the row (the field is
// named where the class is defined, MK_DEFINIR_UTILITAIRE_XI_CHAMP).
#define MK_UTILITAIRE_XI_CHAMP(T)                                               \
  class T : public TXmlUtilitaireXiLibelleChamp {                               \
    MK_CLASSE(T);                                                               \
                                                                                \
   public:                                                                      \
    T(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex); \
  }

MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiActeurDossier);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiActualite);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAnneePrecedente);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAppreciation);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAppreciationAnnuelle);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAppreciationGenerique);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiCategorieCahierDeTexte);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiClasseHistorique);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiContenuDeCours);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiDocJointEtablissement);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiDocumentJoint);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiDossierProgression);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEntreprise);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEtablissement);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEvaluation);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEvaluationHistorique);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiFamilleGenerique);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiFonctionEntreprise);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiFonctionPersonnel);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInfoMedicale);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInternetAliment);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInternetCategorie);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInternetEvenement);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiLieuDossier);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMaitreDeStage);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMedia);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMention);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiModeleTravailAFaire);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMotifAbsenceEleve);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMotifRetard);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNature);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNaturePunition);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNiveau);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNiveauDacquisition);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiObjetDossier);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiOrientation);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiPalier);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiProgression);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSousItem);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSousMatiere);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSpecialite);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSurMatiere);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiTravailAFaire);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiTypeDeStage);
MK_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiZone);
// Libelle; reads the grading choice with the period.
class TXmlUtilitaireXiPeriodeNotation : public TXmlUtilitaireXiLibelleChamp {
  MK_CLASSE(TXmlUtilitaireXiPeriodeNotation);

 public:
  TXmlUtilitaireXiPeriodeNotation(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex,
                                  TXmlUtilitaireProduit* AUtilitaire);
  // AChoix := G read as a TypeChoixNotation (TousLesDevoirs when out of
  // range); ANumero and the answer as GetNumeroNoeud.
  bool GetNumeroEtGenre(uint32_t& ANumero, TypeChoixNotation& AChoix, const IXMLNode& ANoeud, ChaineVue ANom) const;
};

// No label; writes the published settings of the web spaces.
class TXmlUtilitaireXiPublicationSurInternet : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiPublicationSurInternet);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  // Under ANoeud (or, with AAvecNoeudPere and a settings entry of ident
  // AIdentPere, under a new category named after that entry with G = its
  // Indice), each child entry of AIdentPere in the table's order (only the
  // published ones with ASeulementPublie): a variable as a typed value named
  // Nom, a category as a category node named Nom with G = Indice, filled the
  // same way with its own children.
  void AjouterParametres(const IXMLNode& ANoeud, uint32_t AIdentPere, bool AAvecNoeudPere, bool ASeulementPublie) const;

 private:
  void AjouterEnfants(const IXMLNode& ANoeud, uint32_t AIdentPere, bool ASeulementPublie) const;
  void AjouterEnfants(const IXMLNode& ANoeud, uint32_t AIdentPere, bool ASeulementPublie,
                      std::unordered_set<uint32_t>& AParcourus) const;
};

// ------------------------------------- labels of the query layer, or composed
// Classe, Groupe: the names of the pages; Eleve and Personnel: surname and
// first name; Responsable and InspecteurPedagogique: civility, surname,
// first name; Professeur: surname and initial; Discipline: Libelle, or Nom
// when Libelle is empty; MetaMatiere: Libelle, "-", LibelleLong; Matiere:
// the subject's label; CahierDeTexte: none.

class TXmlUtilitaireXiCahierDeTexte : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiCahierDeTexte);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiCivilite : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiCivilite);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiClasse : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiClasse);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiCompetence : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiCompetence);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiDiscipline : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiDiscipline);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiElementPilierDeCompetence : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiElementPilierDeCompetence);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiEleve : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiEleve);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiGroupe : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiGroupe);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiInspecteurPedagogique : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiInspecteurPedagogique);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiMatiere : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiMatiere);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiMetaMatiere : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiMetaMatiere);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiOption : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiOption);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiPersonnel : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiPersonnel);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiPilierDeCompetence : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiPilierDeCompetence);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiProfesseur : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiProfesseur);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiResponsable : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiResponsable);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

class TXmlUtilitaireXiService : public TXmlUtilitaireXiVlm {
  MK_CLASSE(TXmlUtilitaireXiService);

 public:
  using TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm;
  Chaine StrLibelle(uint32_t ANumero) const override;
};

// ---------------------------------------------------------------- composites

// A class or a group, by G.
class TXmlUtilitaireXiClasseGroupe : public TXmlUtilitaireVlm {
  MK_CLASSE(TXmlUtilitaireXiClasseGroupe);

 public:
  TXmlUtilitaireXiClasseGroupe(TXmlUtilitaireXiVlm* AClasse, TXmlUtilitaireXiVlm* AGroupe);
  // G = HttpRessource_Classe or HttpRessource_Groupe reads the node through
  // that table (answer of GetNumeroNoeud); any other G gives 0,
  // HttpRessource_Aucune and false.
  bool GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre, const IXMLNode& ANoeud, ChaineVue ANom) const;

 private:
  TXmlUtilitaireXiVlm* FClasse;
  TXmlUtilitaireXiVlm* FGroupe;
};

// The user of a space: teacher, parent, pupil, internship tutor, inspector
// or staff member.
class TXmlUtilitaireXiUtilisateur : public TXmlUtilitaireVlm {
  MK_CLASSE(TXmlUtilitaireXiUtilisateur);

 public:
  TXmlUtilitaireXiUtilisateur(TXmlUtilitaireXiVlm* AProfesseur, TXmlUtilitaireXiVlm* AResponsable,
                              TXmlUtilitaireXiVlm* AEleve, TXmlUtilitaireXiVlm* AMaitreDeStage,
                              TXmlUtilitaireXiVlm* AInspecteur, TXmlUtilitaireXiVlm* APersonnel);
  // The utility of the space's users and their kind; nil and
  // HttpRessource_Aucune for a space without users of its own.
  TXmlUtilitaireXiVlm* UtilitaireDEspace(TypeGenreEspace AGenreEspace, TypeHttpRessource& AGenre) const;
  // The node's article in the space's user table; true when the number is
  // not 0 (number 0, kind 0 and false in a space without users).
  bool GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre, TypeGenreEspace AGenreEspace,
                        const IXMLNode& ANoeud, ChaineVue ANom) const;

 private:
  TXmlUtilitaireXiVlm* FProfesseur;
  TXmlUtilitaireXiVlm* FResponsable;
  TXmlUtilitaireXiVlm* FEleve;
  TXmlUtilitaireXiVlm* FMaitreDeStage;
  TXmlUtilitaireXiVlm* FInspecteur;
  TXmlUtilitaireXiVlm* FPersonnel;
};

// The member a request is about: a teacher (teachers' and academy spaces),
// a pupil (parents', pupils' and companies' spaces) or a staff member.
class TXmlUtilitaireXiMembre : public TXmlUtilitaireVlm {
  MK_CLASSE(TXmlUtilitaireXiMembre);

 public:
  TXmlUtilitaireXiMembre(TXmlUtilitaireXiVlm* AProfesseur, TXmlUtilitaireXiVlm* AEleve,
                         TXmlUtilitaireXiVlm* APersonnel);
  TXmlUtilitaireXiVlm* UtilitaireDEspace(TypeGenreEspace AGenreEspace, TypeHttpRessource& AGenre) const;
  bool GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre, TypeGenreEspace AGenreEspace,
                        const IXMLNode& ANoeud, ChaineVue ANom) const;

 private:
  TXmlUtilitaireXiVlm* FProfesseur;
  TXmlUtilitaireXiVlm* FEleve;
  TXmlUtilitaireXiVlm* FPersonnel;
};
