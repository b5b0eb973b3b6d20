#include "pages/DeclarationsPages.h"

#include "pages/ListeUtilitaires.h"
#include "pages/VlmRequeteHttpAbsence.h"
#include "pages/VlmRequeteHttpAbsencesEtRetards.h"
#include "pages/VlmRequeteHttpActualitesActualite.h"
#include "pages/VlmRequeteHttpActualitesCategories.h"
#include "pages/VlmRequeteHttpAgenda.h"
#include "pages/VlmRequeteHttpAppreciationsBrevetParDiscipline.h"
#include "pages/VlmRequeteHttpAppreciationsBulletin.h"
#include "pages/VlmRequeteHttpAppreciationsGenerales.h"
#include "pages/VlmRequeteHttpAppreciationsReleve.h"
#include "pages/VlmRequeteHttpAssistantSaisieAppreciations.h"
#include "pages/VlmRequeteHttpBulletins.h"
#include "pages/VlmRequeteHttpCahierDeTextes.h"
#include "pages/VlmRequeteHttpChargeDeTravail.h"
#include "pages/VlmRequeteHttpCompetences.h"
#include "pages/VlmRequeteHttpCompte.h"
#include "pages/VlmRequeteHttpCompteEleve.h"
#include "pages/VlmRequeteHttpCompteGadgets.h"
#include "pages/VlmRequeteHttpConfirmationTransfertDeFichier.h"
#include "pages/VlmRequeteHttpConseilDeClasse.h"
#include "pages/VlmRequeteHttpDossiers.h"
#include "pages/VlmRequeteHttpDossiers_Fenetre.h"
#include "pages/VlmRequeteHttpEmploiDuTemps.h"
#include "pages/VlmRequeteHttpEmploiDuTempsDomainePresence.h"
#include "pages/VlmRequeteHttpEquipePedagogique.h"
#include "pages/VlmRequeteHttpFicheBrevet.h"
#include "pages/VlmRequeteHttpFicheCours.h"
#include "pages/VlmRequeteHttpFicheScolaire.h"
#include "pages/VlmRequeteHttpInformationsEntreprise.h"
#include "pages/VlmRequeteHttpInformationsPersonnelles.h"
#include "pages/VlmRequeteHttpInfosMedicales.h"
#include "pages/VlmRequeteHttpListeCDTProgression.h"
#include "pages/VlmRequeteHttpListeContenuTAFsEtContenus.h"
#include "pages/VlmRequeteHttpListeEvaluations.h"
#include "pages/VlmRequeteHttpListePiliers.h"
#include "pages/VlmRequeteHttpListeServicesDEvaluation.h"
#include "pages/VlmRequeteHttpListesSimples.h"
#include "pages/VlmRequeteHttpLiveEdu.h"
#include "pages/VlmRequeteHttpReleve.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "pages/VlmUtilitaireHttpListeDEleve.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "pages/VlmUtilitaireHttpLiveEdu.h"
#include "web/ListesConnexion.h"
#include "web/PagesRequetesHttp.h"

