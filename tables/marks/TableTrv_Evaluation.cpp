#include "tables/marks/TableTrv_Evaluation.h"

#include "datacore/InitialisationLecture.h"
#include "foundation/FactoryGUID.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/UtilitaireTrv_ReferenceRessource.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TXiEvaluation_Base, TXiClientServeur<TypeEvaluation>, nullptr)
MK_DEFINIR_CLASSE(TXiEvaluation, TXiEvaluation_Base, nullptr)

TXiEvaluation_Base::TXiEvaluation_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                       TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiService* AServices)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FServices(AServices) {
  FIndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
  FIndexServiceLibelle = DeclarerIndex(false, {u"NumeroService", u"Libelle"});
  FIndexExtraitServiceLibelle = DeclarerIndex(false, {u"!EstExtrait", u"NumeroService", u"Libelle"});
  FIndexIndividuLibelle = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"});
  FIndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiEvaluation_Base::DeclarerReferences() {
  TXiClientServeur<TypeEvaluation>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroService", FServices, true);
  DeclarerReferenceRessource(this, u"NumeroRessource", u"GenreRessource", true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividu, false, false, u"GenreIndividu", u"NumeroIndividu");
}

uint32_t TXiEvaluation_Base::NumeroEvaluationDeGUID(const TGUID& AGUID) {
  // GUIDs are no key value of the finders: the key is a record of its own.
  TypeEvaluation cle{};
  cle.IdentifiantGUID = AGUID;
  return FIndexGUID->NumeroPremierEgal(&cle, 1);
}

TXiEvaluation::TXiEvaluation(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                             TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs, TXiService* AServices)
    : TXiEvaluation_Base(AClasses, AGroupes, AMatieres, APersonnels, AProfesseurs, AServices) {}

void TXiEvaluation::InitialiserArticle(TypeEvaluation& AArticle) {
  TXiEvaluation_Base::InitialiserArticle(AArticle);
  // A row read from a stored record receives its GUID from it.
  if (!InitialisationLecture::RemplieParLecture(InitialisationLecture::kIdentifiantGUID))
    AArticle.IdentifiantGUID = TMKFactoryGUID::CreateTGUID();
  AArticle.GenreIndividu = tGI_Professeur;
  AArticle.GenreRessource = TypeGenreRessource::Classe;
  AArticle.EstExtrait = true;
}

void TXiEvaluation::RendreGUIDUnique(uint32_t ANumero, TypeEvaluation& ARecord) {
  for (;;) {
    const uint32_t titulaire = NumeroEvaluationDeGUID(ARecord.IdentifiantGUID);
    if (titulaire == 0 || titulaire == ANumero) return;
    ARecord.IdentifiantGUID = TMKFactoryGUID::CreateTGUID();
  }
}

TypeListeCardinal TXiEvaluation::NumerosEvaluationsDeService(uint32_t ANumeroService) {
  return ListeNumerosDeCle(FIndexServiceLibelle, {ANumeroService});
}

TypeListeCardinal TXiEvaluation::NumerosEvaluationsDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiere, {ANumeroMatiere});
}

TypeListeCardinal TXiEvaluation::NumerosEvaluationsDeRessource(uint32_t ANumeroRessource,
                                                              TypeGenreRessource AGenreRessource) {
  return ListeNumerosDeCle(FIndexRessource, {AGenreRessource, ANumeroRessource});
}

TypeListeCardinal TXiEvaluation::NumerosEvaluationsDIndividu(uint32_t ANumeroIndividu,
                                                            TypeGenreIndividu AGenreIndividu) {
  return ListeNumerosDeCle(FIndexIndividuLibelle, {AGenreIndividu, ANumeroIndividu});
}

TypeListeCardinal TXiEvaluation::NumerosEvaluationsDeClasse(uint32_t ANumeroClasse) {
  TypeListeCardinal resultat;
  const TypeListeCardinal services = FServices->NumerosServicesDeClasse(ANumeroClasse, true);
  for (int32_t i = 0; i < services.Count(); ++i)
    AjouterNumerosDeCle(FIndexServiceLibelle, {services.Element(i)}, resultat);
  return resultat;
}

uint32_t TXiEvaluation::NumeroServiceDEvaluation(uint32_t ANumero) const {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr ? evaluation->NumeroService : 0;
}

TDateTime TXiEvaluation::DateValidationDEvaluation(uint32_t ANumero) const {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr ? evaluation->DateValidation : 0;
}

TypeGenreIndividu TXiEvaluation::GenreIndividuDEvaluation(uint32_t ANumero) const {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr ? evaluation->GenreIndividu : tGI_Administratif;
}

uint32_t TXiEvaluation::NumeroIndividuDEvaluation(uint32_t ANumero) const {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr ? evaluation->NumeroIndividu : 0;
}

bool TXiEvaluation::EstEvaluationDePersonnel(uint32_t ANumero) const {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  return evaluation != nullptr && evaluation->GenreIndividu == tGI_Personnel;
}

uint32_t TXiEvaluation::NumeroClasseDEvaluation(uint32_t ANumero) {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  if (evaluation == nullptr) return 0;
  if (evaluation->GenreIndividu == tGI_Personnel)
    return evaluation->GenreRessource == TypeGenreRessource::Classe ? evaluation->NumeroRessource : 0;
  if (evaluation->GenreIndividu == tGI_Professeur) return FServices->NumeroClasseDeService(evaluation->NumeroService);
  return 0;
}

uint32_t TXiEvaluation::NumeroGroupeDEvaluation(uint32_t ANumero) {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  if (evaluation == nullptr) return 0;
  if (evaluation->GenreIndividu == tGI_Personnel)
    return evaluation->GenreRessource == TypeGenreRessource::Groupe ? evaluation->NumeroRessource : 0;
  if (evaluation->GenreIndividu == tGI_Professeur) return FServices->NumeroGroupeDeService(evaluation->NumeroService);
  return 0;
}

uint32_t TXiEvaluation::NumeroMatiereDEvaluation(uint32_t ANumero) {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  if (evaluation == nullptr) return 0;
  if (evaluation->GenreIndividu == tGI_Personnel) return evaluation->NumeroMatiere;
  if (evaluation->GenreIndividu == tGI_Professeur)
    return FServices->NumeroMatiereOuSousMatiere(evaluation->NumeroService);
  return 0;
}

bool TXiEvaluation::EstEvaluationDIndividu(uint32_t ANumero, TypeGenreIndividu AGenreIndividu,
                                           uint32_t ANumeroIndividu) {
  const TypeEvaluation* evaluation = RecordSiExiste(*this, ANumero);
  if (evaluation == nullptr) return false;
  if (evaluation->GenreIndividu == AGenreIndividu && evaluation->NumeroIndividu == ANumeroIndividu) return true;
  // A co-teacher of the service shares the evaluations of its teachers.
  if (evaluation->GenreIndividu == tGI_Professeur && AGenreIndividu == tGI_Professeur)
    return FServices->EstProfesseurDuService(evaluation->NumeroService, ANumeroIndividu);
  return false;
}
