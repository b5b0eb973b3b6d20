#pragma once
// TXmlDonnee: the XML vocabulary of one base, shared by every request on
// it: the product utility (typed values, marks), one article utility per
// entity of the school base (XmlUtilitaireXiVlm.h), the three composites,
// and the utility of each resource kind that has one. The request registry
// creates one for the published base; it holds no per-request state.
//
// The utilities are owned here and freed with it; the fields point to them.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "web/HttpRessource.h"
#include "web/XmlUtilitaireXiVlm.h"

class TBaseXiVlm;

class TXmlDonnee : public TObject {
  MK_CLASSE(TXmlDonnee);

 public:
  // Creates the product utility, then the entities' utilities in the order
  // of the fields below, then the composites; registers 25 kinds.
  explicit TXmlDonnee(TBaseXiVlm* ABaseXiVlm);
  ~TXmlDonnee() override;
  TXmlDonnee(const TXmlDonnee&) = delete;
  TXmlDonnee& operator=(const TXmlDonnee&) = delete;

  // The article node of ANumero written by the utility of AGenre, with G =
  // AGenre; nil when the kind has no utility (callers check it).
  IXMLNode CreerNoeudParGenre(const IXMLNode& ANoeud, ChaineVue ANom, uint32_t ANumero, TypeHttpRessource AGenre,
                              ChaineVue ALibelle, bool AAvecIndex, bool AAvecDoublon) const;
  // AGenre := G (HttpRessource_Aucune out of range); when that kind has a
  // utility, ANumero and the answer are its GetNumeroNoeud's; otherwise 0,
  // HttpRessource_Aucune and false.
  bool GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre, const IXMLNode& ANoeud, ChaineVue ANom) const;
  // The utility registered for the kind; nil when none.
  TXmlUtilitaireXiVlm* UtilitaireDeGenre(TypeHttpRessource AGenre) const;

  TBaseXiVlm* BaseXiVlm() const { return FBaseXiVlm; }
  TXmlUtilitaireVlm* Utilitaire() const { return FUtilitaire.get(); }

  // ---- One utility per entity (owned by this object).
  TXmlUtilitaireXiVlm* FAbsenceEleve = nullptr;
  TXmlUtilitaireXiVlm* FAbsenceRepas = nullptr;
  TXmlUtilitaireXiVlm* FAbsenceInternat = nullptr;
  TXmlUtilitaireXiActeurDossier* FActeurDossier = nullptr;
  TXmlUtilitaireXiActualite* FActualite = nullptr;
  TXmlUtilitaireXiAnneePrecedente* FAnneePrecedente = nullptr;
  TXmlUtilitaireXiAppreciation* FAppreciation = nullptr;
  TXmlUtilitaireXiAppreciationAnnuelle* FAppreciationAnnuelle = nullptr;
  TXmlUtilitaireXiAppreciationGenerique* FAppreciationGenerique = nullptr;
  TXmlUtilitaireXiCahierDeTexte* FCahierDeTexte = nullptr;
  TXmlUtilitaireXiCategorieCahierDeTexte* FCategorieCahierDeTexte = nullptr;
  TXmlUtilitaireXiCivilite* FCivilite = nullptr;
  TXmlUtilitaireXiClasse* FClasse = nullptr;
  TXmlUtilitaireXiClasseHistorique* FClasseHistorique = nullptr;
  TXmlUtilitaireXiVlm* FCommunication = nullptr;
  TXmlUtilitaireXiCompetence* FCompetence = nullptr;
  TXmlUtilitaireXiContenuDeCours* FContenuDeCours = nullptr;
  TXmlUtilitaireXiVlm* FCours = nullptr;
  TXmlUtilitaireXiVlm* FDevoir = nullptr;
  TXmlUtilitaireXiDiscipline* FDiscipline = nullptr;
  TXmlUtilitaireXiVlm* FDispense = nullptr;
  TXmlUtilitaireXiDocJointEtablissement* FDocJointEtablissement = nullptr;
  TXmlUtilitaireXiDocumentJoint* FDocumentJoint = nullptr;
  TXmlUtilitaireXiVlm* FDossier = nullptr;
  TXmlUtilitaireXiDossierProgression* FDossierProgression = nullptr;
  TXmlUtilitaireXiVlm* FElementDossier = nullptr;
  TXmlUtilitaireXiElementPilierDeCompetence* FElementPilierDeCompetence = nullptr;
  TXmlUtilitaireXiEleve* FEleve = nullptr;
  TXmlUtilitaireXiEntreprise* FEntreprise = nullptr;
  TXmlUtilitaireXiEtablissement* FEtablissement = nullptr;
  TXmlUtilitaireXiEvaluation* FEvaluation = nullptr;
  TXmlUtilitaireXiEvaluationHistorique* FEvaluationHistorique = nullptr;
  TXmlUtilitaireXiFamilleGenerique* FFamilleGenerique = nullptr;
  TXmlUtilitaireXiFonctionEntreprise* FFonctionEntreprise = nullptr;
  TXmlUtilitaireXiFonctionPersonnel* FFonctionPersonnel = nullptr;
  TXmlUtilitaireXiGroupe* FGroupe = nullptr;
  TXmlUtilitaireXiInfoMedicale* FInfoMedicale = nullptr;
  TXmlUtilitaireXiInspecteurPedagogique* FInspecteurPedagogique = nullptr;
  TXmlUtilitaireXiInternetAliment* FInternetAliment = nullptr;
  TXmlUtilitaireXiInternetCategorie* FInternetCategorie = nullptr;
  TXmlUtilitaireXiInternetEvenement* FInternetEvenement = nullptr;
  TXmlUtilitaireXiVlm* FInternetRepas = nullptr;
  TXmlUtilitaireXiVlm* FJourFerie = nullptr;
  TXmlUtilitaireXiLieuDossier* FLieuDossier = nullptr;
  TXmlUtilitaireXiMaitreDeStage* FMaitreDeStage = nullptr;
  TXmlUtilitaireXiMatiere* FMatiere = nullptr;
  TXmlUtilitaireXiMedia* FMedia = nullptr;
  TXmlUtilitaireXiMention* FMention = nullptr;
  TXmlUtilitaireXiMetaMatiere* FMetaMatiere = nullptr;
  TXmlUtilitaireXiModeleTravailAFaire* FModeleTravailAFaire = nullptr;
  TXmlUtilitaireXiMotifAbsenceEleve* FMotifAbsenceEleve = nullptr;
  TXmlUtilitaireXiMotifRetard* FMotifRetard = nullptr;
  TXmlUtilitaireXiNature* FNature = nullptr;
  TXmlUtilitaireXiNaturePunition* FNaturePunition = nullptr;
  TXmlUtilitaireXiNiveau* FNiveau = nullptr;
  TXmlUtilitaireXiNiveauDacquisition* FNiveauDAcquisition = nullptr;
  TXmlUtilitaireXiObjetDossier* FObjetDossier = nullptr;
  TXmlUtilitaireXiOption* FOption = nullptr;
  TXmlUtilitaireXiOrientation* FOrientation = nullptr;
  TXmlUtilitaireXiVlm* FOrientationEleve = nullptr;
  TXmlUtilitaireXiPalier* FPalier = nullptr;
  TXmlUtilitaireXiVlm* FPassageInfirmerie = nullptr;
  TXmlUtilitaireXiPeriodeNotation* FPeriodeNotation = nullptr;
  TXmlUtilitaireXiPersonnel* FPersonnel = nullptr;
  TXmlUtilitaireXiPilierDeCompetence* FPilierDeCompetence = nullptr;
  TXmlUtilitaireXiProfesseur* FProfesseur = nullptr;
  TXmlUtilitaireXiVlm* FProgrammationPunition = nullptr;
  TXmlUtilitaireXiProgression* FProgression = nullptr;
  TXmlUtilitaireXiPublicationSurInternet* FPublicationSurInternet = nullptr;
  TXmlUtilitaireXiVlm* FPunition = nullptr;
  TXmlUtilitaireXiVlm* FRegimeEleve = nullptr;
  TXmlUtilitaireXiVlm* FRelationSpecialiteOption = nullptr;
  TXmlUtilitaireXiVlm* FReportPunition = nullptr;
  TXmlUtilitaireXiVlm* FRetard = nullptr;
  TXmlUtilitaireXiResponsable* FResponsable = nullptr;
  TXmlUtilitaireXiVlm* FSanction = nullptr;
  TXmlUtilitaireXiService* FService = nullptr;
  TXmlUtilitaireXiSpecialite* FSpecialite = nullptr;
  TXmlUtilitaireXiSousItem* FSousItem = nullptr;
  TXmlUtilitaireXiSousMatiere* FSousMatiere = nullptr;
  TXmlUtilitaireXiVlm* FStage = nullptr;
  TXmlUtilitaireXiVlm* FSuiviAbsenceRetard = nullptr;
  TXmlUtilitaireXiVlm* FSuiviStage = nullptr;
  TXmlUtilitaireXiSurMatiere* FSurMatiere = nullptr;
  TXmlUtilitaireXiTravailAFaire* FTravailAFaire = nullptr;
  TXmlUtilitaireXiTypeDeStage* FTypeDeStage = nullptr;
  TXmlUtilitaireXiZone* FZone = nullptr;
  // ---- Composites over the utilities above.
  TXmlUtilitaireXiClasseGroupe* FClasseGroupe = nullptr;
  TXmlUtilitaireXiUtilisateur* FUtilisateur = nullptr;
  TXmlUtilitaireXiMembre* FMembre = nullptr;

 private:
  template <class T>
  T* Ajouter(T* AUtilitaire) {
    FUtilitaires.emplace_back(AUtilitaire);
    return AUtilitaire;
  }
  void Enregistrer(TypeHttpRessource AGenre, TXmlUtilitaireXiVlm* AUtilitaire) {
    FDictionnaireRessources[AGenre] = AUtilitaire;
  }

  TBaseXiVlm* FBaseXiVlm;
  std::unique_ptr<TXmlUtilitaireVlm> FUtilitaire;
  std::array<TXmlUtilitaireXiVlm*, HttpRessource_AbsenceInternat + 1> FDictionnaireRessources{};
  std::vector<std::unique_ptr<TXmlUtilitaireVlm>> FComposites;
  std::vector<std::unique_ptr<TXmlUtilitaireXiVlm>> FUtilitaires;
};