namespace {

template <class T>
TRequeteHttpConsultation* CreerConsultation(TBaseXiVlm* ABaseXiVlm, TListeUtilitaires* AUtilitaires,
                                            TXmlDonnee* AXmlDonnee) {
  return new T(ABaseXiVlm, AUtilitaires, AXmlDonnee);
}

// The page requests of the layer, by class.
struct TypeFabriqueConsultation {
  const char16_t* Classe;
  TFabriqueRequeteHttpConsultation Creer;
};

const TypeFabriqueConsultation cFabriquesConsultations[] = {
    {u"TRequeteHttpAppreciationsBulletin", CreerConsultation<TRequeteHttpAppreciationsBulletin>},
    {u"TRequeteHttpAppreciationsReleve", CreerConsultation<TRequeteHttpAppreciationsReleve>},
    {u"TRequeteHttpAppreciationsGenerales", CreerConsultation<TRequeteHttpAppreciationsGenerales>},
    {u"TRequeteHttpAppreciationsBrevetParDiscipline", CreerConsultation<TRequeteHttpAppreciationsBrevetParDiscipline>},
    {u"TRequeteHttpFicheBrevet", CreerConsultation<TRequeteHttpFicheBrevet>},
    {u"TRequeteHttpAssistantSaisieAppreciations", CreerConsultation<TRequeteHttpAssistantSaisieAppreciations>},
    {u"TRequeteHttpAbsenceSaisie_General", CreerConsultation<TRequeteHttpAbsenceSaisie_General>},
    {u"TRequeteHttpAbsenceSaisie", CreerConsultation<TRequeteHttpAbsenceSaisie>},
    {u"TRequeteHttpAbsenceSaisie_Cours", CreerConsultation<TRequeteHttpAbsenceSaisie_Cours>},
    {u"TRequeteHttpAbsenceMobileListeCours", CreerConsultation<TRequeteHttpAbsenceMobileListeCours>},
    {u"TRequeteHttpAbsenceMobileFeuilleAppel", CreerConsultation<TRequeteHttpAbsenceMobileFeuilleAppel>},
    {u"TRequeteHttpPresence", CreerConsultation<TRequeteHttpPresence>},
    {u"TRequeteHttpAbsencesEtRetards", CreerConsultation<TRequeteHttpAbsencesEtRetards>},
    {u"TRequeteHttpCahierDeTextes", CreerConsultation<TRequeteHttpCahierDeTextes>},
    {u"TRequeteHttpChargeDeTravail", CreerConsultation<TRequeteHttpChargeDeTravail>},
    {u"TRequeteHttpListeCDTProgression", CreerConsultation<TRequeteHttpListeCDTProgression>},
    {u"TRequeteHttpHttpListeContenuTAFsEtContenus", CreerConsultation<TRequeteHttpHttpListeContenuTAFsEtContenus>},
    {u"TRequeteHttpEmploiDuTemps", CreerConsultation<TRequeteHttpEmploiDuTemps>},
    {u"TRequeteHttpEmploiDuTempsDomainePresence", CreerConsultation<TRequeteHttpEmploiDuTempsDomainePresence>},
    {u"TRequeteHttpEquipePedagogique", CreerConsultation<TRequeteHttpEquipePedagogique>},
    {u"TRequeteHttpFicheCours", CreerConsultation<TRequeteHttpFicheCours>},
    {u"TRequeteHttpFicheScolaire", CreerConsultation<TRequeteHttpFicheScolaire>},
    {u"TRequeteHttpActualitesActualite", CreerConsultation<TRequeteHttpActualitesActualite>},
    {u"TRequeteHttpActualitesCategories", CreerConsultation<TRequeteHttpActualitesCategories>},
    {u"TRequeteHttpAgenda", CreerConsultation<TRequeteHttpAgenda>},
    {u"TRequeteHttpCompte", CreerConsultation<TRequeteHttpCompte>},
    {u"TRequeteHttpCompteEleve", CreerConsultation<TRequeteHttpCompteEleve>},
    {u"TRequeteHttpCompteGadgets", CreerConsultation<TRequeteHttpCompteGadgets>},
    {u"TRequeteHttpLiveEdu", CreerConsultation<TRequeteHttpLiveEdu>},
    {u"TRequeteHttpConfirmationTransfertDeFichier", CreerConsultation<TRequeteHttpConfirmationTransfertDeFichier>},
    {u"TRequeteHttpInformationsEntreprise", CreerConsultation<TRequeteHttpInformationsEntreprise>},
    {u"TRequeteHttpInformationsPersonnelles", CreerConsultation<TRequeteHttpInformationsPersonnelles>},
    {u"TRequeteHttpInfosMedicales", CreerConsultation<TRequeteHttpInfosMedicales>},
    {u"TRequeteHttpConseilDeClasse", CreerConsultation<TRequeteHttpConseilDeClasse>},
    {u"TRequeteHttpDossiers", CreerConsultation<TRequeteHttpDossiers>},
    {u"TRequeteHttpDossiers_Fenetre", CreerConsultation<TRequeteHttpDossiers_Fenetre>},
    {u"TRequeteHttpListeEleves", CreerConsultation<TRequeteHttpListeEleves>},
    {u"TRequeteHttpListeMatieres", CreerConsultation<TRequeteHttpListeMatieres>},
    {u"TRequeteHttpListeServices", CreerConsultation<TRequeteHttpListeServices>},
    {u"TRequeteHttpListeMois", CreerConsultation<TRequeteHttpListeMois>},
    {u"TRequeteHttpListeEmails", CreerConsultation<TRequeteHttpListeEmails>},
    {u"TRequeteHttpListeNiveaux", CreerConsultation<TRequeteHttpListeNiveaux>},
    {u"TRequeteHttpListeOrientations", CreerConsultation<TRequeteHttpListeOrientations>},
    {u"TRequeteHttpListeAppreciations", CreerConsultation<TRequeteHttpListeAppreciations>},
    {u"TRequeteHttpDispenses", CreerConsultation<TRequeteHttpDispenses>},
    {u"TRequeteHttpListeEvaluations", CreerConsultation<TRequeteHttpListeEvaluations>},
    {u"TRequeteHttpListePiliers", CreerConsultation<TRequeteHttpListePiliers>},
    {u"TRequeteHttpListeServicesDEvaluation", CreerConsultation<TRequeteHttpListeServicesDEvaluation>},
    {u"TRequeteHttpListeCompetences", CreerConsultation<TRequeteHttpListeCompetences>},
    {u"TRequeteHttpBulletins", CreerConsultation<TRequeteHttpBulletins>},
    {u"TRequeteHttpReleve", CreerConsultation<TRequeteHttpReleve>},
    {u"TRequeteHttpListeLVE", CreerConsultation<TRequeteHttpListeLVE>},
    {u"TRequeteHttpListePaliers", CreerConsultation<TRequeteHttpListePaliers>},
    {u"TRequeteHttpCompetence", CreerConsultation<TRequeteHttpCompetence>},
    {u"TRequeteHttpB2IParEleve", CreerConsultation<TRequeteHttpB2IParEleve>},
    {u"TRequeteHttpCompetenceEnGrille", CreerConsultation<TRequeteHttpCompetenceEnGrille>},
    {u"TRequeteHttpCompetenceParEvaluation", CreerConsultation<TRequeteHttpCompetenceParEvaluation>},
    {u"TRequeteHttpEvaluations", CreerConsultation<TRequeteHttpEvaluations>},
};

// The page layer's object of one published base.
class TPagesEspaces final : public IPagesRequetesHttp, public IListesConnexion {
 public:
  TPagesEspaces(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TGestionnaireFichiersPubliesRurovEra* AFichiersPublies)
      : FBaseXiVlm(ABaseXiVlm), FXmlDonnee(AXmlDonnee), FUtilitaires(ABaseXiVlm, AXmlDonnee, AFichiersPublies) {}

