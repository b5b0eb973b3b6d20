#include "tables/marks/TableTrv_NiveauDAcquisition.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_DEFINIR_CLASSE(TXiNiveauDAcquisition_Base, TXiClientServeur<TypeNiveauDAcquisition>, nullptr)
MK_DEFINIR_CLASSE(TXiNiveauDAcquisition, TXiNiveauDAcquisition_Base, nullptr)

namespace {

constexpr int32_t cVert = 0x008000;
constexpr int32_t cJaune = 0x00FFFF;
constexpr int32_t cRouge = 0x0000FF;
constexpr int32_t cBlanc = 0xFFFFFF;

constexpr TypeChoixValidationCompetence cEvaluation{tGVC_Evaluation};
constexpr TypeChoixValidationCompetence cTous{tGVC_Evaluation, tGVC_Item, tGVC_Competence};
constexpr TypeChoixValidationCompetence cCompetence{tGVC_Competence};

}  // namespace

const TypeDefinitionNiveauDAcquisition NiveauxDAcquisitionPredefinis[cNombreNiveauxDAcquisitionPredefinis] = {
    {OCNDA_Expert, &rsNiveauDAcquisitionExpert, &rsAbreviationNiveauDAcquisitionExpert, cVert, cEvaluation, true},
    {OCNDA_Acquis, &rsNiveauDAcquisitionAcquis, &rsAbreviationNiveauDAcquisitionAcquis, cVert, cTous, false},
    {OCNDA_PresqueAcquis, &rsNiveauDAcquisitionPresqueAcquis, &rsAbreviationNiveauDAcquisitionPresqueAcquis, cVert,
     cEvaluation, true},
    {OCNDA_EnCoursAcquisition, &rsNiveauDAcquisitionEnCoursAcquisition,
     &rsAbreviationNiveauDAcquisitionEnCoursAcquisition, cJaune, cEvaluation, true},
    {OCNDA_DebutAcquisition, &rsNiveauDAcquisitionDebutAcquisition, &rsAbreviationNiveauDAcquisitionDebutAcquisition,
     cJaune, cEvaluation, true},
    {OCNDA_NonAcquis, &rsNiveauDAcquisitionNonAcquis, &rsAbreviationNiveauDAcquisitionNonAcquis, cRouge, cTous, false},
    {OCNDA_Absent, &rsNiveauDAcquisitionAbsent, &rsAbreviationNiveauDAcquisitionAbsent, cBlanc, cTous, false},
    {OCNDA_NonEvalue, &rsNiveauDAcquisitionNonEvalue, &rsAbreviationNiveauDAcquisitionNonEvalue, cBlanc, cCompetence,
     false},
};

TXiNiveauDAcquisition_Base::TXiNiveauDAcquisition_Base() {
  FIndexOrdre = DeclarerIndex(true, {u"Ordre"});
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiNiveauDAcquisition_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiNiveauDAcquisition::TXiNiveauDAcquisition() = default;

bool TXiNiveauDAcquisition::EstModifiable(uint32_t ANumero) {
  const TypeNiveauDAcquisition* niveau = RecordSiExiste(*this, ANumero);
  return niveau != nullptr && niveau->Modifiable;
}

void TXiNiveauDAcquisition::InitialiserArticle(TypeNiveauDAcquisition& AArticle) {
  TXiNiveauDAcquisition_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCNDA_Utilisateur;
  AArticle.ActifPour = TypeChoixValidationCompetence();
  AArticle.Modifiable = true;
}

TypeModeIndexation TXiNiveauDAcquisition::ModeIndexationOrigineCreation(const TypeNiveauDAcquisition& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCNDA_Expert, OCNDA_NonEvalue);
}

uint32_t TXiNiveauDAcquisition::NumeroNiveauDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine) {
  if (AOrigine == OCNDA_Utilisateur) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

uint32_t TXiNiveauDAcquisition::NumeroNiveauAcquis() { return NumeroNiveauDOrigine(OCNDA_Acquis); }

TypeOrigineCreationNiveauDAcquisition TXiNiveauDAcquisition::OrigineCreationDeNiveau(uint32_t ANumero) const {
  const TypeNiveauDAcquisition* niveau = RecordSiExiste(*this, ANumero);
  return niveau != nullptr ? niveau->OrigineCreation : OCNDA_Utilisateur;
}

TypeChoixValidationCompetence TXiNiveauDAcquisition::GetActifPour(uint32_t ANumero) const {
  const TypeNiveauDAcquisition* niveau = RecordSiExiste(*this, ANumero);
  return niveau != nullptr ? niveau->ActifPour : TypeChoixValidationCompetence();
}

bool TXiNiveauDAcquisition::EstActifPourEvaluation(uint32_t ANumero) const {
  return GetActifPour(ANumero).Contient(tGVC_Evaluation);
}

bool TXiNiveauDAcquisition::EstActifPourItem(uint32_t ANumero) const {
  return GetActifPour(ANumero).Contient(tGVC_Item);
}

bool TXiNiveauDAcquisition::EstActifPourCompetence(uint32_t ANumero) const {
  return GetActifPour(ANumero).Contient(tGVC_Competence);
}

bool TXiNiveauDAcquisition::EstAcquis(uint32_t ANumero) const {
  const TypeOrigineCreationNiveauDAcquisition origine = OrigineCreationDeNiveau(ANumero);
  return origine == OCNDA_Expert || origine == OCNDA_Acquis;
}

bool TXiNiveauDAcquisition::EstNiveauDate(uint32_t ANumero) const {
  if (ANumero == 0 || !ArticleExiste(ANumero)) return false;
  const TypeOrigineCreationNiveauDAcquisition origine = OrigineCreationDeNiveau(ANumero);
  return origine != OCNDA_Absent && origine != OCNDA_NonEvalue;
}

Chaine TXiNiveauDAcquisition::LibelleNiveau(uint32_t ANumero) const {
  const TypeNiveauDAcquisition* niveau = RecordSiExiste(*this, ANumero);
  return niveau != nullptr ? niveau->Libelle : Chaine();
}

Chaine TXiNiveauDAcquisition::AbreviationNiveau(uint32_t ANumero) const {
  const TypeNiveauDAcquisition* niveau = RecordSiExiste(*this, ANumero);
  return niveau != nullptr ? niveau->Abreviation : Chaine();
}

TCardinalDynArray TXiNiveauDAcquisition::GetNumerosNiveauxParOrdre() {
  TCardinalDynArray numeros;
  FIndexOrdre->GetNumeros(numeros);
  return numeros;
}
