#include "tables/people/TableTrv_AutorisationProfesseur.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiAutorisationProfesseur_Base, TXiClientServeur<TypeAutorisationProfesseur>, nullptr)
MK_DEFINIR_CLASSE(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base, nullptr)

namespace {

// The competence entries a new profile allows, in both teacher modes.
void AutoriserSaisieCompetences(TypeAutorisationCompetence& ACompetence) {
  ACompetence.SaisirCompetences = true;
  ACompetence.SaisirPilier1 = true;
  ACompetence.SaisirNiveauA2 = true;
  ACompetence.SaisirPilier3 = true;
  ACompetence.SaisirPilier4 = true;
  ACompetence.SaisirPilier5 = true;
  ACompetence.SaisirPilier6 = true;
  ACompetence.SaisirPilier7 = true;
  ACompetence.SaisirPilierPerso = true;
  ACompetence.SaisirEvaluations = true;
}

void AutoriserCahierDeTexte(TypeAutorisationCahierDeTexte& ACahierDeTexte) {
  ACahierDeTexte.SaisieCahierDeTexte = true;
  ACahierDeTexte.JoindreDocument = true;
  ACahierDeTexte.TailleMaxDocJoint = 5000;
}

}  // namespace

TXiAutorisationProfesseur_Base::TXiAutorisationProfesseur_Base() = default;

TXiAutorisationProfesseur::TXiAutorisationProfesseur() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiAutorisationProfesseur_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TypeModeIndexation TXiAutorisationProfesseur::ModeIndexationOrigineCreation(
    const TypeAutorisationProfesseur& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2);
}

void TXiAutorisationProfesseur::InitialiserArticle(TypeAutorisationProfesseur& AArticle) {
  TXiAutorisationProfesseur_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCAPr_Utilisateur;

  TypeAutorisationTessarin& tessarin = AArticle.AutTessarin;
  tessarin.SaisieNotes = true;
  tessarin.CreationSousService = true;
  tessarin.AccesAssistantSaisie = true;
  tessarin.AccesCorrecteurOrthographique = true;

  TypeAutorisationModeEnseignant& enseignant = AArticle.AutModeEnseignant;
  enseignant.SaisieNotes = true;
  enseignant.CreationSousService = true;
  enseignant.AccesPhotoEleve = true;
  enseignant.AccesAssistantSaisie = true;
  enseignant.AccesCorrecteurOrthographique = true;
  enseignant.AccesNotesEtDevoirs = true;
  enseignant.ModifierFicheService = true;
  enseignant.AutProfPrincipal.ModifPhotoEleve = true;
  AutoriserCahierDeTexte(enseignant.AutCahierDeTexte);
  AutoriserSaisieCompetences(enseignant.AutCompetence);

  TypeAutorisationModeEnseignant& internet = AArticle.AutInternet;
  internet.SaisieNotes = true;
  internet.AccesAssistantSaisie = true;
  internet.AccesNotesEtDevoirs = true;
  internet.ModifierFicheService = true;
  AutoriserCahierDeTexte(internet.AutCahierDeTexte);
  AutoriserSaisieCompetences(internet.AutCompetence);

  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = 1800;
}

bool TXiAutorisationProfesseur::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeAutorisationProfesseur::OrigineCreation, OCAPr_Utilisateur,
                                OCAPr_Utilisateur);
}

bool TXiAutorisationProfesseur::EstSupprimable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeAutorisationProfesseur::OrigineCreation, OCAPr_Utilisateur,
                                OCAPr_Utilisateur);
}

uint32_t TXiAutorisationProfesseur::NumeroAutorisationDeOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) {
  if (AOrigine != OCAPr_Pre_Profil1 && AOrigine != OCAPr_Pre_Profil2) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

uint32_t TXiAutorisationProfesseur::GetAutorisationPreProfil1() {
  return NumeroAutorisationDeOrigine(OCAPr_Pre_Profil1);
}

uint32_t TXiAutorisationProfesseur::GetAutorisationPreProfil2() {
  return NumeroAutorisationDeOrigine(OCAPr_Pre_Profil2);
}

TypeSaisiesCompetence TXiAutorisationProfesseur::AucuneSaisieCompetence() { return TypeSaisiesCompetence{}; }
