#include "base/BaseXiVlm.h"

#include "foundation/BaseCourante.h"
#include "platform/ErreursClasses.h"
#include "queries/RequetesVisuVlm_CalculMoyenne.h"
#include "queries/RequetesVisuVlm_Classe.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/RequetesVisuVlm_Cours.h"
#include "queries/RequetesVisuVlm_Devoir.h"
#include "queries/RequetesVisuVlm_Evaluation.h"
#include "queries/RequetesVisuVlm_Groupe.h"
#include "queries/RequetesVisuVlm_InfosBrevetEleve.h"
#include "queries/RequetesVisuVlm_ServiceNotation.h"
#include "queries/RequetesVisu_CahierDeTexte.h"
#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"

MK_DEFINIR_CLASSE(TBaseXiVlm, TBaseXiTrv, nullptr)

void TBaseXiVlm::CreerRequetesVisu() {
  TBaseXiTrv::CreerRequetesVisu();
  // Each object is registered before the next one is made: the base frees
  // whatever was made when a later constructor raises.
  const auto enregistrer = [this](auto* ARequetes) {
    AjouterRequetes(ARequetes);
    return ARequetes;
  };
  FRequetesVisuClasse = enregistrer(new TRequetesVisuClasse(XiClasse()));
  FRequetesVisuGroupe = enregistrer(new TRequetesVisuGroupe(XiGroupe()));
  FRequetesVisuDevoir = enregistrer(new TRequetesVisuDevoir(XiDevoir(), RequetesVisuService()));
  FRequetesVisuServiceNotation = enregistrer(
      new TRequetesVisuServiceNotation(XiService(), XiMatiere(), XiSousMatiere(), RequetesVisuProfesseur()));
  FRequetesVisuCompetence = enregistrer(new TRequetesVisuCompetence(
      XiNiveauDAcquisition(), XiPalier(), XiPilierDeCompetence(), XiRelationPalierPilierDeCompetence(),
      XiElementPilierDeCompetence(), XiCompetence(), XiSousItem(), XiRelationClassePilierDeCompetence(),
      XiRelationElevePilierDeCompetence(), XiRelationEleveElementPilier(), XiRelationEleveCompetence(),
      XiRelationRessourceEleve(), XiEleve(), XiInfosBrevetEleve(), ParametresBrevet(),
      FRequetesVisuServiceNotation));
  FRequetesVisuEvaluation = enregistrer(new TRequetesVisuEvaluation(
      XiNiveauDAcquisition(), XiEvaluation(), XiEvaluationHistorique(), XiRelationEvaluationEleve(), XiService(),
      XiProfesseur(), XiMatiere(), XiNiveau(), RequetesVisuProfesseur(), RequetesVisuProfesseurHistorique(),
      RequetesVisuPersonnel(), FRequetesVisuCompetence, FRequetesVisuClasse, FRequetesVisuGroupe));
  FRequetesVisuCahierDeTexte = enregistrer(new TRequetesVisuCahierDeTexte(
      XiCahierDeTexte(), XiCategorieCahierDeTexte(), XiContenuDeCours(), XiTravailAFaire(), XiModeleTravailAFaire(),
      XiRelationCahierDeTexteElement(), XiVisaCahierDeTexte(), XiDocumentJoint(), XiProgression(),
      XiDossierProgression(), XiCours(), XiPersonnel(), RequetesPlaces(), RequetesVisuPersonnel(),
      RequetesVisuInspecteurPedagogique()));
  FRequetesVisuCours = enregistrer(new TRequetesVisuCours(XiCours(), XiRelationCoursRessource(), ParametresLibelle(),
                                                          ParametresGrille(), FRequetesVisuClasse,
                                                          FRequetesVisuGroupe, RequetesMatiere()));
  FRequetesVisuCalculMoyenne = enregistrer(new TRequetesVisuCalculMoyenne());
  FRequetesVisuInfosBrevetEleve = enregistrer(
      new TRequetesVisuInfosBrevetEleve(XiInfosBrevetEleve(), XiAvisChefDEtablissement(), FRequetesVisuServiceNotation));
}

TRequetesEleve* TBaseXiVlm::CreerRequetesEleve(TXiRelationRessourceEleve* ARelationsRessourceEleve,
                                               TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                               TXiClasse* AClasses, TXiEleve* AEleves,
                                               TXiPartieDeClasse* APartiesDeClasse, TXiGroupe* AGroupes,
                                               TXiEtablissementBase* AEtablissementsBase,
                                               TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                               TParametresAnnee* AParametresAnnee,
                                               TRequetesPartiesDeClasse* ARequetesPartiesDeClasse) {
  auto* requetes = new TRequetesEleveVlm(ARelationsRessourceEleve, ARelationsGroupeComposante, AClasses, AEleves,
                                         APartiesDeClasse, AGroupes, AEtablissementsBase,
                                         ARelationsPersonnelRessource, AParametresAnnee, ARequetesPartiesDeClasse);
  AjouterRequetes(requetes);
  return requetes;
}

TRequetesGroupe* TBaseXiVlm::CreerRequetesGroupe(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses,
                                                 TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                                                 TXiPartieDeClasse* APartiesDeClasse,
                                                 TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                                 TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                                 TRequetesEleve* ARequetesEleve) {
  // The groups queries work on the product's pupils queries, which this
  // base made.
  auto* requetes = new TRequetesGroupeVlm(AClasses, AGroupes, ANiveaux, APartiesDeClasse, ARelationsGroupeComposante,
                                          ARelationsPersonnelRessource, AParametresAnnee,
                                          TranstyperObjet<TRequetesEleveVlm>(ARequetesEleve));
  AjouterRequetes(requetes);
  return requetes;
}

namespace BaseXiVlm {

std::vector<TBaseXiVlm*>& BasesXiVlm() {
  static std::vector<TBaseXiVlm*> bases;
  return bases;
}

TBaseXiTrv*& BaseXiTrvPubliee() {
  static TBaseXiTrv* base = nullptr;
  return base;
}

TBaseXiVlm* BaseXiDeNumero(int32_t ANumeroBase) {
  const std::vector<TBaseXiVlm*>& bases = BasesXiVlm();
  if (ANumeroBase < 0 || static_cast<size_t>(ANumeroBase) >= bases.size()) return nullptr;
  return bases[static_cast<size_t>(ANumeroBase)];
}

TBaseXiVlm* BaseXiCourante() { return BaseXiDeNumero(Stockage::BaseCourante); }

}  // namespace BaseXiVlm
