#include "tables/marks/TableTrv_EvaluationHistorique.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

MK_DEFINIR_CLASSE(TXiEvaluationHistorique_Base, TXiClientServeur<TypeEvaluationHistorique>, nullptr)
MK_DEFINIR_CLASSE(TXiEvaluationHistorique, TXiEvaluationHistorique_Base, nullptr)

TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                                           TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                           TXiProfesseurHistorique* AProfesseursHistoriques)
    : FMatieres(AMatieres),
      FNiveaux(ANiveaux),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques) {
  FIndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
  FIndexIndividuLibelle = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"});
  FIndexExtraitLibelle = DeclarerIndex(false, {u"!EstExtrait", u"Libelle"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  FIndexMatiereLVE = DeclarerIndex(false, {u"NumeroMatiereLVE"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiEvaluationHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TypeEvaluationHistorique>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroMatiereLVE", FMatieres, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividu, false, false, u"GenreIndividu", u"NumeroIndividu");
}

TXiEvaluationHistorique::TXiEvaluationHistorique(TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                                 TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                 TXiProfesseurHistorique* AProfesseursHistoriques)
    : TXiEvaluationHistorique_Base(AMatieres, ANiveaux, APersonnels, AProfesseurs, AProfesseursHistoriques) {}

TypeListeCardinal TXiEvaluationHistorique::NumerosEvaluationsDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiere, {ANumeroMatiere});
}

TypeListeCardinal TXiEvaluationHistorique::NumerosEvaluationsDeMatiereLVE(uint32_t ANumeroMatiereLVE) {
  return ListeNumerosDeCle(FIndexMatiereLVE, {ANumeroMatiereLVE});
}

TypeListeCardinal TXiEvaluationHistorique::NumerosEvaluationsDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveau, {ANumeroNiveau});
}

TypeListeCardinal TXiEvaluationHistorique::NumerosEvaluationsDIndividu(uint32_t ANumeroIndividu,
                                                                      TypeGenreIndividu AGenreIndividu) {
  return ListeNumerosDeCle(FIndexIndividuLibelle, {AGenreIndividu, ANumeroIndividu});
}

uint32_t TXiEvaluationHistorique::NumeroMatiereDEvaluation(uint32_t ANumero) const {
  const TypeEvaluationHistorique* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr ? evaluation->NumeroMatiere : 0;
}

uint32_t TXiEvaluationHistorique::NumeroNiveauDEvaluation(uint32_t ANumero) const {
  const TypeEvaluationHistorique* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr ? evaluation->NumeroNiveau : 0;
}

TDateTime TXiEvaluationHistorique::DateValidationDEvaluation(uint32_t ANumero) const {
  const TypeEvaluationHistorique* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr ? evaluation->DateValidation : 0;
}

bool TXiEvaluationHistorique::EstEvaluationDIndividu(uint32_t ANumero, TypeGenreIndividu AGenreIndividu,
                                                     uint32_t ANumeroIndividu) const {
  const TypeEvaluationHistorique* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr && evaluation->GenreIndividu == AGenreIndividu &&
         evaluation->NumeroIndividu == ANumeroIndividu;
}
