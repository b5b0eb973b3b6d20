#include "tables/people/TableTrv_FonctionPersonnel.h"

#include "tables/common/ArticlesProteges.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiFonctionPersonnel_Base, TXiClientServeur<TypeFonctionPersonnel>, nullptr)
MK_DEFINIR_CLASSE(TXiFonctionPersonnel, TXiFonctionPersonnel_Base, nullptr)

TXiFonctionPersonnel_Base::TXiFonctionPersonnel_Base() {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiFonctionPersonnel_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiFonctionPersonnel::TXiFonctionPersonnel() : FFonctionsProtegees(new TArticlesProteges(this)) {}

TypeModeIndexation TXiFonctionPersonnel::ModeIndexationOrigineCreation(const TypeFonctionPersonnel& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCFP_Professeur, OCFP_CPE);
}

void TXiFonctionPersonnel::InitialiserArticle(TypeFonctionPersonnel& AArticle) {
  TXiFonctionPersonnel_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCFP_Utilisateur;
  AArticle.GenreFonction = FP_Autre;
}

bool TXiFonctionPersonnel::EstModifiable(uint32_t ANumero) { return !FFonctionsProtegees->Contient(ANumero); }

bool TXiFonctionPersonnel::EstSupprimable(uint32_t ANumero) { return !FFonctionsProtegees->Contient(ANumero); }

void TXiFonctionPersonnel::Vider() {
  // The protected set empties itself with the table (a hook told of the
  // clearing).
  TXiFonctionPersonnel_Base::Vider();
  FNumeroFonctionProfesseur = 0;
}

uint32_t TXiFonctionPersonnel::GetNumeroFonction(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }

uint32_t TXiFonctionPersonnel::GetNumeroFonctionDOrigine(TypeOrigineCreationFonctionPersonnel AOrigine) {
  if (::ModeIndexationOrigineCreation(AOrigine, OCFP_Professeur, OCFP_CPE) == modeNonIndexe) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

void TXiFonctionPersonnel::ProtegerFonction(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return;
  FFonctionsProtegees->Ajouter(ANumero);
  if (static_cast<const TypeFonctionPersonnel*>(RecordDeNumero(ANumero))->OrigineCreation == OCFP_Professeur)
    FNumeroFonctionProfesseur = ANumero;
}

bool TXiFonctionPersonnel::EstFonctionProtegee(uint32_t ANumero) const {
  return FFonctionsProtegees->Contient(ANumero);
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GetGenreFonction(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return FP_Aucune;
  return static_cast<const TypeFonctionPersonnel*>(RecordDeNumero(ANumero))->GenreFonction;
}

bool TXiFonctionPersonnel::EstFonctionDirection(uint32_t ANumero) const {
  return GetGenreFonction(ANumero) == FP_Direction;
}

bool TXiFonctionPersonnel::EstFonctionInfosParents(uint32_t ANumero) const {
  // An absent function reads FP_Aucune, which is not a parents' genre.
  return CGenresFonctionInfosParents.Contient(GetGenreFonction(ANumero));
}
