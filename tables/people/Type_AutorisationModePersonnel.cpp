#include "tables/people/Type_AutorisationModePersonnel.h"

#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

namespace {

// The absence rights of the older forms; those they did not have are False.
void ConvertirAbsence(const TypeNetAutorisationAbsenceAvant21& AAncienne, Type_AutorisationModePersonnel::TypeAutorisationAbsence& AAbsence) {
  AAbsence = Type_AutorisationModePersonnel::TypeAutorisationAbsence{};
  AAbsence.AutoriserSaisie_Absence = AAncienne.AutoriserSaisie_Absence;
  AAbsence.ModifierMotifs_Absence = AAncienne.ModifierMotifs_Absence;
  AAbsence.AutoriserSaisie_AbsenceRepas = AAncienne.AutoriserSaisie_AbsenceRepas;
  AAbsence.AutoriserSaisie_AbsenceInternat = AAncienne.AutoriserSaisie_AbsenceInternat;
  AAbsence.AutoriserSaisie_FeuilleAppel = AAncienne.AutoriserSaisie_FeuilleAppel;
  AAbsence.SaisieSimplifiee_FeuilleAppel = AAncienne.SaisieSimplifiee_FeuilleAppel;
  AAbsence.AutoriserEnvoi_Courrier = AAncienne.AutoriserEnvoi_Courrier;
  AAbsence.AutoriserEnvoi_SMS = AAncienne.AutoriserEnvoi_SMS;
}

void ConvertirVieEtablissement(const TypeNetAutorisationVieEtablissementAvant21& AAncienne,
                               TypeAutorisationVieEtablissement& AVie) {
  AVie = TypeAutorisationVieEtablissement{};
  AVie.ConsulterActualites = AAncienne.ConsulterActualites;
  AVie.ConsulterAgenda = AAncienne.ConsulterAgenda;
  AVie.ConsulterMenus = AAncienne.ConsulterMenus;
}

// What both older forms share; the competence rights cleared.
void ConvertirCommun(Boolean ASaisieAutorisee, const TypeNetAutorisationAbsenceAvant21& AAbsence,
                     const TypeNetAutorisationVieEtablissementAvant21& AVie, TypeRubriqueAutorisation& ARubrique) {
  ARubrique = TypeRubriqueAutorisation{};
  ARubrique.SaisieAutorisee = ASaisieAutorisee;
  ConvertirAbsence(AAbsence, ARubrique.AutAbsence);
  ConvertirVieEtablissement(AVie, ARubrique.AutVieEtablissement);
}

}  // namespace

void InitialiserRubrique(TypeModeAutorisationPersonnel& ARubriques, TypeModeConnectionPersonnel AMode) {
  // A mode read from outside may hold any value.
  if (AMode > MCP_Net) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  TypeRubriqueAutorisation& rubrique = ARubriques[AMode];
  rubrique.AutAbsence = Type_AutorisationModePersonnel::TypeAutorisationAbsence{};
  rubrique.AutVieEtablissement = TypeAutorisationVieEtablissement{};
  rubrique.AutCompetence = TypeAutorisationCompetencePersonnel{};
  if (AMode == MCP_Viramel) {
    rubrique.AutAbsence.AutoriserSaisie_Absence = true;
    rubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  }
  rubrique.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  rubrique.AutVieEtablissement.ConsulterActualites = true;
}

void ConvertirRubriqueAvant21(const TypeNETRubriqueAutorisationAvant21& AAncienne,
                              TypeRubriqueAutorisation& ARubrique) {
  ConvertirCommun(AAncienne.SaisieAutorisee, AAncienne.AutAbsence, AAncienne.AutVieEtablissement, ARubrique);
  ARubrique.AutCompetence = AAncienne.AutCompetence;
}

void ConvertirRubriqueAvantTarvik(const TypeNetRubriqueAutorisationAvantTarvik& AAncienne,
                                  TypeRubriqueAutorisation& ARubrique) {
  ConvertirCommun(AAncienne.SaisieAutorisee, AAncienne.AutAbsence, AAncienne.AutVieEtablissement, ARubrique);
}