  TRequeteHttpConsultation* CreerConsultation(ChaineVue AClasse) override {
    for (const TypeFabriqueConsultation& fabrique : cFabriquesConsultations)
      if (AClasse == fabrique.Classe) return fabrique.Creer(FBaseXiVlm, &FUtilitaires, FXmlDonnee);
    return nullptr;
  }
  TListeUtilitaires* Utilitaires() override { return &FUtilitaires; }
  const IListesConnexion* ListesConnexion() const override { return this; }

  uint32_t GetNumeroLiveEdu(TypeHttpRessource AGenreUtilisateur, uint32_t ANumeroUtilisateur) const override {
    return FUtilitaires.UtilitaireLiveEdu()->GetNumeroLiveEdu(AGenreUtilisateur, ANumeroUtilisateur);
  }
  void AjouterClasseEtGroupes(uint32_t AEleve, const IXMLNode& APere) const override {
    FUtilitaires.UtilitaireListeDEleve()->AjouterClasseEtGroupes(AEleve, APere);
  }
  bool AjouterPiliers(uint32_t AEleve, const IXMLNode& APere, TypeGenreOngletInternet AOnglet) const override {
    return FUtilitaires.UtilitaireListeDEleve()->AjouterPiliers(AEleve, APere, AOnglet);
  }
  void AjouterOngletsDEleve(uint32_t AEleve, const IXMLNode& ANoeud, TypeGenreEspace AGenreEspace) const override {
    FUtilitaires.UtilitaireListePeriodesNotation()->AjouterOngletsDEleve(AEleve, ANoeud, AGenreEspace);
  }
  void AjouterListePeriodes(const IXMLNode& ANoeud, uint8_t AChoix, bool ATousLesMois) const override {
    FUtilitaires.UtilitaireListePeriodesNotation()->AjouterListePeriodes(ANoeud, AChoix, ATousLesMois);
  }
  void AjouterListesDuProfesseur(uint32_t AProfesseur, const IXMLNode& ANoeud, TypeGenresOngletInternet& AOnglets,
                                 TypeGenreEspace AGenreEspace) const override {
    FUtilitaires.UtilitaireListeDeProfesseur()->AjouterListesDuProfesseur(AProfesseur, ANoeud, AOnglets, AGenreEspace);
  }
  void NumerosGroupesVisibles(TypeListeCardinal& AGroupes) const override {
    FUtilitaires.UtilitaireListe()->NumerosGroupesVisibles(AGroupes);
  }
  bool AjouterAnneesPrecedentes(const IXMLNode& APere) const override {
    return FUtilitaires.UtilitaireListe()->AjouterAnneesPrecedentes(APere);
  }

 private:
  TBaseXiVlm* FBaseXiVlm;
  TXmlDonnee* FXmlDonnee;
  TListeUtilitaires FUtilitaires;
};

std::unique_ptr<IPagesRequetesHttp> CreerPagesEspaces(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                                      TGestionnaireFichiersPubliesRurovEra* AFichiersPublies) {
  return std::make_unique<TPagesEspaces>(ABaseXiVlm, AXmlDonnee, AFichiersPublies);
}

}  // namespace

void DeclarerPages() { PagesRequetesHttp::Enregistrer(&CreerPagesEspaces); }
